// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The notices of play and their listeners, told in the order they subscribed.
#include "play/Avisos.h"

#include <algorithm>
#include <vector>

namespace {
std::vector<OyenteAvisos>& Oyentes() {
  static std::vector<OyenteAvisos> oyentes;
  return oyentes;
}
}  // namespace

void SuscribeAvisos(OyenteAvisos oyente) {
  std::vector<OyenteAvisos>& oyentes = Oyentes();
  if (oyente && std::find(oyentes.begin(), oyentes.end(), oyente) == oyentes.end()) oyentes.push_back(oyente);
}

void RetiraAvisos(OyenteAvisos oyente) {
  std::vector<OyenteAvisos>& oyentes = Oyentes();
  oyentes.erase(std::remove(oyentes.begin(), oyentes.end(), oyente), oyentes.end());
}

void DaAviso(Volderix& v, const Aviso& aviso) {
  // A copy: a listener may subscribe or withdraw another while it is told.
  const std::vector<OyenteAvisos> oyentes = Oyentes();
  for (OyenteAvisos oyente : oyentes) oyente(v, aviso);
}
