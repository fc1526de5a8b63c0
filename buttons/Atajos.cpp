// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The commands' keys, each a Ctrl and a letter of its name that no desktop convention gives another
// meaning in a game window; Ctrl+Q leaves as in every desktop program.
#include "buttons/Atajos.h"

#include "buttons/Comandos.h"
#include "core/NumerosComando.h"
#include "core/PuzzGbl.h"
#include "core/Volderix.h"
#include "platform/controls/Events.h"
#include "play/Teclado.h"
#include "play/Vista.h"

namespace {

// The letter of each command, 1..11.
constexpr char kLetra[12] = {0, 'A', 'P', 'M', 'B', 'O', 'L', 'D', 'T', 'R', 'H', 'Q'};

int ComandoDe(int tecla, int shift) {
  if ((shift & (vx::kCtrl | vx::kAlt | vx::kShift)) != vx::kCtrl) return 0;
  for (int c = 1; c <= kNroComandos; ++c)
    if (kLetra[c] == tecla) return c;
  return 0;
}

}  // namespace

std::string TextoAtajo(int c) {
  if (c < 1 || c > kNroComandos) return {};
  return std::string("Ctrl+") + kLetra[c];
}

void Volderix_KeyDown(Volderix& v, int tecla, int shift) {
  if (const int c = ComandoDe(tecla, shift); c > 0) {
    // While the pointer drags a piece the board is its; the keys' own piece is dropped first.
    if (!G.Arrastre.Arrastrando || G.Arrastre.PorTeclado) Pic_BotonSiempre_MouseDown(v, c);
    return;
  }
  if (!Tablero_KeyDown(v, tecla, shift)) Vista_KeyDown(v, tecla, shift);
}
