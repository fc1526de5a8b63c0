// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// MuestraMensaje: every notice and question of the game, through a fresh modal `mensajes`.
#include "dialogs/Mensajes.h"

#include "dialogs/FormMensajes.h"

void MuestraMensaje(const std::string& Titulo, const std::string& Texto, Integer Lineas, Integer Botones) {
  // A new form for every call, so that nothing of an earlier one survives but the answer.
  Mensajes mensajes(Titulo, Texto, Lineas, Botones);
  mensajes.showModal();
}
