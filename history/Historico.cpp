// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The history file VOLDRIX.HIS of completed games.
#include "history/Historico.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/AvisoPendiente.h"
#include "core/DirTrabajo.h"
#include "core/PuzzGbl.h"
#include "dialogs/Mensajes.h"
#include "history/TextosHistorico.h"
#include "platform/services/Clock.h"
#include "platform/services/ErrorCodes.h"
#include "platform/services/Files.h"
#include "platform/services/Format.h"
#include "platform/services/RecordReader.h"
#include "platform/services/RecordWriter.h"
#include "platform/services/Utf8.h"

namespace {

constexpr const char* kFichero = "VOLDRIX.HIS";
constexpr int kCapacidadInicial = 100;
constexpr int kCrecimiento = 20;
constexpr int kMaxRegistros = 32767;  // NroHistoricos is a 16-bit count

bool gAvisadoLleno = false;  // the player has been told this run that the history is full

void AnotaErrorLectura(std::vector<AvisoPendiente>& avisos, int error) {
  if (error == 0 || error == vx::kErrOverflow || error == vx::kErrInputPastEnd) return;
  avisos.push_back(
      {"Error leyendo el fichero histórico", TextoErrorHistorico(error), LineasErrorHistorico(error)});
}

enum class Linea { Registro, Danada, Corta };

// One line is one record: a line that lacks fields (the end of a write that was cut short) is
// dropped and does not take fields from the next one; a line with text where a number belongs is
// damaged. A number out of range for its field is skipped silently and the record kept. `error`
// receives the silent errors (overflow, a line cut short).
Linea LeeRegistro(std::string_view linea, DatosHistorico& h, int& error) {
  vx::RecordReader r;
  r.openText(linea);
  bool completo = true, danada = false;
  auto paso = [&](int e) {
    if (e == vx::kErrInputPastEnd)
      completo = false;
    else if (e == vx::kErrOverflow)
      error = vx::kErrOverflow;
    else if (e != 0)
      danada = true;
  };
  paso(r.readString(h.Fecha));
  paso(r.readString(h.Hora));
  paso(r.readString(h.ArchivoImagen));
  paso(r.readInt16(h.AnchoPuzzle));
  paso(r.readInt16(h.AltoPuzzle));
  paso(r.readInt16(h.PiezasLado));
  paso(r.readInt16(h.TipoPieza));
  paso(r.readInt16(h.NroPiezas));
  paso(r.readInt16(h.AnchoPieza));
  paso(r.readInt16(h.AltoPieza));
  paso(r.readSingle(h.Dificultad));
  paso(r.readInt32(h.Tiempo));
  paso(r.readInt16(h.FactorPegado));
  paso(r.readString(h.Nombre));
  if (!completo) {
    error = vx::kErrInputPastEnd;
    return Linea::Corta;
  }
  if (danada) return Linea::Danada;
  h.Fecha = vx::FixedText(h.Fecha, 10);
  h.Hora = vx::FixedText(h.Hora, 8);
  h.ArchivoImagen = vx::FixedText(h.ArchivoImagen, 12);
  h.Nombre = vx::FixedText(h.Nombre, 9);
  return Linea::Registro;
}

bool EnBlanco(std::string_view linea) {
  return linea.find_first_not_of(" \t\r\x1A") == std::string_view::npos;
}

// A record file whose last line was cut short ends without its line end.
bool TerminaSinSaltoLinea(const std::string& ruta) {
  std::FILE* f = std::fopen(ruta.c_str(), "rb");
  if (!f) return false;
  bool sinSalto = false;
  if (std::fseek(f, -1, SEEK_END) == 0) sinSalto = std::fgetc(f) != '\n';
  std::fclose(f);
  return sinSalto;
}

void EscribeRegistro(vx::RecordWriter& w, const DatosHistorico& h) {
  w.writeString(h.Fecha);
  w.writeString(h.Hora);
  w.writeString(h.ArchivoImagen);
  w.writeInt(h.AnchoPuzzle);
  w.writeInt(h.AltoPuzzle);
  w.writeInt(h.PiezasLado);
  w.writeInt(h.TipoPieza);
  w.writeInt(h.NroPiezas);
  w.writeInt(h.AnchoPieza);
  w.writeInt(h.AltoPieza);
  w.writeSingle(h.Dificultad);
  w.writeInt(h.Tiempo);
  w.writeInt(h.FactorPegado);
  w.writeString(h.Nombre);
  w.endLine();
}

}  // namespace

