// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The notice texts of the file readers for an error number of the file layer.
#pragma once
#include <string>

// "<prefijo> ERROR n" and its worded forms; noEncontrado is the whole text for a missing file, and
// fichero ends the text for a missing folder ("No existe el fichero <fichero>").
std::string TextoErrorFichero(const std::string& prefijo, int error, const std::string& noEncontrado,
                              const std::string& fichero);
// Why a folder could not be written, said as the end of a sentence ("el disco está lleno").
std::string TextoCausaFallo(int error);
