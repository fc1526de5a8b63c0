// The session file VOLDRIX.INI: settings, button placement, the game in progress, every piece.
#pragma once

class Volderix;

void GrabaFicheroIni();
void CargaFicheroIni(Volderix& v);
