// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Full screen or a window of its own: F11 switches, the window system may switch too, and the view
// and the bars follow the window's size. Full screen is the default; the session keeps the choice.
#pragma once
#include <QSize>

class Volderix;

// The largest window the game needs on the screen, at its own scale: the smallest game window of its
// own and the settings dialog. Large text never makes it larger than the screen.
QSize VentanaMayor();
// Hooks the window's size and mode changes; before start-up.
void PreparaModoVentana(Volderix& v);
// Shows the game window at start-up in the mode the session chose.
void MuestraVentanaJuego(Volderix& v);
// F11.
void CambiaModoVentana(Volderix& v);
// The window's size now, for the view and the bars; nothing when it has not changed.
void SigueTamanoVentana(Volderix& v);
