// Holding input during an animation: an application-wide filter keeps a copy of each input event
// and stops it; the copies are sent again, in their order, when the game next lets events run.
#include "platform/controls/InputHold.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <deque>
#include <memory>
#include <utility>

namespace vx {
namespace {

bool EsEntrada(QEvent::Type t) {
  switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Close:
      return true;
    default:
      return false;
  }
}

struct Retenido {
  QPointer<QObject> receptor;
  std::unique_ptr<QEvent> evento;
};

std::deque<Retenido>& Retenidos() {
  static std::deque<Retenido> r;
  return r;
}

class Retenedor : public QObject {
 public:
  bool eventFilter(QObject* receptor, QEvent* e) override {
    if (!EsEntrada(e->type())) return false;
    Retenidos().push_back({receptor, std::unique_ptr<QEvent>(e->clone())});
    return true;
  }
};

}  // namespace

bool InputWaiting() {
  if (QCoreApplication* app = QCoreApplication::instance()) {
    Retenedor retenedor;
    app->installEventFilter(&retenedor);
    // Not the socket notifiers: an ending asked by a signal waits for the game's own event round.
    QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
    app->removeEventFilter(&retenedor);
  }
  return !Retenidos().empty();
}

void DeliverHeldInput() {
  // One at a time from the front: a handler that lets events run takes the next one itself.
  while (!Retenidos().empty()) {
    Retenido r = std::move(Retenidos().front());
    Retenidos().pop_front();
    if (r.receptor) QCoreApplication::sendEvent(r.receptor, r.evento.get());
  }
}

}  // namespace vx
