// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The message dialog `mensajes`: every notice and question of the game.
#pragma once
#include <string>

#include "dialogs/EstadoMensaje.h"
#include "support/Tipos.h"

// Shows the dialog modally; returns when it has closed. Questions read RespuestaMensaje afterwards.
void MuestraMensaje(const std::string& Titulo, const std::string& Texto, Integer Lineas, Integer Botones);
