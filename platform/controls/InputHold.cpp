// Holding input during an animation: an application-wide filter keeps a copy of each input event
// and stops it; the copies are sent again, in their order, when the game next lets events run.
#include "platform/controls/InputHold.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QPointer>
#include <QPointingDevice>
#include <QWheelEvent>
#include <deque>
#include <functional>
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
  std::function<std::unique_ptr<QEvent>()> evento;
};

// The event as it will be sent again. A pointer event's points are shared with the device's later
// events, which move them: those events are built afresh from their values.
std::function<std::unique_ptr<QEvent>()> Copia(const QEvent& e) {
  if (const auto* m = dynamic_cast<const QMouseEvent*>(&e)) {
    return [t = m->type(), dev = QPointer<const QPointingDevice>(m->pointingDevice()), pos = m->position(),
            scene = m->scenePosition(), global = m->globalPosition(), b = m->button(), bs = m->buttons(),
            mods = m->modifiers()] {
      return std::unique_ptr<QEvent>(dev ? new QMouseEvent(t, pos, scene, global, b, bs, mods, dev.data())
                                         : new QMouseEvent(t, pos, scene, global, b, bs, mods));
    };
  }
  if (const auto* w = dynamic_cast<const QWheelEvent*>(&e)) {
    return [dev = QPointer<const QPointingDevice>(w->pointingDevice()), pos = w->position(),
            global = w->globalPosition(), pixel = w->pixelDelta(), angle = w->angleDelta(), bs = w->buttons(),
            mods = w->modifiers(), phase = w->phase(), inverted = w->inverted(), source = w->source()] {
      return std::unique_ptr<QEvent>(
          new QWheelEvent(pos, global, pixel, angle, bs, mods, phase, inverted, source, dev.data()));
    };
  }
  return [copia = std::shared_ptr<QEvent>(e.clone())] { return std::unique_ptr<QEvent>(copia->clone()); };
}

std::deque<Retenido>& Retenidos() {
  static std::deque<Retenido> r;
  return r;
}

class Retenedor : public QObject {
 public:
  bool eventFilter(QObject* receptor, QEvent* e) override {
    if (!EsEntrada(e->type())) return false;
    Retenidos().push_back({receptor, Copia(*e)});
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
    if (!r.receptor) continue;
    const std::unique_ptr<QEvent> e = r.evento();
    QCoreApplication::sendEvent(r.receptor, e.get());
  }
}

}  // namespace vx
