// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The eleven commands by number: the order of the buttons and of every array indexed by button.
#pragma once

inline constexpr int kComandoAyuda = 1;
inline constexpr int kComandoPersonalizar = 2;
inline constexpr int kComandoModelo = 3;
inline constexpr int kComandoBarajar = 4;
inline constexpr int kComandoOcultas = 5;
inline constexpr int kComandoColocadas = 6;
inline constexpr int kComandoOrdenar = 7;
inline constexpr int kComandoTutor = 8;
inline constexpr int kComandoResolver = 9;
inline constexpr int kComandoHistorico = 10;
inline constexpr int kComandoSalir = 11;
inline constexpr int kNroComandos = 11;

// The commands that help with the pieces, refused while the finished picture is shown whole.
inline constexpr bool AyudaConPiezas(int c) { return c >= kComandoOcultas && c <= kComandoResolver; }
