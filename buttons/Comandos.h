// PulsaBoton: the eleven commands of the button bars.
#pragma once
#include "core/PuzzGbl.h"

class Volderix;

void PulsaBoton(Volderix& v, Integer c);

struct Aviso;
// What play tells the commands: a press that ends the placed-pieces display, a completed game.
void OyeAvisoComandos(Volderix& v, const Aviso& aviso);
