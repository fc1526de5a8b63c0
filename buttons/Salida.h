// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Leaving the game: the exit command's ending, the window's close request, and the endings that
// do not ask (termination signals, the end of the desktop session), which save the game first.
#pragma once
#include <functional>

#include "core/SesionEnCurso.h"

class Volderix;

// Hooks the close request, the signals and the desktop session; before start-up. The close request
// and Alt+F4 run `salir`, the exit command (PreparaSalida in buttons/Comandos.h passes it).
void PreparaSalidaSegura(Volderix& v, std::function<void()> salir);
// Ends the program with status 0 after the session file has been written.
void TerminaPrograma(Volderix& v);
// What a termination signal or the session's end does, in the event loop: saves, then ends.
void TerminaSinPreguntar();

// The desktop session ends: the game is saved, and the session's quit closes without a question.
void FinDeSesion();

// Test seam: replaces the immediate end of the process after a signal (empty restores it).
void SetFinProcesoForTesting(std::function<void(int status)> fin);
