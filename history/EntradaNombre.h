// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's name as typed in the history window's name box.
#pragma once
#include <string>

// The text without control characters and line or paragraph separators: what is left can stand in
// one line of the session and history files.
std::string LimpiaNombre(const std::string& texto);
// Stores the first 9 characters of the cleaned text, padded with blanks, in NombreJugador.
void GuardaNombreJugador(const std::string& texto);
