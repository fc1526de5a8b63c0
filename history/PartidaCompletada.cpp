// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/PartidaCompletada.h"

#include "history/Historico.h"
#include "play/Colocacion.h"

// Taking the pending game comes first: without one, neither the file nor the history in memory
// changes.
void GrabaPartidaCompletada(bool avisa) {
  if (!TomaPartidaPendiente()) return;
  if (avisa)
    GrabaHistorico();
  else
    AnadeHistorico();
}
