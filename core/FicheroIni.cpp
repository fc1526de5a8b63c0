// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The session file VOLDRIX.INI: settings, button placement, the game in progress, every piece.
#include "core/FicheroIni.h"

#include <QCoreApplication>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "core/Constantes.h"
#include "core/DirTrabajo.h"
#include "core/FamiliasPieza.h"
#include "core/NombresSesion.h"
#include "core/NumerosComando.h"
#include "core/PuzzGbl.h"
#include "core/Redondeo.h"
#include "core/Tablero.h"
#include "core/TextosError.h"
#include "dialogs/Mensajes.h"
#include "platform/services/BackgroundWriter.h"
#include "platform/services/ErrorCodes.h"
#include "platform/services/Files.h"
#include "platform/services/Format.h"
#include "platform/services/RecordReader.h"
#include "platform/services/RecordWriter.h"

namespace {

constexpr const char* kFichero = "VOLDRIX.INI";
constexpr const char* kFicheroDanado = "VOLDRIX.INI.bad";
constexpr const char* kClavePantalla = "PantallaCompleta";  // names the line of the window mode
// No item of the file is longer than a path the system allows: a longer one is damage.
constexpr std::size_t kMaxElemento = PATH_MAX - 1;

void EscribeFichero(vx::RecordWriter& w) {
  w.writeString(NombreParaSesion(G.Ajustes.FicheroImagen));
  w.writeInt(G.Ajustes.FactorPegado);
  w.writeInt(G.Ajustes.ColorFondo);
  w.writeInt(G.Ajustes.Cronometro);
  w.writeBool(G.Ajustes.MostrarModelo);
  w.writeString(vx::FixedText(G.Ajustes.NombreJugador, 9));
  w.writeInt(G.Ajustes.Velocidad);
  w.writeInt(G.Ajustes.Sonido);
  w.writeInt(G.Ajustes.Pistas);
  w.endLine();
  for (int i = 1; i <= kNroComandos; ++i) {
    w.writeBool(G.Ajustes.BotonSiempre[i]);
    w.writeBool(G.Ajustes.BotonDerecho[i]);
    w.endLine();
  }
  w.writeString(NombreParaSesion(G.Ajustes.NombreImagen));
  w.writeInt(G.Ajustes.NroPiezas);
  w.writeInt(G.Ajustes.PiezasLado);
  w.writeInt(G.Tablero.ImagenRestaurada);
  w.writeInt(G.Ajustes.TipoPieza);
  w.writeInt(G.Tablero.PartidaValida);
  w.writeInt(G.Crono.TiempoJuego);
  w.writeInt(G.Ajustes.Zoom);
  w.writeString(NombreParaSesion(G.Ajustes.UnidadImagen));
  w.writeString(NombreParaSesion(G.Ajustes.DirectorioImagen));
  w.endLine();
  for (int i = 1; i <= G.Ajustes.NroPiezas; ++i) {
    const bool hay = EsPieza(i) && EsProfundidad(i);  // a table not fully built writes zeros
    const DatosPieza p = hay ? G.Tablero.Pieza[i] : DatosPieza{};
    w.writeInt(p.X);
    w.writeInt(p.Y);
    w.writeInt(p.XOrigen);
    w.writeInt(p.YOrigen);
    w.writeInt(hay ? G.Tablero.Orden[i] : 0);
    w.endLine();
  }
  // Without pieces the file ends after its settings, as a session that holds no game yet.
  if (G.Ajustes.NroPiezas < 1) return;
  w.writeString(kClavePantalla);
  w.writeBool(G.Ajustes.PantallaCompleta);
  w.endLine();
}

// A box that crosses the right or the bottom border line of the puzzle area.
bool CruzaBorde(std::int64_t x, std::int64_t y) {
  const std::int64_t izq = x - G.Tablero.MargenX, der = x + G.Tablero.AnchoPieza + G.Tablero.MargenX;
  const std::int64_t arr = y - G.Tablero.MargenY, aba = y + G.Tablero.AltoPieza + G.Tablero.MargenY;
  const bool cruzaDerecha = izq <= G.Tablero.AnchoPuzzle && der >= G.Tablero.AnchoPuzzle &&
                            arr <= G.Tablero.AltoPuzzle && aba >= -1;
  const bool cruzaAbajo =
      arr <= G.Tablero.AltoPuzzle && aba >= G.Tablero.AltoPuzzle && izq <= G.Tablero.AnchoPuzzle && der >= -1;
  return cruzaDerecha || cruzaAbajo;
}

// A place a drop can leave a piece at: half its cell may lie beyond the view's reach, rounded as the
// drop rounds. Such a place comes back as it was saved.
bool AlAlcance(const DatosPieza& p, int ancho, int alto) {
  const double medioAncho = G.Tablero.AnchoPieza / 2.0, medioAlto = G.Tablero.AltoPieza / 2.0;
  return p.X >= Redondea(-medioAncho) && p.X <= Redondea(ancho - medioAncho) && p.Y >= Redondea(-medioAlto) &&
         p.Y <= Redondea(alto - medioAlto);
}

using Sitio = std::pair<std::int64_t, std::int64_t>;

// The place nearest (x, y), which lies inside the work area, that is clear of the border lines:
// moved on along one axis only, to whichever side of a line is nearest. (x, y) itself when no such
// place is in the work area.
Sitio LibreDeBordes(std::int64_t x, std::int64_t y, std::int64_t maxX, std::int64_t maxY) {
  if (!CruzaBorde(x, y)) return {x, y};
  const std::int64_t sitios[][2] = {{G.Tablero.AnchoPuzzle - G.Tablero.AnchoPieza - G.Tablero.MargenX - 1, y},
                                    {G.Tablero.AnchoPuzzle + G.Tablero.MargenX + 1, y},
                                    {x, G.Tablero.AltoPuzzle - G.Tablero.AltoPieza - G.Tablero.MargenY - 1},
                                    {x, G.Tablero.AltoPuzzle + G.Tablero.MargenY + 1}};
  Sitio mejor{x, y};
  std::int64_t distancia = -1;
  for (const auto& s : sitios) {
    if (s[0] < 0 || s[0] > maxX || s[1] < 0 || s[1] > maxY || CruzaBorde(s[0], s[1])) continue;
    const std::int64_t d = std::abs(s[0] - x) + std::abs(s[1] - y);
    if (distancia < 0 || d < distancia) {
      distancia = d;
      mejor = {s[0], s[1]};
    }
  }
  return mejor;
}

// A piece saved beyond that reach (on a larger screen, or set out of it by an older arrange) comes
// back to the nearest place where its core rectangle lies inside the work area (as the shuffle
// places it), clear of the border lines. Where an earlier piece of the file came back to the same
// place, it goes on a box at a time along the edge it came back to, so that the pieces do not come
// back in one heap. `traidas` holds the places given so far. False when no place fits.
bool TraeDentro(DatosPieza& p, int ancho, int alto, std::vector<Sitio>& traidas) {
  const std::int64_t maxX = std::int64_t{ancho} - G.Tablero.AnchoPieza;
  const std::int64_t maxY = std::int64_t{alto} - G.Tablero.AltoPieza;
  if (maxX < 0 || maxY < 0) return false;
  if (AlAlcance(p, ancho, alto)) return true;
  const std::int64_t x = std::clamp<std::int64_t>(p.X, 0, maxX);
  const std::int64_t y = std::clamp<std::int64_t>(p.Y, 0, maxY);
  const auto libre = [&traidas](const Sitio& s) {
    return std::find(traidas.begin(), traidas.end(), s) == traidas.end();
  };
  Sitio sitio = LibreDeBordes(x, y, maxX, maxY);
  // Along the edge: down (or right) first, then up (or left), never off the work area.
  const bool bajaPorElBorde = x != p.X;
  const std::int64_t paso = bajaPorElBorde ? G.Tablero.AltoPieza + 2 * G.Tablero.MargenY
                                           : G.Tablero.AnchoPieza + 2 * G.Tablero.MargenX;
  const std::int64_t desde = bajaPorElBorde ? y : x, hasta = bajaPorElBorde ? maxY : maxX;
  for (int sentido : {1, -1}) {
    for (std::int64_t c = desde + sentido * paso; !libre(sitio) && paso > 0 && c >= 0 && c <= hasta;
         c += sentido * paso) {
      const Sitio otro = LibreDeBordes(bajaPorElBorde ? x : c, bajaPorElBorde ? c : y, maxX, maxY);
      if (libre(otro)) sitio = otro;
    }
  }
  traidas.push_back(sitio);
  p.X = static_cast<Long>(sitio.first);
  p.Y = static_cast<Long>(sitio.second);
  return true;
}

}  // namespace

