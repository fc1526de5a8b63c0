// The clipping frame: opaque, so Qt may shift its contents in place.
#include "platform/controls/Viewport.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>

#include "platform/controls/EventMapping.h"

namespace vx {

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
  const QPoint d = child_.pos() - from_;
  const QRect frame = view_.geometry();
  for (QWidget* w : above_) {
    w->setAttribute(Qt::WA_WState_Visible, true);
    const QRect covered = w->geometry() & frame;
    w->update(covered.translated(-w->pos()));
    // The shift carried the bar's pixels along with the framed control's; under the bar it paints itself.
    if (d.isNull()) continue;
    const QRegion carried = QRegion(covered.translated(d) & frame) - covered;
    child_.update(carried.translated(-frame.topLeft() - child_.pos()));
  }
}

// Only where the framed control does not reach, as before it is laid out.
void Viewport::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  for (const QRect& r : e->region()) p.fillRect(r, ToQColor(backColor_));
}

}  // namespace vx
