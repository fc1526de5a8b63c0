// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's help file VOLDRIX.HLP of the program folder: its contents page, and the topic of the
// focused part of a window on F1.
#pragma once
#include <string>

class Volderix;

inline constexpr int kTemaJuego = 1120;
inline constexpr int kTemaBotones = 1210;
inline constexpr int kTemaPersonalizar = 1230;
inline constexpr int kTemaHistorico = 1250;
inline constexpr int kTemaCrono = 1280;
inline constexpr int kTemaInfo = 1290;

std::string FicheroAyuda();
void MuestraIndiceAyuda();
void MuestraTemaAyuda(int tema);
// Gives the game window's parts their topics and sends F1 to the help.
void PreparaAyudaContexto(Volderix& v);
