// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A picture asked for from outside the game: named on the command line, dropped on the window, or
// carried by a second start. It opens the settings dialog with the picture chosen, as command 2 does,
// once the game is quiet; an open settings dialog with nothing over it takes it at once.
#pragma once
#include <string>

class Volderix;
struct PeticionPartida;

// A picture name that cannot be used gets the "Imagen no válida" notice and changes nothing. While
// the game is busy (a drag, an animation, a modal window) the picture waits; a newer one replaces it.
void PideImagen(Volderix& v, const std::string& ruta);
// The same at start-up, before the game window is shown: the dialog, and the cut when it is accepted.
void AbreImagenAlArrancar(Volderix& v, const std::string& ruta);
// Nothing is dragged, animated or open over the game window: a drop may be taken. Asked from the
// drop's own events, which Qt hands on from the window to the widget, one dispatch deep.
bool NadaSobreElJuego(const Volderix& v);
// That, and the event loop's own dispatch: a quiet moment to open the dialog.
bool JuegoQuieto(const Volderix& v);
// Hooks the game window's drops of a picture file.
void AceptaImagenesSoltadas(Volderix& v);
// What a second start on this working folder asks: the game to the front, and its picture.
void AtiendeOtraPartida(Volderix& v, const PeticionPartida& p);
