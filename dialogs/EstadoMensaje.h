// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the message dialog leaves behind and the test seam it calls: shared by the dialog's form and
// the procedure that shows it, so that neither includes the other.
#pragma once
#include <functional>
#include <string>

namespace vx {
class Form;
}

// The answer of the last question. It outlives the dialog: callers read it after the call, and a
// notice leaves it as the last question set it.
inline bool RespuestaMensaje = false;

// Test seam: when set, called once the dialog is laid out and shown (inside its modal loop) with its
// title, text and form, so a test can read it and answer it (a key press, a click) as a player would.
inline std::function<void(const std::string& titulo, const std::string& texto, vx::Form& dialogo)>
    AlMostrarMensaje;
