// Rectangle copies: the five raster operations and the stretched copy that drops or repeats pixels.
#include <cstring>

#include "platform/raster/Surface.h"

namespace vx {

namespace {

constexpr std::uint32_t kOpaque = Surface::kOpaque;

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
  const int dx = x - sx, dy = y - sy;
  const Rect srcArea = Rect{sx, sy, sx + w, sy + h}.intersected(src.bounds());
  const Rect target = Rect{srcArea.left + dx, srcArea.top + dy, srcArea.right + dx, srcArea.bottom + dy};
  std::vector<Rect> pieces;
  clipPieces(target, pieces);
  if (pieces.empty()) return;

  // Several clip pieces over the same surface could read what an earlier piece wrote: take a
  // snapshot of the source first.
  const Surface* from = &src;
  Surface snapshot;
  if (&src == this && pieces.size() > 1) {
    snapshot = src;
    from = &snapshot;
  }
  std::vector<std::uint32_t> scratch;
  Rect painted;
  for (const Rect& p : pieces) {
    const int n = p.width();
    // A band moved down must be copied from the bottom up, or it would read rows already written.
    const bool upward = from == this && dy > 0;
    const bool sameRows = from == this && dy == 0 && (dx < 0 ? -dx : dx) < n;
    for (int k = 0; k < p.height(); ++k) {
      const int ty = upward ? p.bottom - 1 - k : p.top + k;
      ropRow(row(ty) + p.left, from->row(ty - dy) + (p.left - dx), n, rop, sameRows, scratch);
    }
    painted = painted.united(p);
  }
  report(painted);
}

void Surface::stretchBlt(int x, int y, int w, int h, const Surface& src, int sx, int sy, int sw, int sh) {
  if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return;
  // Destination pixel i takes the source pixel under its centre: sx + floor((i + 1/2) · sw / w).
  auto srcOf = [](int i, int n, int sn) {
    return static_cast<int>((static_cast<std::int64_t>(2 * i + 1) * sn) / (2 * static_cast<std::int64_t>(n)));
  };
  // The mapping is monotonic, so the destination pixels whose source exists form one range.
  auto range = [&](int s0, int n, int sn, int limit, int& lo, int& hi) {
    lo = 0;
    hi = n;
    while (lo < n && s0 + srcOf(lo, n, sn) < 0) ++lo;
    while (hi > lo && s0 + srcOf(hi - 1, n, sn) >= limit) --hi;
  };
  int cx0, cx1, cy0, cy1;
  range(sx, w, sw, src.width(), cx0, cx1);
  range(sy, h, sh, src.height(), cy0, cy1);
  std::vector<Rect> pieces;
  clipPieces({x + cx0, y + cy0, x + cx1, y + cy1}, pieces);
  if (pieces.empty()) return;

  const Surface* from = &src;
  Surface snapshot;
  if (&src == this) {
    snapshot = src;
    from = &snapshot;
  }
  std::vector<int> columns(static_cast<std::size_t>(w));
  for (int i = 0; i < w; ++i) columns[i] = sx + srcOf(i, w, sw);
  Rect painted;
  for (const Rect& p : pieces) {
    const int* __restrict col = columns.data() + (p.left - x);
    const int n = p.width();
    for (int ty = p.top; ty < p.bottom; ++ty) {
      const std::uint32_t* __restrict s = from->row(sy + srcOf(ty - y, h, sh));
      std::uint32_t* __restrict d = row(ty) + p.left;
      for (int i = 0; i < n; ++i) d[i] = s[col[i]];
    }
    painted = painted.united(p);
  }
  report(painted);
}

}  // namespace vx
