// The button bars: for now only the count of placed pieces; the bars themselves come later.
#include "buttons/Botones.h"

#include "core/Volderix.h"

void ActualizaBSInfo(Volderix& /*v*/) {
  Integer colocadas = 0;
  for (int p = 1; p <= G.NroPiezas && p < static_cast<int>(G.Pieza.size()); ++p)
    if (G.Pieza[p].X == G.Pieza[p].XOrigen && G.Pieza[p].Y == G.Pieza[p].YOrigen) ++colocadas;
  G.PiezasColocadas = colocadas;
}

void DibujaBotonesDerecho(Volderix& /*v*/, Long& /*X*/, Long& /*Y*/) {}
