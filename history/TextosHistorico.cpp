// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The notices about the history file.
#include "history/TextosHistorico.h"

#include "core/TextosError.h"
#include "platform/services/ErrorCodes.h"

// Composes the texts of the history notices as plain strings and shows nothing itself. The reading
// code pairs an error text with the line count from LineasErrorHistorico, so the two must change
// together.
std::string TextoErrorHistorico(int error) {
  return TextoErrorFichero(
      "HIS", error,
      "No se encuentra el fichero Histórico. Se creará de nuevo la próxima vez que termine "
      "de resolver un puzzle.",
      "Histórico");
}

// Two lines for a missing file, whose text is the long one above, and for one too large; other
// errors take one.
Integer LineasErrorHistorico(int error) {
  return error == vx::kErrFileNotFound || error == vx::kErrFileTooLarge ? 2 : 1;
}

std::string TextoErrorGrabacionHistorico(int error) {
  return "HIS ERROR " + std::to_string(error) +
         ": No se ha podido añadir el puzzle resuelto al fichero Histórico.";
}

// The number 13 is fixed in both wordings. The caller asks only when at least one line was lost,
// so zero has no wording.
std::string TextoLineasFueraHistorico(int lineas) {
  if (lineas == 1)
    return "HIS ERROR 13: Una línea del fichero Histórico no se ha podido leer y se ha dejado fuera. "
           "Los demás puzzles resueltos se han cargado.";
  return "HIS ERROR 13: " + std::to_string(lineas) +
         " líneas del fichero Histórico no se han podido leer y se han dejado fuera. "
         "Los demás puzzles resueltos se han cargado.";
}

std::string TextoHistoricoLleno(int registros) {
  return "El fichero Histórico ya guarda " + std::to_string(registros) +
         " puzzles resueltos, todos los que caben en él. Este puzzle y los que resuelva a partir de "
         "ahora no se registrarán.";
}
