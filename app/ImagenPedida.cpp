// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture asked for from outside: checked, kept until the game is quiet, then opened in the
// settings dialog.
#include "app/ImagenPedida.h"

#include <QPointer>
#include <QTimer>
#include <utility>

#include "buttons/Comandos.h"
#include "core/Autoguardado.h"
#include "core/NumerosComando.h"
#include "core/OtraPartida.h"
#include "core/PuzzGbl.h"
#include "core/SesionEnCurso.h"
#include "core/Volderix.h"
#include "platform/controls/Controls.h"
#include "play/CortaPuzzle.h"
#include "settings/AbrirFic.h"

namespace {

constexpr int kReintentoMs = 250;
std::string gPendiente;  // the picture waiting for a quiet moment

void Atiende(Volderix& v);

void Reintenta(Volderix& v) {
  static QPointer<QTimer> t;  // the game window's; a window made afresh (the tests') gets its own
  if (!t || t->parent() != &v) {
    delete t.data();
    t = new QTimer(&v);
    t->setSingleShot(true);
    t->setInterval(kReintentoMs);
    QObject::connect(t, &QTimer::timeout, &v, [&v] { Atiende(v); });
  }
  if (!t->isActive()) t->start();
}

void Atiende(Volderix& v) {
  if (gPendiente.empty()) return;
  if (AbrirFicAbierto()) {
    const vx::OpenWithoutGrab sinEntrada;
    // Taken before the dialog's notice may let a newer request in, which then stays pending.
    std::string ruta = std::exchange(gPendiente, {});
    if (EntregaImagenAbrirFic(ruta)) return;
    if (gPendiente.empty()) gPendiente = std::move(ruta);
    return Reintenta(v);
  }
  if (!JuegoQuieto(v)) return Reintenta(v);
  const vx::OpenWithoutGrab sinEntrada;  // no press of the player's came with the request
  const std::string ruta = std::exchange(gPendiente, {});
  if (!ImagenUtilizable(ruta)) return;
  ImagenParaAbrirFic = ruta;
  PulsaBoton(v, kComandoPersonalizar);
  ImagenParaAbrirFic.clear();
}

}  // namespace

bool NadaSobreElJuego(const Volderix& v) {
  return SesionEnCurso && !JuegoEnMovimiento() && vx::WindowOnTop() == &v;
}

bool JuegoQuieto(const Volderix& v) { return NadaSobreElJuego(v) && !JuegoOcupado(); }

void PideImagen(Volderix& v, const std::string& ruta) {
  gPendiente = ruta;
  Atiende(v);
}

void AbreImagenAlArrancar(Volderix& v, const std::string& ruta) {
  if (!ImagenUtilizable(ruta)) return;
  ImagenParaAbrirFic = ruta;
  MuestraAbrirFic(v);
  if (G.Tablero.RehacerPuzzle) CortaPuzzle(v);
}

void AceptaImagenesSoltadas(Volderix& v) {
  v.acceptFileDrops([&v] { return NadaSobreElJuego(v); },
                    [&v](const std::string& ruta) { PideImagen(v, ruta); });
}

void AtiendeOtraPartida(Volderix& v, const PeticionPartida& p) {
  if (v.isVisible()) v.bringToFront(p.ficha);
  if (!p.imagen.empty()) PideImagen(v, p.imagen);
}
