// The button bars.
#pragma once
#include "core/PuzzGbl.h"

class Volderix;

void ActualizaBSInfo(Volderix& v);
void DibujaBotonesDerecho(Volderix& v, Long& X, Long& Y);
