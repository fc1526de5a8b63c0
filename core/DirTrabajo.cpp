// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Paths of the files the game keeps in its working folder.
#include "core/DirTrabajo.h"

#include "core/PuzzGbl.h"

std::string EnDirTrabajo(const std::string& nombre) {
  std::string dir = G.Entorno.DirTrabajo;
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir + nombre;
}

bool MismaCarpeta(std::string a, std::string b) {
  while (a.size() > 1 && a.back() == '/') a.pop_back();
  while (b.size() > 1 && b.back() == '/') b.pop_back();
  return a == b;
}
