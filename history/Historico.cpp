// The history file VOLDRIX.HIS of completed games.
#include "history/Historico.h"

#include <cerrno>
#include <cstdio>
#include <new>
#include <string>
#include <string_view>

#include "core/DirTrabajo.h"
#include "core/PuzzGbl.h"
#include "dialogs/Mensajes.h"
#include "history/TextosHistorico.h"
#include "platform/services/Clock.h"
#include "platform/services/ErrorCodes.h"
#include "platform/services/Files.h"
#include "platform/services/Format.h"
#include "platform/services/RecordFile.h"

namespace {

constexpr const char* kFichero = "VOLDRIX.HIS";
constexpr int kCapacidadInicial = 100;
constexpr int kCrecimiento = 20;
constexpr int kMaxRegistros = 32767;  // NroHistoricos is a 16-bit count

void ErrorLectura(int error) {
  G.ErrorFichero = static_cast<Integer>(error);
  if (error == vx::kErrOverflow || error == vx::kErrInputPastEnd) return;
  MuestraMensaje("Error leyendo el fichero histórico", TextoErrorHistorico(error),
                 LineasErrorHistorico(error), 1);
}

int LeeBytes(const std::string& ruta, std::string& bytes) {
  std::FILE* f = std::fopen(ruta.c_str(), "rb");
  if (!f) return vx::ErrorFromErrno(errno, ruta);
  char buf[1 << 16];
  int error = 0;
  try {
    for (;;) {
      const std::size_t n = std::fread(buf, 1, sizeof buf, f);
      bytes.append(buf, n);
      if (n < sizeof buf) {
        if (std::ferror(f)) error = vx::ErrorFromErrno(errno, ruta);
        break;
      }
    }
  } catch (const std::bad_alloc&) {
    bytes.clear();
    error = vx::kErrOutOfMemory;
  }
  std::fclose(f);
  return error;
}

// One line is one record: a line that lacks fields (the end of a write that was cut short) is
// dropped and does not take fields from the next one. False when the line holds no whole record.
bool LeeRegistro(std::string_view linea, DatosHistorico& h) {
  vx::RecordReader r;
  r.openText(linea);
  bool completo = true;
  auto paso = [&completo](int e) {
    if (e == vx::kErrInputPastEnd) completo = false;
    else if (e != 0) ErrorLectura(e);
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
    G.ErrorFichero = vx::kErrInputPastEnd;
    return false;
  }
  h.Fecha = vx::FixedText(h.Fecha, 10);
  h.Hora = vx::FixedText(h.Hora, 8);
  h.ArchivoImagen = vx::FixedText(h.ArchivoImagen, 12);
  h.Nombre = vx::FixedText(h.Nombre, 9);
  return true;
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

void LeeHistorico() {
  G.ErrorFichero = 0;
  if (int e = vx::ChangeFolder(G.DirTrabajo)) ErrorLectura(e);
  std::string bytes;
  const int abierto = G.ErrorFichero == 0 ? LeeBytes(EnDirTrabajo(kFichero), bytes) : 0;
  if (abierto) ErrorLectura(abierto);

  int capacidad = kCapacidadInicial;
  int cuenta = 0;
  G.Historico.assign(capacidad + 1, DatosHistorico{});

  if (G.ErrorFichero == 0) {
    std::size_t inicio = 0;
    while (inicio < bytes.size() && cuenta < kMaxRegistros) {
      std::size_t fin = bytes.find('\n', inicio);
      if (fin == std::string::npos) fin = bytes.size();
      const std::string_view linea(bytes.data() + inicio, fin - inicio);
      inicio = fin + 1;
      if (EnBlanco(linea)) continue;
      DatosHistorico h;
      if (!LeeRegistro(linea, h)) continue;
      ++cuenta;
      if (cuenta > capacidad) {
        capacidad += kCrecimiento;
        G.Historico.resize(capacidad + 1);
      }
      G.Historico[cuenta] = std::move(h);
    }
  }

  G.Historico.resize(capacidad + kCrecimiento + 1);
  G.NroHistoricos = static_cast<Integer>(cuenta);
}

void GrabaHistorico() {
  DatosHistorico h;
  h.Fecha = vx::FixedText(vx::DateText(), 10);
  h.Hora = vx::FixedText(vx::TimeText(), 8);
  h.ArchivoImagen = vx::FixedText(G.NombreImagen, 12);
  h.AnchoPuzzle = G.AnchoPuzzle;
  h.AltoPuzzle = G.AltoPuzzle;
  h.PiezasLado = G.PiezasLado;
  h.TipoPieza = G.TipoPieza;
  h.NroPiezas = G.NroPiezas;
  h.AnchoPieza = G.AnchoPieza;
  h.AltoPieza = G.AltoPieza;
  h.Dificultad = G.Dificultad;
  h.Tiempo = G.TiempoJuego;
  h.FactorPegado = G.FactorPegado;
  h.Nombre = vx::FixedText(G.NombreJugador, 9);

  if (G.NroHistoricos < kMaxRegistros) {
    ++G.NroHistoricos;
    if (G.NroHistoricos >= static_cast<int>(G.Historico.size()))
      G.Historico.resize(G.Historico.size() + kCrecimiento);
    G.Historico[G.NroHistoricos] = h;
  }

  vx::ChangeFolder(G.DirTrabajo);
  const std::string ruta = EnDirTrabajo(kFichero);
  vx::RecordWriter w;
  int e = w.open(ruta, vx::RecordWriter::Mode::Append);
  // After a write cut short, the new record starts on a line of its own.
  if (e == 0 && TerminaSinSaltoLinea(ruta)) e = w.endLine();
  if (e == 0) {
    EscribeRegistro(w, h);
    e = w.commit();
  } else {
    w.abandon();
  }
  if (e != 0)
    MuestraMensaje("Error grabando el fichero histórico", TextoErrorGrabacionHistorico(e), 2, 1);
}
