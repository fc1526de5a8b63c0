// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line of a GNU program: --help and --version answer on standard output and end the
// program before any window, so they need no display; an unknown option is told in one line on
// standard error and ends it with status 2. One more argument names a picture to open. Qt's own
// options (-platform, -display …) are left to Qt.
#pragma once
#include <optional>
#include <string>

struct LineaOrdenes {
  std::optional<int> salida;  // the exit status when the game is not to start
  std::string salidaTexto;    // for standard output
  std::string errorTexto;     // for standard error
  std::string imagen;         // the picture named, absolute and without "." or ".."; empty when none
};

// Reads the arguments; a relative picture name is taken from `carpetaActual`.
LineaOrdenes LeeLineaOrdenes(int argc, const char* const* argv, const std::string& carpetaActual);

// Reads the process's command line and prints its answers: the exit status when the command line
// asked only for an answer or was wrong, nothing when the game is to start (with `imagen` set).
std::optional<int> AtiendeLineaOrdenes(int argc, char** argv, std::string& imagen);
