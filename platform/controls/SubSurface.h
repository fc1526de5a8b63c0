// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A picture that the Wayland compositor shows over a window: a sub-surface of the window's own
// surface. Moving it is a position change; the window beneath draws nothing for it.
#pragma once
#include <QImage>
#include <QPoint>
#include <QRegion>
#include <memory>

class QWindow;

namespace vx {

class SubSurface {
 public:
  // Whether the window system is Wayland and its compositor gives sub-surfaces and shared memory.
  static bool Available();
  // Over `parent`, above everything the window draws; null when it cannot be made.
  static std::unique_ptr<SubSurface> Create(QWindow* parent);
  ~SubSurface();
  SubSurface(const SubSurface&) = delete;
  SubSurface& operator=(const SubSurface&) = delete;

  // Shows the RGB32 `image` only within `shown` (in its pixels); transparent elsewhere. The first
  // call waits until the compositor has it.
  void show(const QImage& image, const QRegion& shown);
  // To `topLeft` of the parent window, once the parent's state is next applied (commit).
  void move(QPoint topLeft);
  // Applies a move not yet applied; the parent's drawing committed with it, when any, goes with it.
  void commit();

 private:
  struct Parts;
  explicit SubSurface(std::unique_ptr<Parts> parts);
  std::unique_ptr<Parts> p_;
};

}  // namespace vx
