// Start-up of the game window and the choice of the working folder.
#pragma once
#include <string>

class Volderix;

void Form_Load(Volderix& v);
void CompruebaSiCD();
std::string ObtieneDirWindows();
