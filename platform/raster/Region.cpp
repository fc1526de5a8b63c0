// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Rectangular regions kept as disjoint rectangles; combining never lets two of them overlap.
#include "platform/raster/Region.h"

#include <utility>

namespace vx {

namespace {

// Appends r minus s (up to four rectangles: bands above and below, pieces left and right).
void subtractInto(const Rect& r, const Rect& s, std::vector<Rect>& out) {
  const Rect i = r.intersected(s);
  if (i.empty()) {
    out.push_back(r);
    return;
  }
  if (r.top < i.top) out.push_back({r.left, r.top, r.right, i.top});
  if (i.bottom < r.bottom) out.push_back({r.left, i.bottom, r.right, r.bottom});
  if (r.left < i.left) out.push_back({r.left, i.top, i.left, i.bottom});
  if (i.right < r.right) out.push_back({i.right, i.top, r.right, i.bottom});
}

// Every rectangle of `from` minus every rectangle of `cut`.
std::vector<Rect> difference(const std::vector<Rect>& from, const std::vector<Rect>& cut) {
  std::vector<Rect> cur = from, next;
  for (const Rect& s : cut) {
    next.clear();
    for (const Rect& r : cur) subtractInto(r, s, next);
    std::swap(cur, next);
    if (cur.empty()) break;
  }
  return cur;
}

}  // namespace

void Region::set(const Rect& r) {
  // Corners given in either order describe the same rectangle.
  const Rect n{std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
               std::max(r.top, r.bottom)};
  rects_.clear();
  if (!n.empty()) rects_.push_back(n);
}

void Region::combine(const Region& a, const Region& b, Op op) {
  std::vector<Rect> out;
  switch (op) {
    case Op::And:
      for (const Rect& ra : a.rects_)
        for (const Rect& rb : b.rects_) {
          const Rect i = ra.intersected(rb);
          if (!i.empty()) out.push_back(i);
        }
      break;
    case Op::Or:
      out = a.rects_;
      for (const Rect& r : difference(b.rects_, a.rects_)) out.push_back(r);
      break;
    case Op::Diff:
      out = difference(a.rects_, b.rects_);
      break;
  }
  rects_ = std::move(out);
}

bool Region::contains(int x, int y) const {
  for (const Rect& r : rects_)
    if (r.contains(x, y)) return true;
  return false;
}

Rect Region::bounds() const {
  Rect b;
  for (const Rect& r : rects_) b = b.united(r);
  return b;
}

}  // namespace vx
