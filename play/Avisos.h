// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the play procedures and the settings dialog tell the layers above them without naming them:
// the bars and the commands subscribe when they are created, and redraw or act on what changed.
#pragma once
#include "support/Tipos.h"

class Volderix;

enum class QueAviso {
  Colocadas,     // PiezasColocadas was recounted: the information strip shows it
  FinComando,    // the animation of `comando` ended and released its button
  BarraDerecha,  // a right press on the work area at (X, Y): the pop-up bar opens there
  FinColocadas,  // a left press on the work area ends the display of the placed pieces, as command 6
  Resuelto,      // the completion message has closed: the completed game is recorded
  Pistas,        // the button-information option changed: the tool tips follow it
};

struct Aviso {
  QueAviso que;
  Integer comando = 0;  // FinComando
  Long X = 0, Y = 0;    // BarraDerecha, in work-area pixels
};

using OyenteAvisos = void (*)(Volderix& v, const Aviso& aviso);

// A listener hears every notice from now on, once however often it subscribes.
void SuscribeAvisos(OyenteAvisos oyente);
void RetiraAvisos(OyenteAvisos oyente);
// Calls every listener at once, in the order they subscribed, before the caller goes on.
void DaAviso(Volderix& v, const Aviso& aviso);
