// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// TocaSonido: plays one of the twelve sound effects carried in the program.
#include <utility>

#include "platform/controls/Controls.h"
#include "platform/media/Resources.h"
#include "platform/media/Sound.h"
#include "support/Preferencias.h"
#include "support/PuzzBas.h"

void TocaSonido(Integer id) {
  if (!PreferenciasActuales().Sonido) return;
  std::vector<std::uint8_t> onda = vx::LoadSoundResource(id);
  if (!onda.empty()) {
    // The player keeps its own copy of the samples, and starting a sound cuts off the previous one.
    DatosSonido = std::move(onda);
    vx::PlayWave(DatosSonido);
  }
  vx::DoEvents();
}
