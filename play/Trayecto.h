// The automatic moves of the arrange and solve commands: the top piece carried in visible steps.
#pragma once
#include "core/PuzzGbl.h"

class Volderix;

// Lifts the top piece and moves it 14 pixels per frame along both axes at once, the last step
// shorter, until its core rectangle's top-left is (tx, ty); a pause of 18 speed units per frame.
// Input that arrives meanwhile is held for the next event round, and the remaining frames are
// drawn without pauses.
void LlevaPieza(Volderix& v, Long tx, Long ty);
// The carried piece joins the composed image on top and the carry ends. Done before anything lets
// events run, so that a command or a pointer move handled there finds every piece drawn once and
// none following the pointer.
void AsientaPieza(Volderix& v);
