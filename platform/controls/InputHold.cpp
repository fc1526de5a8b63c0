// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Holding input during an animation: an application-wide filter keeps a copy of each input event
// and stops it; the copies are sent again, in their order, when the game next lets events run.
#include "platform/controls/InputHold.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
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

bool IsInput(QEvent::Type t) {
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

struct HeldEvent {
  QPointer<QObject> receiver;
  std::function<std::unique_ptr<QEvent>()> make;
};

// The event as it will be sent again. A pointer event's points are shared with the device's later
// events, which move them: those events are built afresh from their values.
std::function<std::unique_ptr<QEvent>()> Replayable(const QEvent& e) {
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
  return [copy = std::shared_ptr<QEvent>(e.clone())] { return std::unique_ptr<QEvent>(copy->clone()); };
}

std::deque<HeldEvent>& HeldEvents() {
  static std::deque<HeldEvent> r;
  return r;
}

class Holder : public QObject {
 public:
  bool eventFilter(QObject* receiver, QEvent* e) override {
    if (!IsInput(e->type())) return false;
    HeldEvents().push_back({receiver, Replayable(*e)});
    return true;
  }
};

bool holding = false;
bool handOverPosted = false;

// Held input never waits for a DoEvents that may not come (an animation that ends without one, a
// close request held in its last frame): the event loop hands it over too, once nothing holds it.
void PostHandOver(QCoreApplication* app) {
  if (handOverPosted || HeldEvents().empty()) return;
  handOverPosted = true;
  QMetaObject::invokeMethod(
      app,
      [] {
        handOverPosted = false;
        // Inside the next look for input it is posted again when that look ends.
        if (!holding) DeliverHeldInput();
      },
      Qt::QueuedConnection);
}

}  // namespace

bool InputWaiting() {
  if (QCoreApplication* app = QCoreApplication::instance()) {
    Holder holder;
    app->installEventFilter(&holder);
    holding = true;
    // Not the socket notifiers: an ending asked by a signal waits for the game's own event round.
    QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
    holding = false;
    app->removeEventFilter(&holder);
    PostHandOver(app);
  }
  return !HeldEvents().empty();
}

void DeliverHeldInput() {
  // One at a time from the front: a handler that lets events run takes the next one itself.
  while (!HeldEvents().empty()) {
    HeldEvent r = std::move(HeldEvents().front());
    HeldEvents().pop_front();
    if (!r.receiver) continue;
    const std::unique_ptr<QEvent> e = r.make();
    QCoreApplication::sendEvent(r.receiver, e.get());
  }
}

}  // namespace vx
