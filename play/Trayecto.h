// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The automatic moves of the arrange and solve commands: the top piece carried in visible steps.
#pragma once
#include "core/PuzzGbl.h"

class Volderix;

// The 14-pixel steps of a move from (x, y) to (tx, ty): along both axes at once until one is done,
// then along the other, the last step shorter.
Long PasosTrayecto(Long x, Long y, Long tx, Long ty);
// The time of one step at speed 50 in a command that carries `piezas` pieces over `pasos` steps in
// all: a quarter of a second a piece, and no command longer than three seconds however many pieces
// it moves. Every piece of the command so travels at the same speed.
double SegundosPorPaso(int piezas, long long pasos);
// Lifts the top piece and carries it along those steps until its core rectangle's top-left is
// (tx, ty), in `segundosPorPaso` a step scaled by the game speed (twice as long at speed 0, at once
// at 100). A frame is drawn at most every sixtieth of a second, so a fast travel shows every few
// steps. Input that arrives meanwhile is held for the next event round, and the piece then goes the
// rest of its way at once.
void LlevaPieza(Volderix& v, Long tx, Long ty, double segundosPorPaso);
// The carried piece joins the composed image on top and the carry ends. Done before anything lets
// events run, so that a command or a pointer move handled there finds every piece drawn once and
// none following the pointer.
void AsientaPieza(Volderix& v);
