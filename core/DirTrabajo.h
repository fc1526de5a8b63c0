// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Paths of the files the game keeps in its working folder.
#pragma once
#include <string>

// The working folder DirTrabajo followed by a file name (or by a relative path).
std::string EnDirTrabajo(const std::string& nombre);
// Two folder names that differ only by a trailing slash name the same folder.
bool MismaCarpeta(std::string a, std::string b);
