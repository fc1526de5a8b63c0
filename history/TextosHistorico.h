// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The notices about the history file.
#pragma once
#include <string>

#include "core/PuzzGbl.h"

// The text and line count of the notice for an error met while reading VOLDRIX.HIS.
std::string TextoErrorHistorico(int error);
Integer LineasErrorHistorico(int error);
// The notice when a solved puzzle could not be added to VOLDRIX.HIS.
std::string TextoErrorGrabacionHistorico(int error);
// The one notice for the lines of VOLDRIX.HIS that could not be read and were left out.
std::string TextoLineasFueraHistorico(int lineas);
// The notice of the first solve that a full history cannot record.
std::string TextoHistoricoLleno(int registros);
