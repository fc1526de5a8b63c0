// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Keyboard focus and the F1 key: the help topic of the focused part of the window.
#include <QApplication>
#include <QKeyEvent>
#include <QVariant>
#include <QWidget>

#include "platform/controls/Controls.h"

namespace vx {

namespace {
constexpr char kTopicProperty[] = "vxHelpTopic";

// Sees F1 before any widget does, wherever the focus is.
class HelpKeyFilter : public QObject {
 public:
  std::function<void(int)> handler;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::KeyPress || !handler) return false;
    auto* key = static_cast<QKeyEvent*>(e);
    if (key->key() != Qt::Key_F1 || !watched->isWidgetType()) return false;
    QWidget* focus = QApplication::focusWidget();
    if (!focus) focus = qobject_cast<QWidget*>(watched);
    // A popup dialog has the keys while the focus may still be the game window's.
    if (QWidget* popup = QApplication::activePopupWidget(); popup && (!focus || focus->window() != popup))
      focus = popup->focusWidget() ? popup->focusWidget() : popup;
    const std::function<void(int)> call = handler;  // the handler may replace itself
    call(HelpTopicFor(focus));
    FlushDrawing();
    return true;
  }
};

HelpKeyFilter* Filter() {
  static HelpKeyFilter* filter = [] {
    auto* f = new HelpKeyFilter;
    f->setParent(qApp);
    qApp->installEventFilter(f);
    return f;
  }();
  return filter;
}
}  // namespace

void SetHelpTopic(QWidget& w, int topic) { w.setProperty(kTopicProperty, topic); }

int HelpTopic(const QWidget& w) { return w.property(kTopicProperty).toInt(); }

int HelpTopicFor(const QWidget* w) {
  for (; w; w = w->parentWidget()) {
    const int topic = HelpTopic(*w);
    if (topic) return topic;
  }
  return 0;
}

void SetHelpHandler(std::function<void(int topic)> handler) { Filter()->handler = std::move(handler); }

void RequestHelpTopic(int topic) {
  const std::function<void(int)> call = Filter()->handler;
  if (call) call(topic);
  FlushDrawing();
}

void SetFocusTo(QWidget& w) {
  QWidget* window = w.window();
  if (window) {
    window->raise();
    window->activateWindow();
  }
  w.setFocus(Qt::OtherFocusReason);
}

}  // namespace vx
