// MuestraAbrirFic: a fresh modal settings dialog for every opening.
#include "settings/AbrirFic.h"

#include <QTimer>

#include "settings/FormAbrirFic.h"

namespace {
AbrirFic* gAbierto = nullptr;  // the dialog whose modal loop runs
}  // namespace

void DescartaAjustesAbiertos() {
  if (gAbierto) gAbierto->DevuelveCopia();
}

void MuestraAbrirFic(Volderix& v) {
  if (SustitutoAbrirFic) {
    SustitutoAbrirFic(v);
    return;
  }
  AbrirFic dialogo(v);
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
  dialogo.showModal();
  gAbierto = nullptr;
}
