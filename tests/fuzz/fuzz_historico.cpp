// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: the history reader and writer. The bytes are read as a history file; every record
// read is written back with the game's writer and read again, and must come back the same, except
// for control characters, which the writer turns into blanks so that a record keeps its line.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/PuzzGbl.h"
#include "core/Reinicio.h"
#include "history/Historico.h"

namespace {

std::string Escrito(std::string s) {
  for (char& c : s)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  return s;
}

bool Igual(const DatosHistorico& a, const DatosHistorico& b) {
  return Escrito(a.Fecha) == b.Fecha && Escrito(a.Hora) == b.Hora &&
         Escrito(a.ArchivoImagen) == b.ArchivoImagen && a.AnchoPuzzle == b.AnchoPuzzle &&
         a.AltoPuzzle == b.AltoPuzzle && a.PiezasLado == b.PiezasLado && a.TipoPieza == b.TipoPieza &&
         a.NroPiezas == b.NroPiezas && a.AnchoPieza == b.AnchoPieza && a.AltoPieza == b.AltoPieza &&
         a.Dificultad == b.Dificultad && a.Tiempo == b.Tiempo && a.FactorPegado == b.FactorPegado &&
         Escrito(a.Nombre) == b.Nombre;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string ruta = "/tmp/vxfuzz-historico-" + std::to_string(getpid()) + ".his";
  ReiniciaEstado();
  HistoricoJuego leido;
  int error = 0;
  const int fuera =
      LeeTextoHistorico(std::string_view(reinterpret_cast<const char*>(data), size), leido, error);
  if (fuera < 0 || leido.NroHistoricos < 0 ||
      leido.NroHistoricos + 20 >= static_cast<int>(leido.Historico.size()))
    __builtin_trap();
  const std::vector<DatosHistorico> leidos(leido.Historico.begin() + 1,
                                           leido.Historico.begin() + 1 + leido.NroHistoricos);

  std::remove(ruta.c_str());
  for (const DatosHistorico& h : leidos)
    if (AnadeRegistroHistorico(ruta, h) != 0) __builtin_trap();
  std::ifstream f(ruta, std::ios::binary);
  const std::string escrito((std::istreambuf_iterator<char>(f)), {});
  std::remove(ruta.c_str());

  HistoricoJuego otra;
  if (LeeTextoHistorico(escrito, otra, error) != 0 || otra.NroHistoricos != static_cast<int>(leidos.size()))
    __builtin_trap();
  for (std::size_t i = 0; i < leidos.size(); ++i)
    if (!Igual(leidos[i], otra.Historico[i + 1])) __builtin_trap();
  return 0;
}
