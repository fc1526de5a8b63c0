// The session file VOLDRIX.INI: settings, button placement, the game in progress, every piece.
#pragma once
#include <string>

class Volderix;

void GrabaFicheroIni();  // writes the session file; a failure is told in a notice
int EscribeFicheroIni();  // the same write without the notice: the error number, 0 when done
void CargaFicheroIni(Volderix& v);

// The notice text for an error number of the file layer met while opening the session file.
std::string TextoErrorIni(int error);