// Every item that cannot be read is skipped. The defaults are set first, so that a damaged file
// leaves a playable game (every button in a bar) rather than zero values.
bool LeeAjustesSesion(vx::RecordReader& r, DatosSesion& s) {
  AplicaValoresDefecto(s);
  AjustesJuego& a = s.Ajustes;
  // A file cut before it says otherwise describes no game the solver finished: a new one counts.
  s.PartidaValida = kTrue;
  std::string nombre;
  r.readString(a.FicheroImagen);
  r.readInt16(a.FactorPegado);
  r.readInt16(a.ColorFondo);
  r.readInt16(a.Cronometro);
  r.readBool(a.MostrarModelo);
  if (r.readString(nombre) == 0) a.NombreJugador = vx::FixedText(nombre, 9);
  r.readInt16(a.Velocidad);
  r.readInt16(a.Sonido);
  r.readInt16(a.Pistas);
  for (int i = 1; i <= kNroComandos; ++i) {
    r.readBool(a.BotonSiempre[i]);
    r.readBool(a.BotonDerecho[i]);
  }
  r.readString(a.NombreImagen);
  r.readInt16(a.NroPiezas);
  r.readInt16(a.PiezasLado);
  r.readInt16(s.ImagenRestaurada);
  r.readInt16(a.TipoPieza);
  r.readInt16(s.PartidaValida);
  r.readInt32(s.TiempoJuego);
  r.readInt16(a.Zoom);
  r.readString(a.UnidadImagen);
  const bool completo = r.readString(a.DirectorioImagen) != vx::kErrInputPastEnd;
  for (std::string* t : {&a.FicheroImagen, &a.NombreImagen, &a.UnidadImagen, &a.DirectorioImagen})
    *t = NombreDeSesion(*t);
  CorrigeValoresFuera(s);
  return completo;
}

