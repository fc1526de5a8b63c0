// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The working folder: the program's own, or a copy of it where a read-only medium cannot be written.
#pragma once
#include <string>

// Takes the working folder for this game, held until the process ends: false when another game runs
// on it (the player is told, on standard error too, and that game is asked to come to the front with
// `imagen`, the picture this start was given, empty for none), or when the system cannot lock it
// (after a notice). Then removes the half-written files that a killed game left there, makes the copy
// of the program's files whole, and tells the player when the game plays from the copy folder for a
// reason other than a read-only or installed program.
bool TomaCarpetaTrabajo(const std::string& imagen = {});
std::string TextoCarpetaEnUso(const std::string& carpeta);
std::string TextoCerrojoImposible(const std::string& carpeta, const std::string& causa);
std::string TextoCarpetaCambiada(const std::string& programa, const std::string& carpeta, int error);
std::string TextoCopiaIncompleta(const std::string& carpeta, const std::string& ficheros, int error);
// Decides the working folder: the program's own, else the copy folder (the copy is made by
// TomaCarpetaTrabajo, once the folder is this game's).
void CompruebaSiCD();
std::string ObtieneDirWindows();
