// The message dialog `mensajes`: every notice and question of the game.
#pragma once
#include <string>

#include "core/PuzzGbl.h"

inline Integer LineasMensaje = 0;
inline Integer BotonesMensaje = 0;
inline bool RespuestaMensaje = false;

// Shows the dialog modally; returns when it has closed. Questions read RespuestaMensaje afterwards.
void MuestraMensaje(const std::string& Titulo, const std::string& Texto, Integer Lineas, Integer Botones);
