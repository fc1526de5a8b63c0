// The message dialog `mensajes`: every notice and question of the game.
#pragma once
#include <functional>
#include <string>

#include "support/Tipos.h"

namespace vx {
class Form;
}

// The answer of the last question. It outlives the dialog: callers read it after the call, and a
// notice leaves it as the last question set it.
inline bool RespuestaMensaje = false;

// Shows the dialog modally; returns when it has closed. Questions read RespuestaMensaje afterwards.
void MuestraMensaje(const std::string& Titulo, const std::string& Texto, Integer Lineas, Integer Botones);

// Test seam: when set, called once the dialog is laid out and shown (inside its modal loop) with its
// title, text and form, so a test can read it and answer it (a key press, a click) as a player would.
inline std::function<void(const std::string& titulo, const std::string& texto, vx::Form& dialogo)>
    AlMostrarMensaje;
