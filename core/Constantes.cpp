// The constant tables of the game state and the defaults used when there is no session file.
#include "core/Constantes.h"

#include <cstdio>

#include "core/FamiliasPieza.h"
#include "core/NumerosComando.h"
#include "platform/services/Files.h"
#include "platform/services/Format.h"

namespace {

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
  return vx::FixedText(buf, 18);
}

bool Entre(int v, int lo, int hi) { return v >= lo && v <= hi; }

}  // namespace

void LlenaTablasConstantes() {
  for (int i = 1; i <= kNroComandos; ++i) G.TextoBoton[i] = vx::FixedText(kToolTips[i], 30);
  for (int n = 3; n <= 20; ++n) {
    G.TextoNroPiezas[n] = EntradaNroPiezas(n, false);
    G.TextoNroPiezas[20 + n] = EntradaNroPiezas(n, true);
  }
  G.Colores[0] = 0xFFFFFF;  // white
  G.Colores[1] = 0x00FFFF;  // yellow
  G.Colores[2] = 0x008000;  // dark green
  G.Colores[3] = 0x000080;  // maroon
  G.Colores[4] = 0xFF0000;  // blue
  G.Colores[5] = 0x000000;  // black
  for (int i = 1; i <= kNroComandos; ++i) G.BotonPulsado[i] = false;
}

void AplicaValoresDefecto() {
  G.FactorPegado = 50;
  G.ColorFondo = 3;
  G.Velocidad = 50;
  G.Cronometro = 2;
  G.Sonido = 1;
  G.Pistas = 1;
  G.NroPiezas = 64;
  G.PiezasLado = 8;
  G.TipoPieza = kIrregulares;
  G.Dobles = 0;
  G.PartidaValida = 0;
  G.TiempoJuego = 0;
  G.Zoom = 100;
  G.UnidadImagen = vx::DriveOf(G.DirTrabajo);
  G.DirectorioImagen = G.DirTrabajo;
  for (int i = 1; i <= kNroComandos; ++i) G.BotonSiempre[i] = true;
}

void CorrigeValoresFuera() {
  if (!Entre(G.PiezasLado, 3, 20)) G.PiezasLado = 8;
  if (!EsFamilia(G.TipoPieza)) G.TipoPieza = kIrregulares;
  // A zoom of 0 or less gives an empty picture; large ones are left to the size rule.
  if (G.Zoom <= 0) G.Zoom = 100;
  if (!Entre(G.ColorFondo, 0, 5)) G.ColorFondo = 3;
  if (!Entre(G.FactorPegado, 0, 100)) G.FactorPegado = 50;
  if (!Entre(G.Velocidad, 0, 100)) G.Velocidad = 50;
  if (!Entre(G.Cronometro, 1, 2)) G.Cronometro = 2;
  if (!Entre(G.Sonido, 1, 2)) G.Sonido = 1;
  if (!Entre(G.Pistas, 1, 2)) G.Pistas = 1;
  if (G.ImagenRestaurada != kFalse) G.ImagenRestaurada = kTrue;
  if (G.PartidaValida != kFalse) G.PartidaValida = kTrue;
  if (G.TiempoJuego < 0) G.TiempoJuego = 0;
  G.NombreJugador = vx::FixedText(G.NombreJugador, 9);
  // A file without a folder for the image browser starts it in the working folder.
  if (G.DirectorioImagen.empty()) G.DirectorioImagen = G.DirTrabajo;
  if (G.UnidadImagen.empty()) G.UnidadImagen = vx::DriveOf(G.DirTrabajo);
}
