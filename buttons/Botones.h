// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The two command bars of the game window: the always-visible bar with its information strip and
// the pop-up bar of the right click; drawing, layout, tool tips and the hover handlers (a press runs
// a command: buttons/Comandos.h).
#pragma once
#include "core/PuzzGbl.h"

namespace vx {
class PictureBox;
}
class Volderix;

// Creates the buttons of both bars, the pop-up bar and the information strip, with their hover
// handlers; from then on the bars hear what play and the settings tell them.
void CreaBotones(Volderix& v);

void DibuBot(Volderix& v, int c, vx::PictureBox& B);
void DibujaBotonesSiempre(Volderix& v);
void DibujaBotonesDerecho(Volderix& v, Long& X, Long& Y);
void ActualizaBSInfo(Volderix& v);
// The strip alone, for a count just taken.
void MuestraBSInfo(Volderix& v);
void ActualizaToolTips(Volderix& v);

// Hover over the button of command c of either bar.
void Pic_Boton_MouseMove(vx::PictureBox& boton, int c);
