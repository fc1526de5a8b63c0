// The history file VOLDRIX.HIS of completed games.
#pragma once
#include <string>
#include <string_view>

struct DatosHistorico;

void LeeHistorico();
void GrabaHistorico();

// The two halves of the file's reading and writing, also used alone by the fuzz target.
// Reads the records of the file's bytes into Historico and NroHistoricos; returns how many lines
// were left out (damaged, or beyond the record cap). Shows nothing.
int LeeTextoHistorico(std::string_view bytes);
// Appends one record as its line to the file at `ruta`; an error number of the file layer (0 = done).
int AnadeRegistroHistorico(const std::string& ruta, const DatosHistorico& h);
