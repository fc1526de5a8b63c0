// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Canvas: a surface with the drawing state of a picture box (colours, fill, draw mode, current point,
// persistent picture). Off-screen buffers are canvases; a visible picture box shows one.
#pragma once
#include <string_view>

#include "platform/raster/Surface.h"

namespace vx {

enum class FillStyle : std::uint8_t { Solid, Transparent };

class Canvas : public Surface {
 public:
  Canvas() = default;
  Canvas(int width, int height, Color back = kWhite) : Surface(width, height, back), backColor(back) {}

  Color backColor = kWhite;
  Color foreColor = kBlack;
  Color fillColor = kBlack;
  FillStyle fillStyle = FillStyle::Transparent;
  DrawMode drawMode = DrawMode::Copy;
  double currentX = 0, currentY = 0;
  const Font* font = nullptr;

  // The persistent picture: what clearing restores over the back colour, drawn at (0, 0).
  void setPicture(const Surface& picture);  // the picture becomes persistent and is shown (cls)
  void keepAsPicture();                     // what is drawn now becomes the persistent picture
  void clearPicture();                      // no persistent picture any more (content unchanged)
  bool hasPicture() const { return hasPicture_; }
  const Surface& picture() const { return picture_; }
  // Back colour everywhere, then the persistent picture; the current point goes to (0, 0).
  void cls();

  // Drawing with the canvas's own state: draw mode, fore colour by default, fill for closed figures.
  void pset(double x, double y, Color c);
  void line(double x1, double y1, double x2, double y2, Color c);  // end point excluded
  void box(double x1, double y1, double x2, double y2, Color c);   // outline; filled when fillStyle is Solid
  void boxFilled(double x1, double y1, double x2, double y2, Color c);
  void circle(double cx, double cy, double r, Color c, double aspect = 1.0);  // filled when Solid
  void arc(double cx, double cy, double r, Color c, double startDeg, double endDeg, double aspect = 1.0);
  // Prints at the current point in the fore colour; the current point moves to the next line.
  void print(std::string_view text);
  int textWidth(std::string_view text) const;
  int textHeight() const;

 private:
  Surface picture_;
  bool hasPicture_ = false;
};

}  // namespace vx
