// PulsaBoton: the eleven commands of the button bars.
#pragma once
#include "core/PuzzGbl.h"

class Volderix;

void PulsaBoton(Volderix& v, Integer c);
