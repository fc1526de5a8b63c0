// The working folder: the program's own, or a copy of it where a read-only medium cannot be written.
#pragma once
#include <string>

// Takes the working folder for this game, held until the process ends: false (after a notice) when
// another game runs on it. Then removes the half-written files that a killed game left there.
bool TomaCarpetaTrabajo();
std::string TextoCarpetaEnUso(const std::string& carpeta);
void CompruebaSiCD();
std::string ObtieneDirWindows();
