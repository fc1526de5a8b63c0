// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Support module PuzzBas: sound effects, hand pointers and speed-dependent pacing.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/Tipos.h"

namespace vx {
class PictureBox;
class Control;
}  // namespace vx

inline std::vector<std::uint8_t> DatosSonido;  // the wave of the sound most recently started

void TocaSonido(Integer id);
void PonCursor(vx::PictureBox& control, const std::string& name);
void PonCursor(vx::Control& control, const std::string& name);  // buttons, lists, labels
void Espera(double h);                                          // hundredths of a second at speed 0
void RetardoVelocidad(double u);                                // pause of u units scaled by the game speed
// Real time of one RetardoVelocidad unit at speed 50 in a game of up to 64 pieces: a 64-piece
// shuffle (640 units) takes 1.5 s.
inline constexpr double kSegundosPorUnidad = 1.5 / 640;
// The unit of the game in play: kSegundosPorUnidad × min(1, 64 / NroPiezas), so that at speed 50
// no shuffle lasts more than 1.5 s however many pieces it deals.
double SegundosPorUnidad();
// The length of an animation that lasts `segundos` at speed 50, in the proportions of
// RetardoVelocidad: twice as long at speed 0, nothing at speed 100.
double DuracionVelocidad(double segundos);
// Blocks without processing events until the monotonic clock reads `instante`, the drawing shown
// first: an animation's frames keep their times however long each took to draw.
void EsperaHasta(double instante);

// Test seam: replaces the sleep of the pauses (an empty function restores the real one).
void SetSleepForTesting(std::function<void(double seconds)> sleep);
