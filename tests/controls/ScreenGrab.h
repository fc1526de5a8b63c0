// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Test helpers: what a shown window has really put on the screen, read back pixel by pixel.
#pragma once
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>

#include "platform/raster/Geometry.h"

namespace vxtest {

// The window's content as the screen holds it (its backing store), not a fresh rendering.
inline QImage OnScreen(QWidget& window) {
  return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// A screen pixel as the game writes colours: 0xBBGGRR.
inline vx::Color PixelAt(const QImage& image, int x, int y) {
  const QRgb p = image.pixel(x, y);
  return static_cast<vx::Color>(qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16));
}

}  // namespace vxtest
