// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Autosave of the session file; see Autoguardado.h.
#include "core/Autoguardado.h"

#include <QApplication>
#include <cmath>
#include <utility>

#include "core/FicheroIni.h"
#include "core/PuzzGbl.h"
#include "platform/controls/Application.h"
#include "platform/services/Clock.h"

Autoguardado::Autoguardado(std::function<double()> reloj, Escritor escribe, std::function<bool()> ocupado)
    : reloj_(std::move(reloj)), escribe_(std::move(escribe)), ocupado_(std::move(ocupado)) {
  timer_.setSingleShot(true);
  QObject::connect(&timer_, &QTimer::timeout, [this] { vence(); });
}

void Autoguardado::anotaCambio() {
  pendiente_ = true;
  timer_.start(kQuietoMs);
}

void Autoguardado::escritoAparte() {
  pendiente_ = false;
  haEscrito_ = true;
  ultima_ = reloj_();
  ++entrega_;
  timer_.stop();
}

void Autoguardado::vence() {
  if (!pendiente_) return;
  if (ocupado_()) {
    timer_.start(kQuietoMs);
    return;
  }
  const double ahora = reloj_();
  const double falta = haEscrito_ ? ultima_ + kEntreEscriturasS - ahora : 0;
  if (falta > 0) {
    timer_.start(static_cast<int>(std::ceil(falta * 1000)));
    return;
  }
  haEscrito_ = true;
  ultima_ = ahora;
  pendiente_ = false;
  timer_.stop();  // a timer set from here on belongs to a later change
  const unsigned entrega = ++entrega_;
  escribe_([this, entrega](int error) { escrito(entrega, error); });
}

void Autoguardado::escrito(unsigned entrega, int error) {
  // A failed write is tried again after the same interval; the notice is for the exit's write only.
  // When a later write has begun since, its own answer decides.
  if (error == 0 || entrega != entrega_) return;
  pendiente_ = true;
  if (!timer_.isActive()) timer_.start(static_cast<int>(kEntreEscriturasS * 1000));
}

bool JuegoEnMovimiento() {
  return G.Arrastre.Arrastrando || G.Arrastre.Soltando || G.Tablero.ModoOrdenar || G.Tablero.ModoResolver;
}

// Inside a handler that lets events run (a sound, an animation step) the game is mid-way: not a
// moment to save. So only the event loop's own dispatch, with no window open over the game, is quiet.
bool JuegoOcupado() {
  return JuegoEnMovimiento() || QApplication::activeModalWidget() || vx::EventDepth() > 1;
}

Autoguardado& AutoguardadoJuego() {
  static Autoguardado a([] { return vx::MonotonicSeconds(); },
                        [](std::function<void(int)> hecho) { EscribeFicheroIniAparte(std::move(hecho)); },
                        JuegoOcupado);
  return a;
}

void AnotaCambio() { AutoguardadoJuego().anotaCambio(); }
