// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// PulsaBoton: the eleven commands of the button bars.
#pragma once
#include "core/PuzzGbl.h"

class Volderix;

void PulsaBoton(Volderix& v, Integer c);

// Gives every button of both bars (made by CreaBotones) its command, and subscribes the commands to
// play's notices, after the bars.
void ConectaBotones(Volderix& v);
// The safe ending of the game window, whose close request is the exit command; before start-up.
void PreparaSalida(Volderix& v);
// A press on the button of command c of either bar.
void Pic_BotonSiempre_MouseDown(Volderix& v, int c);
void Pic_BotonDerecho_MouseDown(Volderix& v, int c);
// Escape: the pop-up bar goes, and the work area it covered comes back. False when it was not shown.
bool CierraBotonesDerecho(Volderix& v);

struct Aviso;
// What play tells the commands: a press that ends the placed-pieces display, a completed game.
void OyeAvisoComandos(Volderix& v, const Aviso& aviso);
