// The history file VOLDRIX.HIS of completed games.
#pragma once

void LeeHistorico();
void GrabaHistorico();
