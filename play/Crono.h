// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The chronometer: the count of the game's seconds and its floating window with two push segments.
#pragma once
#include <string>

#include "core/PuzzGbl.h"

class Volderix;

void ArrancaCrono(Volderix& v);
void ParaCrono(Volderix& v);
// The tick: while the chronometer runs, TiempoJuego catches up with the seconds the clock has
// counted since it started, and the display shows it.
void Timer1_Timer(Volderix& v);
// Prints TiempoJuego in the display field, in a size that fits it.
void MuestraTiempo(Volderix& v);
// A new game: the count starts again from 0 at this moment.
void ReiniciaCrono(Volderix& v);
void Pic_Cronome_MouseDown(Volderix& v, int button, int shift, Single X, Single Y);
void Pic_Cronome_MouseMove(Volderix& v, int button, int shift, Single X, Single Y);
void Pic_Cronome_MouseUp(Volderix& v, int button, int shift, Single X, Single Y);

// Gives the window its size and panel picture; once, when the game window is built.
void PreparaCrono(Volderix& v);
// At start-up: the window's right edge against the always-visible bar's left edge, shown unless the
// settings hide it.
void ColocaCrono(Volderix& v);
// The count as the window shows it: H:mm:ss, and from one day on the days before it ("1d 0:00:05").
std::string TextoCrono(Long segundos);
