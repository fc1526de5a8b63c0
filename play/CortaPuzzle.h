// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A new puzzle of the admitted picture: measured, the view laid out for it, cut, and for a new game
// every piece at home and then shuffled.
#pragma once

class Volderix;

// While a session is restored (RecuperandoSesion) it stops after the cut: the session's pieces come next.
void CortaPuzzle(Volderix& v);
