// A clipping frame for a control larger than the screen: it sits beside the scroll bars, never
// under them, so that moving the control inside it shifts the pixels already shown and only the
// uncovered strip is painted.
#pragma once
#include <QWidget>

#include "platform/raster/Canvas.h"

namespace vx {

class Viewport : public QWidget {
  Q_OBJECT
 public:
  explicit Viewport(QWidget* parent, Color backColor);
  void moveTo(int left, int top) { move(left, top); }
  void setSize(int width, int height);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  Color backColor_;
};

}  // namespace vx
