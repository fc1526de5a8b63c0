// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings dialog `AbrirFic`: picture, grid, shape, colour, options and button placement.
#pragma once
#include <functional>
#include <string>

class Volderix;
class AbrirFic;

// Shows the dialog modally; returns when it has closed. G.Tablero.RehacerPuzzle then says whether the
// puzzle must be cut again.
void MuestraAbrirFic(Volderix& v);
// While the dialog is open the game holds its unaccepted changes (a new grid, another picture) over
// the old cut; what is saved then must be the settings as they were: this writes them back.
void DescartaAjustesAbiertos();

// A picture asked for from outside the dialog (named on the command line, dropped on the game,
// carried by a second start): the next opening chooses it, once it is on the screen, as a click on
// it in the browser would (its folder listed, the file chosen, the zoom adapted).
inline std::string ImagenParaAbrirFic;
// Whether a picture asked for from outside can be chosen: one the browser lists, readable, and one
// the zoom can bring within the limits. Otherwise the player is told with the "Imagen no válida"
// notice and false comes back.
bool ImagenUtilizable(const std::string& ruta);
// The dialog is open (its modal loop runs).
bool AbrirFicAbierto();
// Hands a picture to the open dialog, chosen as ImagenParaAbrirFic is: false, and nothing done, when
// the dialog is not open or is busy (a notice over it, a held spinner, the button placement shown,
// the what's-this mode).
bool EntregaImagenAbrirFic(const std::string& ruta);

// Test seam: when set, called once the dialog is built and shown (inside its modal loop), so that a
// test can act on it as a player would.
inline std::function<void(AbrirFic& dialogo)> AlMostrarAbrirFic;
// Test seam for the callers' tests: when set, runs instead of the dialog.
inline std::function<void(Volderix& v)> SustitutoAbrirFic;
