// The session file VOLDRIX.INI: settings, button placement, the game in progress, every piece.
#pragma once
#include <string>

class Volderix;

void GrabaFicheroIni();
void CargaFicheroIni(Volderix& v);

// The notice text for an error number of the file layer met while opening the session file.
std::string TextoErrorIni(int error);
