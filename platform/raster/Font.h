// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The font interface the raster core prints with; the Qt part of the platform implements it.
#pragma once
#include <string_view>

#include "platform/raster/Geometry.h"

namespace vx {

class Surface;

class Font {
 public:
  virtual ~Font() = default;
  // Texts are UTF-8.
  virtual int textWidth(std::string_view text) const = 0;
  virtual int textHeight() const = 0;
  // Draws the text with its top-left at (x, y) through Surface::drawMask, so clipping and draw mode apply.
  virtual void draw(Surface& target, int x, int y, std::string_view text, Color color) const = 0;
};

}  // namespace vx
