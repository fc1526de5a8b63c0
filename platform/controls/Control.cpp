// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The common ground of the standard controls: placement, tool tip, pointer and pointer moves.
#include "platform/controls/Control.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>

#include "platform/controls/Controls.h"
#include "platform/controls/EventMapping.h"

namespace vx {

Control::Control(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

void Control::setInner(QWidget* inner) {
  inner_ = inner;
  ApplyClassicLook(*inner);
  inner->setGeometry(0, 0, width(), height());
  inner->setMouseTracking(true);
  inner->installEventFilter(this);
  // The keyboard focus given to the control goes to the widget that takes the keys.
  setFocusProxy(inner);
  // Lists receive the pointer in their viewport, not in the list widget itself.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(inner)) {
    area->viewport()->setMouseTracking(true);
    area->viewport()->installEventFilter(this);
  }
}

void Control::moveTo(int left, int top) { move(left, top); }
void Control::setSize(int width, int height) { resize(std::max(0, width), std::max(0, height)); }

void Control::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (inner_) inner_->setGeometry(0, 0, width(), height());
}

void Control::setToolTipText(const std::string& text) {
  setToolTip(ToQt(text));
  if (inner_) inner_->setToolTip(ToQt(text));
}

void Control::setPointer(int kind) { SetWidgetPointer(*this, kind); }
int Control::pointer() const { return WidgetPointer(*this); }
void Control::setCustomPointer(const std::string& cursorName) { SetWidgetCustomPointer(*this, cursorName); }

bool Control::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::MouseMove && MouseMove) {
    auto* me = static_cast<QMouseEvent*>(e);
    const QPoint pos = mapFromGlobal(me->globalPosition().toPoint());
    MouseMove(ButtonsHeld(me->buttons()), ShiftOf(me->modifiers()), pos.x(), pos.y());
    FlushDrawing();
  }
  return QWidget::eventFilter(watched, e);
}

}  // namespace vx
