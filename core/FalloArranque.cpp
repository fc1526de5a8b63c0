// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up failures that have no notice of their own: what the player is told.
#include "core/FalloArranque.h"

#include <QApplication>
#include <cstdio>
#include <utility>

#include "dialogs/Mensajes.h"
#include "platform/controls/Controls.h"

FalloArranque::FalloArranque(std::string paso, std::string causa)
    : std::runtime_error(paso + ": " + causa), paso_(std::move(paso)), causa_(std::move(causa)) {}

std::string TextoFalloArranque(const FalloArranque& fallo) {
  return "Volderix no ha podido arrancar: ha fallado el paso \"" + fallo.paso() + "\" (" + fallo.causa() +
         "). El programa se cierra sin guardar nada; la última sesión y el histórico quedan como estaban.";
}

int AvisaFalloArranque(const FalloArranque& fallo) {
  const std::string texto = TextoFalloArranque(fallo);
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
    try {
      vx::SetScreenPointer(vx::kPointerDefault);
      MuestraMensaje("Error al arrancar Volderix", texto, 4, 1);
      return 1;
    } catch (const std::exception&) {
      // Out of memory even for the dialog: standard error still says it.
    }
  }
  std::fprintf(stderr, "voldrix: %s\n", texto.c_str());
  return 1;
}
