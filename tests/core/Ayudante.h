// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs this test program again in a helper mode, as an unprivileged user when the tests run as root
// (root ignores folder permissions, so a read-only folder can only be shown to another user).
#pragma once
#include <string>
#include <vector>

struct ResultadoAyudante {
  int codigo = -1;
  std::string salida;
};

// True when the helper can run where permissions hold (not root, or root with setpriv).
bool AyudantePosible();
ResultadoAyudante EjecutaAyudante(const std::vector<std::string>& argumentos);
// Gives a folder (and what it holds) to the user the helper runs as, so that it can write there.
void CedeAlAyudante(const std::string& carpeta);
// Makes a folder readable but not writable for the helper.
void SoloLectura(const std::string& carpeta);
void Escribible(const std::string& carpeta);

// Called by main: runs a helper mode when the arguments ask for one. Returns -1 otherwise.
int AtiendeAyudante(int argc, char** argv);
