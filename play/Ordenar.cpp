// OrdenarPiezas: the loose pieces laid out in nested L shapes, one event round per piece, until
// every piece was visited or the mode was switched off.
#include "play/Ordenar.h"

#include <cmath>

#include "core/NumerosComando.h"
#include "core/Tablero.h"
#include "core/Volderix.h"
#include "pieces/Dibujo.h"
#include "platform/controls/Controls.h"
#include "platform/services/Format.h"
#include "play/Avisos.h"
#include "play/Trayecto.h"
#include "support/PuzzBas.h"
#include "support/Recursos.h"

void OrdenarPiezas(Volderix& v) {
  v.Pic_Trabajo->setPointer(vx::kPointerHourglass);
  v.CursorTrabajo = kCursorNinguno;
  const Single W = static_cast<Single>(v.Pic_Trabajo->canvas().width());
  const Single H = static_cast<Single>(v.Pic_Trabajo->canvas().height());
  const Single B = static_cast<Single>(v.Pic_BotonesSiempre->width());
  const bool hayPiezas = HayPiezas() && G.Tablero.AnchoPiezaTotal > 0 && G.Tablero.AltoPiezaTotal > 0;
  if (hayPiezas) {
    Integer tx = vx::CInt(W - B - G.Tablero.AnchoPiezaTotal), ty = 0, x0 = tx;
    Integer yMax = vx::CInt(H - G.Tablero.AltoPiezaTotal);
    const int n = G.Ajustes.NroPiezas - G.Tablero.PiezasColocadas;
    const int c = vx::CInt(std::sqrt(static_cast<Single>(n)) + 1);
    Single f = ((W - B) / c) / G.Tablero.AnchoPiezaTotal;
    if (static_cast<Single>(G.Tablero.AnchoPiezaTotal) / G.Tablero.AltoPiezaTotal > 3)
      f = (H / c) / G.Tablero.AltoPiezaTotal;
    if (f > 1.1f) f = 1.1f;  // neighbouring places at most 1.1 boxes apart; closer when many must fit
    const Integer pasoY = static_cast<Integer>(std::floor(f * G.Tablero.AltoPiezaTotal));
    const Integer pasoX = static_cast<Integer>(std::floor(f * G.Tablero.AnchoPiezaTotal));
    bool bajando = true;

    Integer p = G.Ajustes.NroPiezas;
    for (int vez = 0; vez < G.Ajustes.NroPiezas; ++vez) {
      // A depth that holds no piece is passed over like a piece at home.
      const DatosPieza* q = PiezaEn(p);
      if (!q || EnCasa(*q)) {
        --p;
      } else {
        // The piece above it comes down to depth p: the next round examines it.
        PiezaPrioritaria(p);
        LlevaPieza(v, tx, ty);
        AsientaPieza(v);
        TocaSonido(kSonidoDeja);
        if (bajando) {
          if (pasoY + ty <= yMax) {
            ty = static_cast<Integer>(ty + pasoY);
          } else {
            x0 = tx;
            bajando = false;
          }
        }
        if (!bajando) {
          if (tx - pasoX >= 0) {
            tx = static_cast<Integer>(tx - pasoX);
          } else {
            // The next column starts at the top, a step left, and ends a step above the row just filled.
            tx = static_cast<Integer>(x0 - pasoX);
            yMax = static_cast<Integer>(ty - pasoY);
            ty = 0;
            bajando = true;
          }
        }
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
