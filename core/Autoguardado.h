// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Autosave: after a change that matters (a drop, a command, a settings change) the session file is
// written once the game has been quiet for a few seconds, never during a drag, an animation or a modal
// window, and at most once per 30 seconds, so a crash or a power cut loses little.
#pragma once
#include <QTimer>
#include <functional>

class Autoguardado {
 public:
  static constexpr int kQuietoMs = 3000;
  static constexpr double kEntreEscriturasS = 30.0;

  // The writer is handed the answer to give once the file is on the disk (its error number, 0 =
  // done), on the game's thread, at once or later.
  using Escritor = std::function<void(std::function<void(int error)> hecho)>;

  // `reloj` reads seconds, `escribe` writes the session file, `ocupado` tells a drag, an animation
  // or an open modal window.
  Autoguardado(std::function<double()> reloj, Escritor escribe, std::function<bool()> ocupado);

  void anotaCambio();    // the game now differs from the session file: wait for quiet, then write
  void escritoAparte();  // the session file was just written by other means (the exit)
  void vence();          // the quiet period is over: write now, or set the timer for later

  // A change is not yet written, nor handed to the writer.
  bool pendiente() const { return pendiente_; }
  int esperaMs() const { return timer_.isActive() ? timer_.interval() : -1; }  // -1: no timer set

 private:
  void escrito(unsigned entrega, int error);

  std::function<double()> reloj_;
  Escritor escribe_;
  std::function<bool()> ocupado_;
  QTimer timer_;
  bool pendiente_ = false;
  bool haEscrito_ = false;
  double ultima_ = 0;
  unsigned entrega_ = 0;  // counts the writes begun, so a late answer knows whether it is the last
};

// The game's own, on the monotonic clock, writing with the session writer; created on first use.
Autoguardado& AutoguardadoJuego();
// A piece is dragged or dropping, or an animation runs.
bool JuegoEnMovimiento();
// That, or a modal window, or a handler letting events run: no moment to save, nor to open anything.
bool JuegoOcupado();
// Shorthand for the callers: AutoguardadoJuego().anotaCambio().
void AnotaCambio();
