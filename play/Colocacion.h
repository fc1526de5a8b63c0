// The release of a dragged piece: attraction to its home, pull-back into the view, completion.
#pragma once
#include "core/PuzzGbl.h"

class Volderix;

void Pic_Trabajo_MouseUp(Volderix& v, int button, int shift, Single X, Single Y);
