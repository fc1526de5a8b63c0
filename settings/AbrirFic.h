// The settings dialog `AbrirFic`: picture, grid, shape, colour, options and button placement.
#pragma once
#include <functional>

class Volderix;
class AbrirFic;

// Shows the dialog modally; returns when it has closed. G.Tablero.RehacerPuzzle then says whether the
// puzzle must be cut again.
void MuestraAbrirFic(Volderix& v);
// While the dialog is open the game holds its unaccepted changes (a new grid, another picture) over
// the old cut; what is saved then must be the settings as they were: this writes them back.
void DescartaAjustesAbiertos();

// Test seam: when set, called once the dialog is built and shown (inside its modal loop), so that a
// test can act on it as a player would.
inline std::function<void(AbrirFic& dialogo)> AlMostrarAbrirFic;
// Test seam for the callers' tests: when set, runs instead of the dialog.
inline std::function<void(Volderix& v)> SustitutoAbrirFic;
