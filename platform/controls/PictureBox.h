// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A picture box: a canvas on the screen, with border, pointer, tool tip and the game's handlers.
#pragma once
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>

#include "platform/controls/Events.h"
#include "platform/controls/FloatingPicture.h"
#include "platform/raster/Canvas.h"

class QPainter;

namespace vx {

// A picture box: a canvas on the screen. What is drawn on its canvas reaches the screen, touching
// only the drawn rectangles, before any pause, before events are processed and when a handler returns.
// The canvas is the inside of the border: width() and height() are the outer size, mouse positions
// and drawing are in canvas pixels.
class PictureBox : public QWidget {
  Q_OBJECT
 public:
  explicit PictureBox(QWidget* parent = nullptr);
  ~PictureBox() override;

  Canvas& canvas() { return canvas_; }
  const Canvas& canvas() const { return canvas_; }

  void moveTo(int left, int top);
  void setSize(int width, int height);  // resizes the canvas too (content kept where it fits)
  int left() const { return x(); }
  int top() const { return y(); }

  enum class Border { None, Single, Sunken };
  void setBorder(Border b);
  Border border() const { return border_; }
  int borderWidth() const;  // pixels of border on each side

  void setPointer(int kind);  // a Pointer kind; kPointerCustom keeps the custom image
  int pointer() const;
  void setCustomPointer(const std::string& cursorName);  // from the resources, name without regard to case

  void setToolTipText(const std::string& text);  // empty removes the tool tip

  MouseHandler MouseDown, MouseMove, MouseUp;
  KeyHandler KeyPress;
  KeyDownHandler KeyDown;
  std::function<void()> Paint;  // after the canvas has been painted

  void refresh();  // puts what was drawn on the screen now

  // Drawing that is waiting to reach the screen (in widget pixels); empty when there is none.
  QRegion pendingDrawing() const;

  // A dragged piece in a window of its own over the box: w × h pixels of `picture` from (sx, sy),
  // shaped by `mask` (see FloatingPicture), its box at canvas `box`. Once the window is on the
  // screen, the box shows `under` beneath the piece's box and the box where the window took over,
  // and the canvas's drawing within those is not painted: `under` must equal the canvas everywhere
  // else. False when the piece cannot float (FloatingPicture::Available, take): the canvas alone
  // keeps showing it, painted at the compositor's frames where the window system has them
  // (FloatingPicture::FramePaced) until endFloat.
  bool beginFloat(const Surface& under, const Rect& box, const Surface& picture, int sx, int sy,
                  const Surface* mask);
  void moveFloat(const Rect& box);          // after the canvas has been drawn for the new box
  void endFloat();                          // the canvas shows the piece again before the window goes
  const FloatingPicture* floating() const;  // while the floating window is what shows the piece

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  class Tracker;
  friend void FlushDrawing();
  void flush();
  void resizeCanvas();
  Canvas canvas_;
  Tracker* tracker_;
  Border border_ = Border::None;
  QPointer<FloatingPicture> float_;
  const Surface* under_ = nullptr;  // set while a piece floats
  bool floatShown_ = false;         // the window, not the canvas, shows the piece
  QRect floatBox_;                  // the piece's box in widget pixels
  QRect takeOffBox_;                // its box when the window took over
  bool paced_ = false;              // drawing waits for the window's next frame
  void paceDrawing();
  QRegion visibleArea() const;  // what of the canvas the player sees, in the window's pixels
  struct DirectTarget;
  DirectTarget directTarget(QPainter& p);
  void paintFrom(QPainter& p, const Surface& source, const QRect& target, const DirectTarget* direct);
};

}  // namespace vx
