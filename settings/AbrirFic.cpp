// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// MuestraAbrirFic: a fresh modal settings dialog for every opening.
#include "settings/AbrirFic.h"

#include <QTimer>
#include <utility>

#include "platform/controls/Application.h"
#include "settings/FormAbrirFic.h"

namespace {
AbrirFic* gAbierto = nullptr;  // the dialog whose modal loop runs
}  // namespace

void DescartaAjustesAbiertos() {
  if (gAbierto) gAbierto->DevuelveCopia();
}

bool AbrirFicAbierto() { return gAbierto && gAbierto->isModalOpen(); }

bool EntregaImagenAbrirFic(const std::string& ruta) {
  if (!AbrirFicAbierto() || !gAbierto->Libre()) return false;
  if (ImagenUtilizable(ruta)) gAbierto->EligeImagen(ruta);
  return true;
}

void MuestraAbrirFic(Volderix& v) {
  const std::string pedida = std::exchange(ImagenParaAbrirFic, {});
  if (SustitutoAbrirFic) {
    SustitutoAbrirFic(v);
    return;
  }
  AbrirFic dialogo(v);
  dialogo.ImagenPedida = pedida;
  if (AlMostrarAbrirFic) {
    // Building the dialog may show notices, whose loops run timers before the dialog is on the screen.
    auto* espera = new QTimer(&dialogo);
    QObject::connect(espera, &QTimer::timeout, &dialogo, [&dialogo, espera] {
      if (!dialogo.isVisible() || !dialogo.isModalOpen()) return;
      espera->stop();
      if (AlMostrarAbrirFic) AlMostrarAbrirFic(dialogo);
    });
    espera->start(0);
  }
  gAbierto = &dialogo;
  dialogo.ProfundidadAbierta = vx::EventDepth();
  dialogo.showModal();
  gAbierto = nullptr;
}
