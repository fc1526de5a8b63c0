// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The constant tables of the game state and the defaults used when there is no session file.
#include "core/Constantes.h"

#include <cstdio>

#include "core/FamiliasPieza.h"
#include "core/NumerosComando.h"
#include "platform/services/Files.h"
#include "platform/services/Format.h"

namespace {

// Fills the constant tables in G and supplies start values and range repair for the session
// settings. The work on settings is done on a DatosSesion, so a session can be prepared without
// touching the game; the overloads without arguments copy the game's values out, change them and
// put them back. Entry 0 here is a filler, because commands are numbered from 1.
constexpr const char* kToolTips[12] = {
    "",
    "Ayuda de la aplicación",
    "Personalizar la aplicación",
    "Mostrar modelo",
    "Barajar piezas",
    "Mostrar piezas ocultas",
    "Mostrar piezas colocadas",
    "Ordenar piezas",
    "Tutor de juego",
    "Resolver puzzle",
    "Histórico de puzzles",
    "Salir de la aplicación",
};

// " 3 x  3 ->   9", or " 3 x  3 x 2 ->  18" for the two-piece families.
std::string EntradaNroPiezas(int n, bool dobles) {
  char buf[32];
  if (dobles)
    std::snprintf(buf, sizeof buf, "%2d x %2d x 2 -> %3d", n, n, 2 * n * n);
  else
    std::snprintf(buf, sizeof buf, "%2d x %2d -> %3d", n, n, n * n);
  // Width 18 is exactly the longest entry, "20 x 20 x 2 -> 800".
  return vx::FixedText(buf, 18);
}

bool Entre(int v, int lo, int hi) { return v >= lo && v <= hi; }

}  // namespace

void LlenaTablasConstantes() {
  for (int i = 1; i <= kNroComandos; ++i) G.Tablas.TextoBoton[i] = vx::FixedText(kToolTips[i], 30);
  // Grids of n by n use index n for one piece per cell and 20 + n for two, so 8 gives 64 pieces
  // and 28 gives 128.
  for (int n = 3; n <= 20; ++n) {
    G.Tablas.TextoNroPiezas[n] = EntradaNroPiezas(n, false);
    G.Tablas.TextoNroPiezas[20 + n] = EntradaNroPiezas(n, true);
  }
  G.Tablas.Colores[0] = 0xFFFFFF;  // white
  // Red sits in the low byte and blue in the high one, so 0x00FFFF is red plus green.
  G.Tablas.Colores[1] = 0x00FFFF;  // yellow
  G.Tablas.Colores[2] = 0x008000;  // dark green
  G.Tablas.Colores[3] = 0x000080;  // maroon
  G.Tablas.Colores[4] = 0xFF0000;  // blue
  G.Tablas.Colores[5] = 0x000000;  // black
  for (int i = 1; i <= kNroComandos; ++i) G.Tablero.BotonPulsado[i] = false;
}

DatosSesion SesionDelJuego() {
  // Positional initialisation: the order must follow the fields of DatosSesion.
  return {G.Ajustes, G.Tablero.ImagenRestaurada, G.Tablero.PartidaValida, G.Crono.TiempoJuego};
}

void PonSesionEnJuego(const DatosSesion& s) {
  G.Ajustes = s.Ajustes;
  G.Tablero.ImagenRestaurada = s.ImagenRestaurada;
  G.Tablero.PartidaValida = s.PartidaValida;
  G.Crono.TiempoJuego = s.TiempoJuego;
}

void AplicaValoresDefecto(DatosSesion& s) {
  AjustesJuego& a = s.Ajustes;
  a.FactorPegado = 50;
  a.ColorFondo = 3;
  a.Velocidad = 50;
  a.Cronometro = 2;
  a.Sonido = 1;
  a.Pistas = 1;
  // Must agree with the two lines below: 8 x 8 cells, one piece each in this family, make 64.
  a.NroPiezas = 64;
  a.PiezasLado = 8;
  a.TipoPieza = kIrregulares;
  s.PartidaValida = 0;
  s.TiempoJuego = 0;
  a.Zoom = 100;
  a.UnidadImagen = vx::DriveOf(G.Entorno.DirTrabajo);
  a.DirectorioImagen = G.Entorno.DirTrabajo;
  for (int i = 1; i <= kNroComandos; ++i) a.BotonSiempre[i] = true;
}

void AplicaValoresDefecto() {
  DatosSesion s = SesionDelJuego();
  AplicaValoresDefecto(s);
  PonSesionEnJuego(s);
  // Dobles is not part of DatosSesion, so the copy back cannot set it.
  G.Tablero.Dobles = 0;
}

// Each setting is judged alone, and a bad one takes its default rather than the nearest limit: a
// PiezasLado of 25 becomes 8, not 20.
void CorrigeValoresFuera(DatosSesion& s) {
  AjustesJuego& a = s.Ajustes;
  if (!Entre(a.PiezasLado, 3, 20)) a.PiezasLado = 8;
  if (!EsFamilia(a.TipoPieza)) a.TipoPieza = kIrregulares;
  // A zoom of 0 or less gives an empty picture; large ones are left to the size rule.
  if (a.Zoom <= 0) a.Zoom = 100;
  if (!Entre(a.ColorFondo, 0, 5)) a.ColorFondo = 3;
  if (!Entre(a.FactorPegado, 0, 100)) a.FactorPegado = 50;
  if (!Entre(a.Velocidad, 0, 100)) a.Velocidad = 50;
  if (!Entre(a.Cronometro, 1, 2)) a.Cronometro = 2;
  if (!Entre(a.Sonido, 1, 2)) a.Sonido = 1;
  if (!Entre(a.Pistas, 1, 2)) a.Pistas = 1;
  // Any value other than kFalse counts as true, which leaves just two possible values.
  if (s.ImagenRestaurada != kFalse) s.ImagenRestaurada = kTrue;
  if (s.PartidaValida != kFalse) s.PartidaValida = kTrue;
  if (s.TiempoJuego < 0) s.TiempoJuego = 0;
  a.NombreJugador = vx::FixedText(a.NombreJugador, 9);
  // A file without a folder for the image browser starts it in the working folder.
  if (a.DirectorioImagen.empty()) a.DirectorioImagen = G.Entorno.DirTrabajo;
  if (a.UnidadImagen.empty()) a.UnidadImagen = vx::DriveOf(G.Entorno.DirTrabajo);
}

void CorrigeValoresFuera() {
  DatosSesion s = SesionDelJuego();
  CorrigeValoresFuera(s);
  PonSesionEnJuego(s);
}
