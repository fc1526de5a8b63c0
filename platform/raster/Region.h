// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Rectangular regions: sets of disjoint rectangles, combined by intersection, union and difference.
#pragma once
#include <vector>

#include "platform/raster/Geometry.h"

namespace vx {

class Region {
 public:
  Region() = default;                         // empty
  explicit Region(const Rect& r) { set(r); }  // CreateRectRgn
  void set(const Rect& r);                    // SetRectRgn: the region becomes this one rectangle
  void setEmpty() { rects_.clear(); }

  enum class Op { And, Or, Diff };
  // CombineRgn: this = a op b. This may be a or b.
  void combine(const Region& a, const Region& b, Op op);

  bool empty() const { return rects_.empty(); }
  bool contains(int x, int y) const;
  Rect bounds() const;
  // Disjoint rectangles covering the region, none empty.
  const std::vector<Rect>& rects() const { return rects_; }

 private:
  std::vector<Rect> rects_;
};

}  // namespace vx
