// LlevaPieza: the frames of an automatic move, each one drag step of the piece.
#include "play/Trayecto.h"

#include "core/Tablero.h"
#include "core/Volderix.h"
#include "pieces/Dibujo.h"
#include "platform/controls/Controls.h"
#include "play/Arrastre.h"
#include "support/PuzzBas.h"

namespace {
int Signo(Long x) { return (x > 0) - (x < 0); }
}  // namespace

void LlevaPieza(Volderix& v, Long tx, Long ty) {
  DatosPieza* arriba = PiezaEn(1);
  if (!arriba) return;
  DatosPieza& P = *arriba;
  Long sx = 14 * Signo(P.X - tx), sy = 14 * Signo(P.Y - ty);
  LevantaPieza(v, P.X, P.Y);
  // Once the player has pressed something, the piece finishes its way at once: the press is
  // answered after this piece, as ever, but without waiting for the rest of its travel.
  bool prisa = false;
  while (P.X != tx || P.Y != ty) {
    if (P.X == tx) sx = 0;
    if (P.Y == ty) sy = 0;
    Single contadorI = static_cast<Single>(P.X - sx), contadorJ = static_cast<Single>(P.Y - sy);
    // No overshoot: the last step is shorter.
    if (Signo(static_cast<Long>(contadorI) - tx) != Signo(sx)) contadorI = static_cast<Single>(tx);
    if (Signo(static_cast<Long>(contadorJ) - ty) != Signo(sy)) contadorJ = static_cast<Single>(ty);
    const Long antesX = P.X, antesY = P.Y;
    MuevePieza(v, contadorI, contadorJ);
    // The frame's pause of 18 units in three parts, with a look for input after each.
    for (int parte = 0; parte < 3 && !prisa && G.Ajustes.Velocidad < 100; ++parte) {
      RetardoVelocidad(6);
      prisa = vx::InputWaiting();
    }
    if (P.X == antesX && P.Y == antesY) break;  // a step that cannot move the piece ends the travel
  }
}

void AsientaPieza(Volderix& v) {
  MuestraPieza(v, v.Pic_Imagen, 1);
  G.Arrastre.Arrastrando = false;
}
