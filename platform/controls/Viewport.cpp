// The clipping frame: opaque, so Qt may shift its contents in place.
#include "platform/controls/Viewport.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "platform/controls/EventMapping.h"

namespace vx {

Viewport::Viewport(QWidget* parent, Color backColor) : QWidget(parent), backColor_(backColor) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
}

void Viewport::setSize(int width, int height) { resize(std::max(0, width), std::max(0, height)); }

// Only where the framed control does not reach, as before it is laid out.
void Viewport::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  for (const QRect& r : e->region()) p.fillRect(r, ToQColor(backColor_));
}

}  // namespace vx
