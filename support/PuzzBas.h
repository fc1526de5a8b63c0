// Support module PuzzBas: sound effects, hand pointers and speed-dependent pacing.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/PuzzGbl.h"

namespace vx {
class PictureBox;
}

inline std::vector<std::uint8_t> DatosSonido;  // the wave of the sound most recently started

void TocaSonido(Integer id);
void PonCursor(vx::PictureBox& control, const std::string& name);
void Espera(double h);             // hundredths of a second at speed 0
void RetardoVelocidad(double u);   // calibrated busy delay
void CalibraVelocidad();           // fills G.CiclosPorSegundo, one second long
