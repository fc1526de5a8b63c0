// The release of a dragged piece: attraction to its home, pull-back into the view, completion.
#pragma once
#include "core/PuzzGbl.h"

class Volderix;

void Pic_Trabajo_MouseUp(Volderix& v, int button, int shift, Single X, Single Y);
// Writes the record of a game completed since the last call, if it counts and is not written yet:
// after the completion message, and by every ending of the program while that message is open.
// `avisa` false leaves a failed write untold (nobody may be there to read it).
void GrabaPartidaCompletada(bool avisa);
