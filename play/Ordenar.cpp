// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// OrdenarPiezas: the loose pieces laid out in nested L shapes, one event round per piece, until
// every piece was visited or the mode was switched off.
#include "play/Ordenar.h"

#include <algorithm>
#include <vector>

#include "core/NumerosComando.h"
#include "core/Tablero.h"
#include "core/Volderix.h"
#include "pieces/Dibujo.h"
#include "platform/controls/Controls.h"
#include "play/Avisos.h"
#include "play/Colocacion.h"
#include "play/PlazasOrdenar.h"
#include "play/Trayecto.h"
#include "support/PuzzBas.h"
#include "support/Recursos.h"

void OrdenarPiezas(Volderix& v) {
  v.Pic_Trabajo->setPointer(vx::kPointerHourglass);
  v.CursorTrabajo = kCursorNinguno;
  if (HayPiezas()) {
    // Counted afresh: every loose piece must find a place.
    const int sueltas = G.Ajustes.NroPiezas - CuentaColocadas();
    const std::vector<std::pair<Long, Long>> plazas = PlazasOrdenar(
        {v.Pic_Trabajo->canvas().width(), v.Pic_Trabajo->canvas().height(), v.Pic_BotonesSiempre->width(),
         G.Tablero.AnchoPieza, G.Tablero.AltoPieza, G.Tablero.MargenX, G.Tablero.MargenY},
        sueltas);
    // The loose pieces take the places from the bottom of the stack up, as the loop below visits them.
    long long pasos = 0;
    std::size_t i = 0;
    for (Integer k = G.Ajustes.NroPiezas; k >= 1 && i < plazas.size(); --k)
      if (const DatosPieza* q = PiezaEn(k); q && !EnCasa(*q)) {
        pasos += PasosTrayecto(q->X, q->Y, plazas[i].first, plazas[i].second);
        ++i;
      }
    const double segundosPorPaso = SegundosPorPaso(sueltas, pasos);

    std::size_t siguiente = 0;
    Integer p = G.Ajustes.NroPiezas;
    for (int vez = 0; vez < G.Ajustes.NroPiezas; ++vez) {
      // A depth that holds no piece is passed over like a piece at home.
      const DatosPieza* q = PiezaEn(p);
      if (!q || EnCasa(*q) || plazas.empty()) {
        --p;
      } else {
        // The piece above it comes down to depth p: the next round examines it.
        PiezaPrioritaria(p);
        const auto [tx, ty] = plazas[std::min(siguiente++, plazas.size() - 1)];
        LlevaPieza(v, tx, ty, segundosPorPaso);
        AsientaPieza(v);
        TocaSonido(kSonidoDeja);
      }
      // A second press of the button, or any other command, is handled here.
      vx::DoEvents();
      if (!G.Tablero.ModoOrdenar) break;
    }
  }
  // Each carry ended with its piece; a drag the player began between two pieces is the player's.
  G.Tablero.ModoOrdenar = false;
  G.Tablero.BotonPulsado[kComandoOrdenar] = false;
  DaAviso(v, {QueAviso::FinComando, kComandoOrdenar});
  v.Pic_Trabajo->setPointer(vx::kPointerDefault);
}
