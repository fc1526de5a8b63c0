// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: the session reader, settings and piece lines, on a puzzle whose grid is worked out
// from a 640 × 480 picture without cutting it. Whatever the bytes, the reader ends, and when it
// accepts the piece lines every piece lies within half a cell of the work area in a stacking order
// that is a permutation of the pieces.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/Constantes.h"
#include "core/FamiliasPieza.h"
#include "core/FicheroIni.h"
#include "core/PuzzGbl.h"
#include "core/Redondeo.h"
#include "core/Reinicio.h"
#include "pieces/Cortado.h"
#include "pieces/Medidas.h"
#include "platform/raster/Surface.h"
#include "platform/services/RecordReader.h"

namespace {
constexpr int kAncho = 1400, kAlto = 1000;  // a work area a little larger than the screen
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const vx::Surface origen(640, 480);
  ReiniciaEstado();
  LlenaTablasConstantes();
  vx::RecordReader r;
  r.openText(std::string_view(reinterpret_cast<const char*>(data), size));
  DatosSesion s;
  LeeAjustesSesion(r, s);
  PonSesionEnJuego(s);
  G.Tablero.Dobles = static_cast<Integer>(DoblesDe(G.Ajustes.TipoPieza));
  CalculaMedidasPiezas(origen);
  CalculaMargenes();
  if (G.Ajustes.NroPiezas < 1 || G.Ajustes.NroPiezas > 800)
    __builtin_trap();  // the settings were not corrected
  G.Tablero.Pieza.assign(G.Ajustes.NroPiezas + 1, DatosPieza{});
  G.Tablero.Orden.assign(G.Ajustes.NroPiezas + 1, 0);
  ColocaPiezasEnCasa();
  PiezasSesion p = LeePiezasSesion(r, NroPiezasDe(G.Ajustes.PiezasLado, G.Tablero.Dobles));
  if (!CompruebaPiezasSesion(p, kAncho, kAlto)) return 0;
  std::vector<bool> visto(G.Ajustes.NroPiezas + 1, false);
  for (int i = 1; i <= G.Ajustes.NroPiezas; ++i) {
    const DatosPieza& pieza = p.Pieza[i];
    // Where a drop can leave a piece: at most half a cell beyond the work area.
    const double medioAncho = G.Tablero.AnchoPieza / 2.0, medioAlto = G.Tablero.AltoPieza / 2.0;
    if (pieza.X < Redondea(-medioAncho) || pieza.Y < Redondea(-medioAlto) ||
        pieza.X > Redondea(kAncho - medioAncho) || pieza.Y > Redondea(kAlto - medioAlto))
      __builtin_trap();
    const int k = p.Orden[i];
    if (k < 1 || k > G.Ajustes.NroPiezas || visto[k]) __builtin_trap();
    visto[k] = true;
  }
  return 0;
}
