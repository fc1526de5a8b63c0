// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The dragged piece's own window: an input-transparent child window shaped like the piece.
#include "platform/controls/FloatingPicture.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformintegration.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "platform/raster/PixelOrder.h"

namespace vx {

namespace {
constexpr std::uint32_t kColour = 0x00FFFFFFu;
}

FloatingPicture::FloatingPicture(QWindow* parent) : QRasterWindow(parent) {
  // The pointer goes through to the box beneath, which runs the drag.
  setFlags(Qt::FramelessWindowHint | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
}

bool FloatingPicture::Available() {
  if (AvailableForTests) return *AvailableForTests;
  // The window system says what it can do; its masks are what a shaped piece needs. The systems
  // that have them (X11, Windows) also move a child window by themselves.
  const QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration();
  return (platform && platform->hasCapability(QPlatformIntegration::WindowMasks)) || SubSurface::Available();
}

bool FloatingPicture::FramePaced() {
  if (FramePacedForTests) return *FramePacedForTests;
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool FloatingPicture::take(const Surface& picture, int sx, int sy, int w, int h, const Surface* mask) {
  if (w <= 0 || h <= 0 || sx < 0 || sy < 0 || sx + w > picture.width() || sy + h > picture.height())
    return false;
  if (mask && (mask->width() < w || mask->height() < h)) return false;
  QImage image(w, h, QImage::Format_RGB32);
  // Rows whose runs match the row above widen its band: a banded outline is what a region is made of.
  std::vector<QRect> bands;
  std::vector<QRect> runs, above;
  for (int y = 0; y < h; ++y) {
    const std::uint32_t* in = picture.row(sy + y) + sx;
    const std::uint32_t* m = mask ? mask->row(y) : nullptr;
    RowToRgb32(reinterpret_cast<std::uint32_t*>(image.scanLine(y)), in, w);
    runs.clear();
    int start = -1;
    for (int x = 0; x < w; ++x) {
      bool inside = true;
      if (m) {
        const std::uint32_t mk = m[x] & kColour;
        if (mk != 0 && mk != kColour) return false;
        inside = mk == 0;
        if (!inside && (in[x] & kColour) != 0) return false;
      }
      if (inside && start < 0) start = x;
      if (!inside && start >= 0) {
        runs.emplace_back(start, y, x - start, 1);
        start = -1;
      }
    }
    if (start >= 0) runs.emplace_back(start, y, w - start, 1);
    const bool same = !above.empty() && runs.size() == above.size() &&
                      std::equal(runs.begin(), runs.end(), above.begin(), [](const QRect& a, const QRect& b) {
                        return a.left() == b.left() && a.right() == b.right();
                      });
    if (same) {
      for (std::size_t i = 0; i < runs.size(); ++i) bands[bands.size() - runs.size() + i].setBottom(y);
    } else {
      bands.insert(bands.end(), runs.begin(), runs.end());
      above = runs;
    }
    if (runs.empty()) above.clear();
  }
  image_ = std::move(image);
  shape_ = QRegion();
  shape_.setRects(bands.data(), static_cast<int>(bands.size()));
  shown_ = QRegion();
  painted_ = false;
  sub_.reset();
  if (SubSurface::Available()) {
    sub_ = SubSurface::Create(parent());
    return sub_ != nullptr;
  }
  resize(w, h);
  requestUpdate();
  return true;
}

void FloatingPicture::place(QPoint topLeft, const QRegion& visible) {
  const QRegion shown = shape_ & visible.translated(-topLeft);
  if (sub_) {
    // Transparent where it is out of view; drawn again only when what is in view changes.
    sub_->move(topLeft);
    if (!painted_ || shown != shown_) {
      shown_ = shown;
      sub_->show(image_, shown_);
      painted_ = true;
    }
    return;
  }
  if (shown.isEmpty()) {
    // An empty mask would show the whole rectangle: out of view, the window goes off the screen.
    shown_ = shown;
    moveWindow(QPoint(-2 * width() - 16, -2 * height() - 16));
    return;
  }
  if (shown != shown_) {
    shown_ = shown;
    setMask(shown_);
  }
  moveWindow(topLeft);
}

void FloatingPicture::moveWindow(QPoint to) {
  if (!isVisible()) {
    setPosition(to);
    show();
    at_ = to;
    return;
  }
  if (to == at_) return;
  at_ = to;
  // On X, asked straight: Qt's own move rewrites the size hints too, and the notice of that change
  // would cost the game one more wake-up at every step.
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 && x11->connection() && handle()) {
    const std::uint32_t xy[] = {static_cast<std::uint32_t>(to.x()), static_cast<std::uint32_t>(to.y())};
    xcb_configure_window(x11->connection(), static_cast<xcb_window_t>(winId()),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, xy);
  } else {
    setPosition(to);
  }
}

void FloatingPicture::commit() {
  if (sub_) sub_->commit();
}

void FloatingPicture::land() {
  sub_.reset();
  hide();
}

void FloatingPicture::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  for (const QRect& r : e->region()) p.drawImage(r.topLeft(), image_, r);
  painted_ = true;
}

void FloatingPicture::exposeEvent(QExposeEvent* e) {
  if (!isExposed()) painted_ = false;
  QRasterWindow::exposeEvent(e);
}

}  // namespace vx