PiezasSesion LeePiezasSesion(vx::RecordReader& r, int n) {
  PiezasSesion p;
  if (n < 1) return p;
  p.Pieza.assign(n + 1, DatosPieza{});
  p.Orden.assign(n + 1, 0);
  for (int i = 1; i <= n; ++i) {
    int e = r.readInt32(p.Pieza[i].X);
    if (e == 0) e = r.readInt32(p.Pieza[i].Y);
    if (e == 0) e = r.readInt32(p.Pieza[i].XOrigen);
    if (e == 0) e = r.readInt32(p.Pieza[i].YOrigen);
    if (e == 0) e = r.readInt16(p.Orden[i]);
    if (e != 0) return p;
  }
  p.Legibles = true;
  return p;
}

// False when a line is missing or unreadable, when a piece has not the home of its cell, or when
// the stacking order is not a permutation: damage that no repair can undo.
bool CompruebaPiezasSesion(PiezasSesion& p, int ancho, int alto) {
  const int n = G.Ajustes.NroPiezas;
  if (!p.Legibles || n < 1 || static_cast<int>(p.Pieza.size()) != n + 1 ||
      static_cast<int>(p.Orden.size()) != n + 1 || static_cast<int>(G.Tablero.Pieza.size()) <= n)
    return false;
  std::vector<bool> usado(n + 1, false);
  std::vector<Sitio> traidas;
  bool valido = true;
  for (int i = 1; i <= n; ++i) {
    DatosPieza& leida = p.Pieza[i];
    const DatosPieza& casa = G.Tablero.Pieza[i];
    if (leida.XOrigen != casa.XOrigen || leida.YOrigen != casa.YOrigen ||
        !TraeDentro(leida, ancho, alto, traidas))
      valido = false;
    const Integer orden = p.Orden[i];
    if (orden < 1 || orden > n || usado[orden])
      valido = false;
    else
      usado[orden] = true;
  }
  return valido;
}

bool ConservaSesionDanada() {
  return vx::CopyFile(EnDirTrabajo(kFichero), EnDirTrabajo(kFicheroDanado)) == 0;
}

std::string TextoSesionDanada(bool copiado) {
  std::string texto = "La partida guardada estaba dañada y se ha repartido una nueva.";
  if (copiado) texto += " El fichero dañado se conserva como " + std::string(kFicheroDanado) + ".";
  return texto;
}

std::string TextoErrorIni(int error) {
  return TextoErrorFichero("INI", error,
                           "No se encuentra el fichero de inicialización con los datos de la última sesión. "
                           "Cargue desde el disco una imagen que sirva de fondo para el puzzle.",
                           "de inicialización");
}

int TextoFicheroIni(std::string& texto) {
  vx::RecordWriter w;
  w.openText();
  EscribeFichero(w);
  const int e = w.commit();
  texto = e == 0 ? w.text() : std::string();
  return e;
}

