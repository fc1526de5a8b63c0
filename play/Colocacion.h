// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The release of a dragged piece: attraction to its home, pull-back into the view, completion.
#pragma once
#include "core/PuzzGbl.h"

class Volderix;

void Pic_Trabajo_MouseUp(Volderix& v, int button, int shift, Single X, Single Y);
// The release without the pointer's part: the held piece is dropped where it is (attraction, sound,
// count, completion, autosave) and the drag ends, whoever held it.
void SueltaPieza(Volderix& v);
// The pieces lying at home, counted from the piece table.
Integer CuentaColocadas();
// Recounts PiezasColocadas and tells the bars, which show it.
void RecuentaColocadas(Volderix& v);
// True once for each completed game that counts and is not in the history yet: the record becomes
// due when the last piece comes home, and whoever writes it takes it.
bool TomaPartidaPendiente();
