// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Leaving the game safely. The close button asks the exit question; termination signals and the end
// of the desktop session save the game and end at once. A signal only writes a byte into a socket;
// the event loop reads it, so the session file is never written in the middle of a drawing step.
#include "buttons/Salida.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QWidget>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <utility>

#include "core/FicheroIni.h"
#include "core/Volderix.h"
#include "history/PartidaCompletada.h"
#include "settings/AbrirFic.h"

namespace {

int gSocket[2] = {-1, -1};  // the handler writes into [0], the notifier reads [1]
bool gSaliendo = false;     // the window is being closed by the game itself
bool gFinSesion = false;    // the desktop session is ending: its quit closes without a question
std::function<void(int)> gFin;

extern "C" void AlRecibirSenal(int senal) {
  const int guardado = errno;
  const unsigned char byte = static_cast<unsigned char>(senal);
  // A full socket already holds a request to end; one more is not needed.
  [[maybe_unused]] const ssize_t n = ::write(gSocket[0], &byte, 1);
  errno = guardado;
}

void FinProceso(int status) {
  if (gFin) {
    gFin(status);
    return;
  }
  std::fflush(nullptr);
  // Nothing is left to do: the session file is on the disk. Windows and loops still open (a
  // modal dialog, an animation) must not run any further game code.
  ::_exit(status);
}

// An ending without the question saves the game as it stands. Nobody may be there to read a notice:
// a failed write keeps the last session file.
void GuardaSinPreguntar() {
  if (!SesionEnCurso) return;
  DescartaAjustesAbiertos();
  GrabaPartidaCompletada(false);
  EscribeFicheroIni();
}

}  // namespace

void SetFinProcesoForTesting(std::function<void(int status)> fin) { gFin = std::move(fin); }

void TerminaPrograma(Volderix& v) {
  gSaliendo = true;
  v.closeForm();
  for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
  QCoreApplication::exit(0);
}

void TerminaSinPreguntar() {
  GuardaSinPreguntar();
  FinProceso(0);
}

namespace {

// The window system's close request and Alt+F4 (which reaches the game itself where no window
// manager takes it) are the exit command; the close that ends a desktop session saves without one.
class GuardaCierre : public QObject {
 public:
  GuardaCierre(Volderix& v, std::function<void()> salir) : QObject(&v), v_(v), salir_(std::move(salir)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Close && watched == &v_) {
      if (!Permite()) {
        e->ignore();
        return true;
      }
      return false;
    }
    if (e->type() == QEvent::KeyPress && watched->isWidgetType()) {
      auto* tecla = static_cast<QKeyEvent*>(e);
      const bool altF4 = tecla->key() == Qt::Key_F4 && (tecla->modifiers() & Qt::AltModifier);
      if (altF4 && static_cast<QWidget*>(watched)->window() == &v_ && !QApplication::activeModalWidget()) {
        if (Permite()) v_.close();
        return true;
      }
    }
    return false;
  }

 private:
  bool Permite() {
    if (gSaliendo) return true;
    if (gFinSesion) {
      gSaliendo = true;
      return true;
    }
    salir_();
    return gSaliendo;
  }
  Volderix& v_;
  std::function<void()> salir_;  // the exit command
};

}  // namespace

void FinDeSesion() {
  GuardaSinPreguntar();
  gFinSesion = true;
}

void PreparaSalidaSegura(Volderix& v, std::function<void()> salir) {
  gSaliendo = false;
  gFinSesion = false;
  qApp->installEventFilter(new GuardaCierre(v, std::move(salir)));

  QObject::connect(qApp, &QGuiApplication::commitDataRequest, &v, [](QSessionManager&) { FinDeSesion(); });

  if (gSocket[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, gSocket) != 0) {
    gSocket[0] = gSocket[1] = -1;
    return;
  }
  auto* aviso = new QSocketNotifier(gSocket[1], QSocketNotifier::Read, &v);
  QObject::connect(aviso, &QSocketNotifier::activated, &v, [] {
    unsigned char bytes[16];
    while (::read(gSocket[1], bytes, sizeof bytes) > 0) {
    }
    TerminaSinPreguntar();
  });

  struct sigaction accion {};
  accion.sa_handler = AlRecibirSenal;
  sigemptyset(&accion.sa_mask);
  accion.sa_flags = SA_RESTART;
  for (int senal : {SIGTERM, SIGHUP, SIGINT}) sigaction(senal, &accion, nullptr);
}