namespace {

vx::BackgroundWriter& EscritorIni() {
  static vx::BackgroundWriter escritor;
  return escritor;
}

// Where the file goes, fixed now: the background writer must not depend on a later current folder.
std::string RutaFicheroIni() {
  vx::ChangeFolder(G.Entorno.DirTrabajo);
  std::string ruta = EnDirTrabajo(kFichero);
  if (ruta.empty() || ruta[0] != '/') ruta = vx::CurrentFolder() + "/" + ruta;
  return ruta;
}

}  // namespace

int EscribeFicheroIni() {
  EsperaFicheroIni();
  // The new file replaces the old one only once it is complete, so a failure keeps the last session.
  const std::string ruta = RutaFicheroIni();
  std::string texto;
  if (int e = TextoFicheroIni(texto)) return e;
  return vx::ReplaceFile(ruta, texto);
}

void EscribeFicheroIniAparte(std::function<void(int)> hecho) {
  // However the event loop ends, a write under way finishes first.
  static const bool alSalir = [] {
    if (QCoreApplication* app = QCoreApplication::instance())
      QObject::connect(app, &QCoreApplication::aboutToQuit, [] { EsperaFicheroIni(); });
    return true;
  }();
  (void)alSalir;
  // The answer belongs to the game's thread, from its event loop; without one, nobody waits for it.
  auto responde = [hecho = std::move(hecho)](int e) {
    if (QCoreApplication* app = QCoreApplication::instance())
      QMetaObject::invokeMethod(
          app, [hecho, e] { hecho(e); }, Qt::QueuedConnection);
  };
  std::string ruta = RutaFicheroIni();
  std::string texto;
  if (int e = TextoFicheroIni(texto)) return responde(e);
  EscritorIni().submit(std::move(ruta), std::move(texto), std::move(responde));
}

void EsperaFicheroIni() { EscritorIni().wait(); }

void GrabaFicheroIni() {
  const int e = EscribeFicheroIni();
  if (e == 0) return;
  MuestraMensaje("Error grabando fichero de datos iniciales",
                 "No se ha podido guardar la sesión en el fichero de inicialización (INI ERROR " +
                     std::to_string(e) + "). Se conserva el fichero de la sesión anterior.",
                 3, 1);
}

namespace {
// The line after the pieces, which files of older versions do not have: full screen without it.
bool LeePantallaCompleta(vx::RecordReader& r, const PiezasSesion& p) {
  std::string clave;
  bool completa = true;
  if (!p.Legibles || r.readString(clave) != 0 || clave != kClavePantalla || r.readBool(completa) != 0)
    return true;
  return completa;
}
}  // namespace

SesionLeida CargaFicheroIni() {
  EsperaFicheroIni();
  vx::ChangeFolder(G.Entorno.DirTrabajo);
  SesionLeida leida;
  // What the file leaves unread keeps the value the game has.
  leida.Datos = SesionDelJuego();
  vx::RecordReader r;
  leida.ErrorFichero = r.open(EnDirTrabajo(kFichero));
  r.limitItems(kMaxElemento);
  if (leida.ErrorFichero != 0) {
    if (leida.ErrorFichero != vx::kErrOverflow)
      leida.Avisos.push_back(
          {"Error leyendo fichero de datos iniciales", TextoErrorIni(leida.ErrorFichero), 3});
    AplicaValoresDefecto(leida.Datos);
    return leida;
  }

  const bool ajustesCompletos = LeeAjustesSesion(r, leida.Datos);
  // A file that ends after its settings (as the one shipped with the game) holds no game yet.
  leida.SinPartida = ajustesCompletos && r.eof();

  // From a read-only medium the image browser starts in the working folder, whatever the file says.
  if (!MismaCarpeta(vx::ProgramFolder(), G.Entorno.DirTrabajo)) {
    leida.Datos.Ajustes.UnidadImagen = vx::DriveOf(G.Entorno.DirTrabajo);
    leida.Datos.Ajustes.DirectorioImagen = G.Entorno.DirTrabajo;
  }

  // As many lines as the cut of these settings will have pieces.
  const AjustesJuego& a = leida.Datos.Ajustes;
  leida.Piezas = LeePiezasSesion(r, NroPiezasDe(a.PiezasLado, DoblesDe(a.TipoPieza)));
  leida.Datos.Ajustes.PantallaCompleta = LeePantallaCompleta(r, leida.Piezas);
  return leida;
}
