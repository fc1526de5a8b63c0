// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Canvas: the picture-box drawing state over a surface, and its persistent picture.
#include "platform/raster/Canvas.h"

#include <cmath>

#include "platform/raster/Font.h"

namespace vx {

namespace {

int toPixel(double v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<int>(std::lrint(std::fmax(-16777216.0, std::fmin(16777216.0, v))));
}

}  // namespace

void Canvas::setPicture(const Surface& picture) {
  picture_ = picture;
  picture_.selectClip(nullptr);
  hasPicture_ = true;
  cls();
}

void Canvas::keepAsPicture() {
  picture_ = static_cast<const Surface&>(*this);
  picture_.selectClip(nullptr);
  hasPicture_ = true;
}

void Canvas::clearPicture() {
  picture_ = Surface();
  hasPicture_ = false;
}

void Canvas::cls() {
  beginBatch();
  fill(backColor);
  if (hasPicture_) bitBlt(0, 0, picture_.width(), picture_.height(), picture_, 0, 0);
  endBatch();
  currentX = currentY = 0;
}

// As on a picture box, each figure leaves the current point where it ends (lines, points) or at its
// centre (circles, arcs).
void Canvas::pset(double x, double y, Color c) {
  setPixel(toPixel(x), toPixel(y), c, drawMode);
  currentX = x;
  currentY = y;
}

void Canvas::line(double x1, double y1, double x2, double y2, Color c) {
  Surface::line(x1, y1, x2, y2, c, drawMode);
  currentX = x2;
  currentY = y2;
}

void Canvas::box(double x1, double y1, double x2, double y2, Color c) {
  const int l = toPixel(x1), t = toPixel(y1), r = toPixel(x2), b = toPixel(y2);
  beginBatch();
  // In invert mode the outline pixels would be inverted twice; the filled box alone covers them once.
  if (fillStyle == FillStyle::Solid) Surface::fillBox(l, t, r, b, fillColor, drawMode);
  if (fillStyle != FillStyle::Solid || drawMode != DrawMode::Invert) Surface::box(l, t, r, b, c, drawMode);
  endBatch();
  currentX = x2;
  currentY = y2;
}

void Canvas::boxFilled(double x1, double y1, double x2, double y2, Color c) {
  Surface::fillBox(toPixel(x1), toPixel(y1), toPixel(x2), toPixel(y2), c, drawMode);
  currentX = x2;
  currentY = y2;
}

void Canvas::circle(double cx, double cy, double r, Color c, double aspect) {
  ellipse(cx, cy, r, aspect, c, fillStyle == FillStyle::Solid, fillColor, drawMode);
  currentX = cx;
  currentY = cy;
}

void Canvas::arc(double cx, double cy, double r, Color c, double startDeg, double endDeg, double aspect) {
  Surface::arc(cx, cy, r, startDeg, endDeg, aspect, c, drawMode);
  currentX = cx;
  currentY = cy;
}

void Canvas::print(std::string_view text) {
  if (font) drawText(toPixel(currentX), toPixel(currentY), text, *font, foreColor, drawMode);
  currentX = 0;
  currentY += textHeight();
}

int Canvas::textWidth(std::string_view text) const { return font ? font->textWidth(text) : 0; }

int Canvas::textHeight() const { return font ? font->textHeight() : 0; }

}  // namespace vx
