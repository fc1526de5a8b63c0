// Start-up of the game window and the choice of the working folder.
#pragma once
#include <string>

class Volderix;

// False when another game holds the working folder: the player has been told, and the program
// ends without writing anything. A step that fails with no notice of its own throws FalloArranque.
bool Form_Load(Volderix& v);
// Takes the working folder for this game, held until the process ends: false (after a notice) when
// another game runs on it. Then removes the half-written files that a killed game left there.
bool TomaCarpetaTrabajo();
std::string TextoCarpetaEnUso(const std::string& carpeta);
void CompruebaSiCD();
std::string ObtieneDirWindows();
