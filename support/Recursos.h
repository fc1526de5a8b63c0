// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound effects and hand pointers carried in the program, by what they mean.
#pragma once

// Sound ids of TocaSonido.
inline constexpr int kSonidoBoton = 1;     // a command button of either bar is pressed
inline constexpr int kSonidoFlecha = 2;    // each step of a spinner's arrow
inline constexpr int kSonidoSelector = 3;  // a two-state selector is pressed
inline constexpr int kSonidoSalida = 4;    // a button that closes or leaves a window
inline constexpr int kSonidoLevanta = 5;   // a piece is picked up
inline constexpr int kSonidoEnCasa = 6;    // a piece comes to rest on its home place
inline constexpr int kSonidoPagina = 7;    // a page turn or section tab of the history
inline constexpr int kSonidoSinUso = 8;    // carried, but no event plays it
inline constexpr int kSonidoAviso = 9;     // the warning before an image message
inline constexpr int kSonidoDeja = 10;     // a piece comes to rest away from home
inline constexpr int kSonidoClic = 11;     // the chronometer's areas, a new colour or shape
inline constexpr int kSonidoLista = 12;    // a drive, folder, file or piece-count choice
inline constexpr int kNroSonidos = 12;

// Names of the hand pointers of PonCursor.
inline constexpr const char* kManoIndice = "ManoIndice";  // over what reacts to a click
inline constexpr const char* kManoBlanca = "ManoBlanca";  // over what can be dragged
inline constexpr const char* kManoVerde = "ManoVerde";    // over a piece at home
inline constexpr const char* kManoRoja = "ManoRoja";      // over a piece away from home
