// The constant tables of the game state and the defaults used when there is no session file.
#pragma once
#include "core/PuzzGbl.h"

inline constexpr const char* kSaltoLinea = "\r\n";

// TextoBoton, TextoNroPiezas and Colores, and every button drawn released.
void LlenaTablasConstantes();

// The settings of a start without a session file; the other variables keep their values.
void AplicaValoresDefecto();

// Settings read from a damaged session file that would break the game go back to their defaults.
void CorrigeValoresFuera();
