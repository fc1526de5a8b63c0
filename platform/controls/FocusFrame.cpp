// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The focus frame: a ring of solid colour, over the window's other children, that lets the mouse through.
#include "platform/controls/FocusFrame.h"

#include <QEvent>
#include <QPainter>
#include <QVariant>

#include "platform/controls/EventMapping.h"

namespace vx {

namespace {
// A child widget of the window paints itself in one colour, and its mask leaves only a ring of
// that around what it frames. follow() picks a widget and surround() a box, one replacing the
// other, and both end in place(), which sets geometry and mask. An event filter on the followed
// widget runs place() again when that widget moves, resizes, shows or hides.
constexpr char kColourProperty[] = "vxFocusColour";
}  // namespace

void SetFocusColour(QWidget& w, Color c) { w.setProperty(kColourProperty, static_cast<qulonglong>(c)); }

FocusFrame::FocusFrame(QWidget& window, Color colour, int gap)
    : QWidget(&window), colour_(colour), gap_(gap) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

// Looked up at each paint. The property is tested for presence, not value, so a control may ask
// for colour 0.
Color FocusFrame::colour() const {
  if (box_) return boxColour_;
  const QVariant own = target_ ? target_->property(kColourProperty) : QVariant();
  return own.isValid() ? static_cast<Color>(own.toULongLong()) : colour_;
}

void FocusFrame::follow(QWidget* target) {
  box_.reset();
  if (target == target_) {
    place();
    return;
  }
  if (target_) target_->removeEventFilter(this);
  target_ = target;
  if (target_) target_->installEventFilter(this);
  place();
}

void FocusFrame::surround(const Rect& box, Color colour) {
  // Must come first: it clears box_ as well as dropping the old target and its filter.
  follow(nullptr);
  boxColour_ = colour;
  box_ = QRect(box.left, box.top, box.width(), box.height());
  place();
}

bool FocusFrame::eventFilter(QObject* watched, QEvent* e) {
  if (watched == target_) {
    switch (e->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide:
        place();
        break;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, e);
}

void FocusFrame::place() {
  QWidget* parent = parentWidget();
  const bool onTarget = target_ && parent && target_->isVisibleTo(parent);
  if (!onTarget && !box_) {
    hide();
    return;
  }
  // With a gap of 3, out is 5: a 40 × 20 target at (10, 10) gets a 50 × 30 frame at (5, 5).
  const int out = gap_ + kWidth;
  const QRect framed = box_ ? *box_ : QRect(target_->mapTo(parent, QPoint(0, 0)), target_->size());
  const QRect around = framed.adjusted(-out, -out, out, out);
  setGeometry(around);
  // rect() has the new size only after setGeometry().
  const QRect inside = rect().adjusted(kWidth, kWidth, -kWidth, -kWidth);
  setMask(QRegion(rect()) - QRegion(inside));
  show();
  raise();
  // The colour may have changed while the geometry stayed the same.
  update();
}

void FocusFrame::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), ToQColor(colour()));
}

}  // namespace vx
