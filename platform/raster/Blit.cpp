// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Rectangle copies: the five raster operations and the stretched copy that drops or repeats pixels.
#include <algorithm>
#include <cstring>

#include "platform/raster/Surface.h"

namespace vx {

namespace {

constexpr std::uint32_t kOpaque = Surface::kOpaque;

// A rectangle from wide coordinates, held within a range no surface reaches, so that sums of
// hostile positions and sizes cannot overflow.
constexpr std::int64_t kLimit = std::int64_t{1} << 30;

Rect wideRect(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) {
  auto c = [](std::int64_t v) { return static_cast<int>(std::clamp(v, -kLimit, kLimit)); };
  return {c(l), c(t), c(r), c(b)};
}

// Plain loops over whole rows, written so that the compiler vectorises them; the top byte is forced
// back to opaque because the operations only mean something on the colour bits.
void ropSpan(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int n, Rop rop) {
  switch (rop) {
    case Rop::Copy:
      std::memcpy(d, s, static_cast<std::size_t>(n) * sizeof(std::uint32_t));
      break;
    case Rop::NotCopy:
      for (int i = 0; i < n; ++i) d[i] = ~s[i] | kOpaque;
      break;
    case Rop::And:
      for (int i = 0; i < n; ++i) d[i] = (d[i] & s[i]) | kOpaque;
      break;
    case Rop::Xor:
      for (int i = 0; i < n; ++i) d[i] = (d[i] ^ s[i]) | kOpaque;
      break;
    case Rop::AndNot:
      for (int i = 0; i < n; ++i) d[i] = (d[i] & ~s[i]) | kOpaque;
      break;
  }
}

// One row of a rectangle; when source and destination overlap on the row, the source is taken
// first, as memmove would.
void ropRow(std::uint32_t* d, const std::uint32_t* s, int n, Rop rop, bool overlap,
            std::vector<std::uint32_t>& scratch) {
  if (!overlap) {
    ropSpan(d, s, n, rop);
    return;
  }
  if (rop == Rop::Copy) {
    std::memmove(d, s, static_cast<std::size_t>(n) * sizeof(std::uint32_t));
    return;
  }
  scratch.assign(s, s + n);
  ropSpan(d, scratch.data(), n, rop);
}

}  // namespace

void Surface::bitBlt(int x, int y, int w, int h, const Surface& src, int sx, int sy, Rop rop) {
  if (w <= 0 || h <= 0) return;
  // Where the source exists, moved to destination coordinates.
  const Rect srcArea = wideRect(sx, sy, std::int64_t{sx} + w, std::int64_t{sy} + h).intersected(src.bounds());
  if (srcArea.empty()) return;
  const std::int64_t wdx = std::int64_t{x} - sx, wdy = std::int64_t{y} - sy;
  const Rect target =
      wideRect(srcArea.left + wdx, srcArea.top + wdy, srcArea.right + wdx, srcArea.bottom + wdy)
          .intersected(bounds());
  if (target.empty()) return;
  // Both offsets are now small: the target lies on this surface and its source on src.
  const int dx = static_cast<int>(wdx), dy = static_cast<int>(wdy);

  // Without a clip region the target is the only piece; no list is needed for the common case.
  std::vector<Rect> pieces;
  if (clip_) {
    clipPieces(target, pieces);
    if (pieces.empty()) return;
  }
  // Several clip pieces over the same surface could read what an earlier piece wrote: take a
  // snapshot of the source first.
  const Surface* from = &src;
  Surface snapshot;
  if (&src == this && pieces.size() > 1) {
    snapshot = src;
    from = &snapshot;
  }
  std::vector<std::uint32_t> scratch;
  auto copyPiece = [&](const Rect& p) {
    const int n = p.width();
    // A band moved down must be copied from the bottom up, or it would read rows already written.
    const bool upward = from == this && dy > 0;
    const bool sameRows = from == this && dy == 0 && (dx < 0 ? -dx : dx) < n;
    const int step = upward ? -1 : 1;
    for (int k = 0; k < p.height(); ++k) {
      const int ty = upward ? p.bottom - 1 - k : p.top + k;
      // Rows lie a whole surface width apart, too far for the hardware to guess: ask for the next
      // rows of both surfaces while this one is worked on.
      const int ahead = ty + 2 * step;
      if (k + 2 < p.height()) {
        __builtin_prefetch(from->row(ahead - dy) + (p.left - dx));
        __builtin_prefetch(row(ahead) + p.left, 1);
      }
      ropRow(row(ty) + p.left, from->row(ty - dy) + (p.left - dx), n, rop, sameRows, scratch);
    }
  };
  if (!clip_) {
    copyPiece(target);
    report(target);
    return;
  }
  Rect painted;
  for (const Rect& p : pieces) {
    copyPiece(p);
    painted = painted.united(p);
  }
  report(painted);
}

bool Surface::maskedBlt(int x, int y, int w, int h, const Surface& back, const Surface& mask,
                        const Surface& image) {
  if (clip_ || w <= 0 || h <= 0) return false;
  const Rect r = wideRect(x, y, std::int64_t{x} + w, std::int64_t{y} + h);
  auto holds = [&r](const Rect& b) { return r.intersected(b) == r; };
  if (!holds(bounds()) || !holds(back.bounds()) || mask.width() < w || mask.height() < h ||
      image.width() < w || image.height() < h)
    return false;
  for (int j = 0; j < h; ++j) {
    // back may be this very surface: each pixel is read before it is written.
    std::uint32_t* d = row(y + j) + x;
    const std::uint32_t* b = back.row(y + j) + x;
    const std::uint32_t* __restrict m = mask.row(j);
    const std::uint32_t* __restrict p = image.row(j);
    for (int i = 0; i < w; ++i) d[i] = ((b[i] & m[i]) ^ p[i]) | kOpaque;
  }
  report(r);
  return true;
}

void Surface::stretchBlt(int x, int y, int w, int h, const Surface& src, int sx, int sy, int sw, int sh) {
  if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return;
  // Destination pixel i takes the source pixel under its centre: s0 + floor((i + 1/2) · sn / n).
  auto srcOf = [](std::int64_t i, int s0, int n, int sn) {
    return s0 + ((2 * i + 1) * sn) / (2 * std::int64_t{n});
  };
  // The mapping never decreases, so the first destination pixel whose source reaches a limit is
  // found by bisection.
  auto firstReaching = [&](int s0, int n, int sn, std::int64_t limit) {
    std::int64_t lo = 0, hi = n;
    while (lo < hi) {
      const std::int64_t mid = lo + (hi - lo) / 2;
      if (srcOf(mid, s0, n, sn) >= limit)
        hi = mid;
      else
        lo = mid + 1;
    }
    return lo;
  };
  const std::int64_t cx0 = firstReaching(sx, w, sw, 0), cx1 = firstReaching(sx, w, sw, src.width());
  const std::int64_t cy0 = firstReaching(sy, h, sh, 0), cy1 = firstReaching(sy, h, sh, src.height());
  std::vector<Rect> pieces;
  clipPieces(wideRect(x + cx0, y + cy0, x + cx1, y + cy1), pieces);
  if (pieces.empty()) return;

  const Surface* from = &src;
  Surface snapshot;
  if (&src == this) {
    snapshot = src;
    from = &snapshot;
  }
  Rect all;
  for (const Rect& p : pieces) all = all.united(p);
  std::vector<int> columns(static_cast<std::size_t>(all.width()));
  for (int tx = all.left; tx < all.right; ++tx)
    columns[tx - all.left] = static_cast<int>(srcOf(std::int64_t{tx} - x, sx, w, sw));
  for (const Rect& p : pieces) {
    const int* __restrict col = columns.data() + (p.left - all.left);
    const int n = p.width();
    for (int ty = p.top; ty < p.bottom; ++ty) {
      const std::uint32_t* __restrict s = from->row(static_cast<int>(srcOf(std::int64_t{ty} - y, sy, h, sh)));
      std::uint32_t* __restrict d = row(ty) + p.left;
      for (int i = 0; i < n; ++i) d[i] = s[col[i]];
    }
  }
  report(all);
}

}  // namespace vx
