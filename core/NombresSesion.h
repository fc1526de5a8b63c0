// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Picture paths, names and folders in the session file. A text item holds UTF-8 without control
// characters; a name that is not such a text (bytes of an older system's code page, a line end) is
// kept as the marker "file://" and its bytes, every byte but A-Z a-z 0-9 - . _ ~ / as %XX. No name
// or absolute folder begins with "file://", so every other name is written as it is.
#pragma once
#include <string>

// The text the session file keeps for a picture's path, name or folder.
std::string NombreParaSesion(const std::string& nombre);
// The path, name or folder a text of the session file stands for: its exact bytes.
std::string NombreDeSesion(const std::string& texto);
