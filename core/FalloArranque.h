// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A start-up step that fails in a way the game has no notice for (memory runs out, a rule of the code
// is broken) stops start-up: the player is told which step, and the program ends with status 1 before
// anything is saved, so the last session file and the history stay as they were. The failures that
// have their own notice (a missing or damaged file) never throw: their steps tell them and go on.
#pragma once
#include <exception>
#include <new>
#include <stdexcept>
#include <string>

class FalloArranque : public std::runtime_error {
 public:
  FalloArranque(std::string paso, std::string causa);
  const std::string& paso() const { return paso_; }
  const std::string& causa() const { return causa_; }

 private:
  std::string paso_, causa_;
};

// Runs one step of start-up, named for the player ("leer el histórico"); what it throws leaves as a
// FalloArranque of that step. A failure of a step inside it keeps the inner, more precise name.
template <typename F>
decltype(auto) PasoArranque(const char* paso, F&& f) {
  try {
    return f();
  } catch (const FalloArranque&) {
    throw;
  } catch (const std::bad_alloc&) {
    throw FalloArranque(paso, "no queda memoria libre");
  } catch (const std::exception& e) {
    throw FalloArranque(paso, std::string("error interno: ") + e.what());
  } catch (...) {
    throw FalloArranque(paso, "error desconocido");
  }
}

std::string TextoFalloArranque(const FalloArranque& fallo);
// Tells the failure with the message dialog when the application is up, else on standard error;
// returns the exit status, 1.
int AvisaFalloArranque(const FalloArranque& fallo);
