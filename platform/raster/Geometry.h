// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Colours, rectangles and the raster-operation codes shared by the whole raster core.
#pragma once
#include <algorithm>
#include <cstdint>

namespace vx {

// A colour as the game writes it: 0xBBGGRR, red in the low byte.
using Color = std::uint32_t;
constexpr Color kBlack = 0x000000;
constexpr Color kWhite = 0xFFFFFF;
// The face of every window, bar and button: the light grey their 3D frames are drawn over.
constexpr Color kFaceGrey = 0xC0C0C0;
constexpr Color kNoColor = 0xFFFFFFFF;  // what a pixel read outside the surface gives

// Rectangle copy operations, bitwise on the 24 colour bits (D destination, S source).
enum class Rop : std::uint8_t {
  Copy,     // S           SRCCOPY
  NotCopy,  // NOT S       NOTSRCCOPY
  And,      // D AND S     SRCAND
  Xor,      // D XOR S     SRCINVERT
  AndNot,   // D AND NOT S 0x220B24
};

// Copy draws the colour; Invert inverts whatever each drawn pixel covers.
enum class DrawMode : std::uint8_t { Copy, Invert };

// Left/top included, right/bottom excluded, as rectangular regions are given on the original platform.
struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool empty() const { return right <= left || bottom <= top; }
  bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  Rect intersected(const Rect& o) const {
    return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
            std::min(bottom, o.bottom)};
  }
  // The smallest rectangle holding both; an empty one adds nothing.
  Rect united(const Rect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
            std::max(bottom, o.bottom)};
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace vx