int LeeTextoHistorico(std::string_view bytes, HistoricoJuego& leido, int& error) {
  int capacidad = kCapacidadInicial;
  int cuenta = 0;
  int fuera = 0;
  leido.Historico.assign(capacidad + 1, DatosHistorico{});
  // Lines that give no record stop being read once they are as many as a full history, so that no
  // file of damage keeps the start busy; the lines after them are left out and told.
  int malas = 0;
  std::size_t inicio = 0;
  // A full history ends the reading: what a file holds beyond it is no damage (the game appends
  // nothing to a full one).
  while (inicio < bytes.size() && cuenta < kMaxRegistros) {
    std::size_t fin = bytes.find('\n', inicio);
    if (fin == std::string::npos) fin = bytes.size();
    const std::string_view linea = bytes.substr(inicio, fin - inicio);
    inicio = fin + 1;
    if (EnBlanco(linea)) continue;
    if (malas >= kMaxRegistros) {
      ++fuera;
      continue;
    }
    DatosHistorico h;
    const Linea l = LeeRegistro(linea, h, error);
    if (l == Linea::Danada) ++fuera;
    if (l != Linea::Registro) {
      ++malas;
      continue;
    }
    ++cuenta;
    if (cuenta > capacidad) {
      capacidad += kCrecimiento;
      leido.Historico.resize(capacidad + 1);
    }
    leido.Historico[cuenta] = std::move(h);
  }
  leido.Historico.resize(capacidad + kCrecimiento + 1);
  leido.NroHistoricos = static_cast<Integer>(cuenta);
  return fuera;
}

HistoricoLeido LeeFicheroHistorico() {
  HistoricoLeido leido;
  int& errorFichero = leido.ErrorFichero;
  errorFichero = vx::ChangeFolder(G.Entorno.DirTrabajo);
  AnotaErrorLectura(leido.Avisos, errorFichero);
  std::string bytes;
  if (errorFichero == 0) {
    errorFichero = vx::ReadWholeFile(EnDirTrabajo(kFichero), bytes, vx::kMaxRecordFileBytes);
    AnotaErrorLectura(leido.Avisos, errorFichero);
  }
  const int fuera = LeeTextoHistorico(bytes, leido.Historico, errorFichero);
  // One notice for the whole file, however many lines it lost.
  if (fuera > 0) {
    errorFichero = vx::kErrTypeMismatch;
    leido.Avisos.push_back({"Error leyendo el fichero histórico", TextoLineasFueraHistorico(fuera), 3});
  }
  return leido;
}

int LeeHistorico() {
  gAvisadoLleno = false;
  HistoricoLeido leido = LeeFicheroHistorico();
  G.Historia = std::move(leido.Historico);
  MuestraAvisos(leido.Avisos);
  return leido.ErrorFichero;
}

int AnadeRegistroHistorico(const std::string& ruta, const DatosHistorico& h) {
  vx::RecordWriter w;
  int e = w.open(ruta, vx::RecordWriter::Mode::Append);
  // After a write cut short, the new record starts on a line of its own.
  if (e == 0 && TerminaSinSaltoLinea(ruta)) e = w.endLine();
  if (e == 0) {
    EscribeRegistro(w, h);
    return w.commit();
  }
  w.abandon();
  return e;
}

int AnadeHistorico() {
  DatosHistorico h;
  h.Fecha = vx::FixedText(vx::DateText(), 10);
  h.Hora = vx::FixedText(vx::TimeText(), 8);
  // As the browser lists it: a name that is not UTF-8 is kept in the session byte for byte.
  h.ArchivoImagen = vx::FixedText(vx::ShownText(G.Ajustes.NombreImagen), 12);
  h.AnchoPuzzle = G.Tablero.AnchoPuzzle;
  h.AltoPuzzle = G.Tablero.AltoPuzzle;
  h.PiezasLado = G.Ajustes.PiezasLado;
  h.TipoPieza = G.Ajustes.TipoPieza;
  h.NroPiezas = G.Ajustes.NroPiezas;
  h.AnchoPieza = G.Tablero.AnchoPieza;
  h.AltoPieza = G.Tablero.AltoPieza;
  h.Dificultad = G.Tablero.Dificultad;
  h.Tiempo = G.Crono.TiempoJuego;
  h.FactorPegado = G.Ajustes.FactorPegado;
  h.Nombre = vx::FixedText(G.Ajustes.NombreJugador, 9);

  // A full history records nothing more, in memory or in the file.
  if (G.Historia.NroHistoricos >= kMaxRegistros) return kHistoricoLleno;
  ++G.Historia.NroHistoricos;
  if (G.Historia.NroHistoricos >= static_cast<int>(G.Historia.Historico.size()))
    G.Historia.Historico.resize(G.Historia.Historico.size() + kCrecimiento);
  G.Historia.Historico[G.Historia.NroHistoricos] = h;

  vx::ChangeFolder(G.Entorno.DirTrabajo);
  return AnadeRegistroHistorico(EnDirTrabajo(kFichero), h);
}

void GrabaHistorico() {
  const int e = AnadeHistorico();
  if (e == kHistoricoLleno) {
    // Said once a run: every later game would say it again.
    if (!gAvisadoLleno) MuestraMensaje("Fichero histórico lleno", TextoHistoricoLleno(kMaxRegistros), 3, 1);
    gAvisadoLleno = true;
  } else if (e) {
    MuestraMensaje("Error grabando el fichero histórico", TextoErrorGrabacionHistorico(e), 2, 1);
  }
}
