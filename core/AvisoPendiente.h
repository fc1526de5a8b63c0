// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A notice that a reader met and hands back with what it read: its caller decides when it is shown.
#pragma once
#include <string>
#include <vector>

struct AvisoPendiente {
  std::string Titulo;
  std::string Texto;
  int Lineas = 1;
};

// Shows each notice in turn with the message dialog, one exit button each.
void MuestraAvisos(const std::vector<AvisoPendiente>& avisos);
