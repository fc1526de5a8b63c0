// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The clipping frame: opaque, so Qt may shift its contents in place.
#include "platform/controls/Viewport.h"

#include <QBackingStore>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>

#include "platform/controls/EventMapping.h"

namespace vx {

namespace {

// A region moved by `by` in the backing store, rectangle by rectangle in an order that reads each
// one before another is written over it.
bool ScrollInStore(QBackingStore& store, const QRegion& area, QPoint by) {
  std::vector<QRect> rects(area.begin(), area.end());
  std::sort(rects.begin(), rects.end(), [by](const QRect& a, const QRect& b) {
    if (a.y() != b.y()) return by.y() > 0 ? a.y() > b.y() : a.y() < b.y();
    return by.x() > 0 ? a.x() > b.x() : a.x() < b.x();
  });
  for (const QRect& r : rects)
    if (!store.scroll(r, by.x(), by.y())) return false;
  return true;
}

// A region of a control painted again, also where its children lie: Qt would take their pixels as
// still right and leave them out.
void UpdateWithChildren(QWidget& w, const QRegion& region) {
  if (region.isEmpty()) return;
  w.update(region);
  for (QObject* o : w.children()) {
    auto* c = qobject_cast<QWidget*>(o);
    if (c && !c->isWindow() && c->isVisible())
      UpdateWithChildren(*c, (region & c->geometry()).translated(-c->pos()));
  }
}

}  // namespace

Viewport::Viewport(QWidget* parent, Color backColor) : QWidget(parent), backColor_(backColor) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
}

void Viewport::setSize(int width, int height) { resize(std::max(0, width), std::max(0, height)); }

Viewport::Shift::Shift(Viewport& view, QWidget& child) : view_(view), child_(child), from_(child.pos()) {
  QWidget* parent = view.parentWidget();
  if (!parent || !view.isVisible()) return;
  bool overView = false;  // children are listed from the bottom up
  for (QObject* o : parent->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->isWindow()) continue;
    if (w == &view) {
      overView = true;
    } else if (overView && w->isVisible() && w->geometry().intersects(view.geometry())) {
      above_.push_back(w);
    }
  }
  for (QWidget* w : above_) w->setAttribute(Qt::WA_WState_Visible, false);
}

Viewport::Shift::~Shift() {
  for (QWidget* w : above_) w->setAttribute(Qt::WA_WState_Visible, true);
  const QPoint d = child_.pos() - from_;
  if (above_.empty() || d.isNull() || !child_.isVisible()) return;
  // What Qt shifted in place, in the frame's coordinates: from `from` to `to`. When nothing was (a
  // jump beyond the frame, pending drawing under it) Qt repaints the frame with all over it.
  const QRect frame = view_.rect();
  const QRect to = (QRect(from_, child_.size()) & frame).translated(d) & frame;
  const QRect from = to.translated(-d);
  if (!to.isValid()) return;
  QRegion covered;
  for (QWidget* w : above_) covered += w->geometry().translated(-view_.pos()) & frame;
  // The bars' pixels went along: move them back in the backing store, as Qt moved them there.
  const QRegion carried = (covered & from).translated(d);
  const QPoint toWindow = view_.mapTo(view_.window(), QPoint());
  QBackingStore* store = view_.window()->backingStore();
  const bool movedBack = store && ScrollInStore(*store, carried.translated(toWindow), -d);
  // Under a bar, what it covers and the shift did not bring back is the bar's to paint again; it
  // paints after the framed control, which paints the strip now in view under it too.
  const QRegion again = movedBack ? covered - (from & to) : covered;
  for (QWidget* w : above_) {
    const QRegion mine = again & w->geometry().translated(-view_.pos());
    UpdateWithChildren(*w, mine.translated(view_.pos() - w->pos()));
  }
  // Beside the bars, the framed control (or the frame where it does not reach) shows what was under them.
  const QRegion band = carried - covered;
  const QRect child = child_.geometry();
  UpdateWithChildren(child_, (band & child).translated(-child.topLeft()));
  view_.update(band - child);
}

// Only where the framed control does not reach, as before it is laid out.
void Viewport::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  for (const QRect& r : e->region()) p.fillRect(r, ToQColor(backColor_));
}

}  // namespace vx
