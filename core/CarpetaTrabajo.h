// The working folder: the program's own, or a copy of it where a read-only medium cannot be written.
#pragma once
#include <string>

// Takes the working folder for this game, held until the process ends: false when another game runs
// on it; the player is told (on standard error too), and that game is asked to come to the front
// with `imagen`, the picture this start was given (empty for none). Once the folder is taken,
// removes the half-written files that a killed game left there.
bool TomaCarpetaTrabajo(const std::string& imagen = {});
std::string TextoCarpetaEnUso(const std::string& carpeta);
void CompruebaSiCD();
std::string ObtieneDirWindows();
