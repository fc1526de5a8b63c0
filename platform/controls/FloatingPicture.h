// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A picture that follows the pointer over a picture box in a window of its own, a child of the
// box's window: the window system moves it, so a step repaints nothing beneath but what it uncovers
// (X11), or nothing at all (Wayland, where it is a sub-surface that the compositor moves).
#pragma once
#include <QImage>
#include <QRasterWindow>
#include <QRegion>
#include <memory>
#include <optional>

#include "platform/controls/SubSurface.h"
#include "platform/raster/Surface.h"

namespace vx {

class FloatingPicture : public QRasterWindow {
 public:
  explicit FloatingPicture(QWindow* parent);

  // Whether the window system can show the piece this way: a window shown through its mask (not
  // only taking input there) and moved at once, or a Wayland sub-surface, transparent around the
  // piece. Under Wayland a mask is only the input region and Qt's child windows repaint their
  // parent whole at every move, so the piece takes a sub-surface of its own there.
  static bool Available();
  // Tests on a platform that draws no windows (offscreen) take the answer as given.
  static inline std::optional<bool> AvailableForTests;
  // Whether the window system paints a window at the compositor's frames (Wayland): where the
  // piece cannot float, the drag's drawing then waits for the next frame instead of each event.
  static bool FramePaced();
  static inline std::optional<bool> FramePacedForTests;

  // Takes w × h pixels of `picture` from (sx, sy), shaped by `mask` where it is black (the whole
  // rectangle without one). False, and nothing taken, when a shape cannot show it: a mask with other
  // colours than black and white, or a picture that is not black where the mask is white.
  bool take(const Surface& picture, int sx, int sy, int w, int h, const Surface* mask);

  // The picture's top left at `topLeft`, showing only what lies within `visible` (both in pixels of
  // the parent window).
  void place(QPoint topLeft, const QRegion& visible);

  // Where the window system applies a move only with the parent's next drawing (Wayland), the
  // move waits for this call, made after that drawing or at once when there is none.
  void commit();
  // Off the screen, at once.
  void land();

  // Shown and painted: from now on the screen holds it.
  bool ready() const { return sub_ ? painted_ : isVisible() && isExposed() && painted_; }

  // What the window shows of the picture, in its own pixels; empty while it is out of view.
  const QRegion& shown() const { return shown_; }
  const QImage& image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void exposeEvent(QExposeEvent* e) override;

 private:
  QImage image_;
  QRegion shape_;  // the picture's own outline, in its pixels
  QRegion shown_;
  QPoint at_;  // where the window was last sent
  bool painted_ = false;
  std::unique_ptr<SubSurface> sub_;  // under Wayland: what shows the picture instead of the window
  void moveWindow(QPoint to);
};

}  // namespace vx
