// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The word between two starts of the game on one working folder: the second start, which cannot
// play there, asks the running game to come to the front and hands it the picture it was given.
// Only the same user's game on the same folder hears it (see platform/services/LocalChannel.h), and
// what comes is only data: at most one absolute picture name, taken as any other picture name is.
#pragma once
#include <functional>
#include <optional>
#include <string>

class QObject;

struct PeticionPartida {
  std::string imagen;  // the picture to open, absolute; empty for none
  std::string
      ficha;  // the desktop's activation token of the second start (XDG_ACTIVATION_TOKEN); may be empty
};

// The channel of the game on working folder `carpeta`; empty when this user has no private folder for it.
std::string CanalCarpeta(const std::string& carpeta);

// The record of a request, and the request a record holds: nothing when the record is not one of
// ours, or its picture name is not absolute or too long, or the token is not printable.
std::string EscribePeticion(const PeticionPartida& p);
std::optional<PeticionPartida> LeePeticion(const std::string& registro);

// The running game hears requests on its folder's channel while `duenio` (the game window) lives;
// each is handed to `llega` on the game's thread. False when it cannot listen (the game plays on without the
// channel). An empty folder or no `llega` stops listening.
bool EscuchaOtrasPartidas(const std::string& carpeta, QObject& duenio,
                          std::function<void(const PeticionPartida&)> llega);
// The second start: false when no game listens on that folder's channel.
bool PideAPartidaEnCurso(const std::string& carpeta, const PeticionPartida& p);
