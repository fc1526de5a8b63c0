// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// MuestraCareta: the title screen shown while the game starts.
#include "splash/Careta.h"

#include "splash/FormCareta.h"

void MuestraCareta() {
  Careta careta;
  careta.showModal();
}
