// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// ReiniciaEstado: G and the state beside it, all at once.
#include "core/Reinicio.h"

#include "core/PuzzGbl.h"
#include "core/SesionEnCurso.h"
#include "dialogs/Mensajes.h"
#include "support/PuzzBas.h"

void ReiniciaEstado() {
  G = EstadoJuego{};
  DatosSonido = {};
  RespuestaMensaje = false;
  SesionEnCurso = false;
}
