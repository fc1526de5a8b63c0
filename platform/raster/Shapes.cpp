// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Lines, boxes, arcs and ellipses: each figure becomes a set of disjoint spans painted once.
#include <algorithm>
#include <cmath>

#include "platform/raster/Surface.h"

namespace vx {

namespace {

struct Pt {
  int x, y;
  bool operator==(const Pt&) const = default;
};

using Span = Surface::Span;

constexpr double kDegToRad = 3.141593 / 180.0;
constexpr double kTwoPi = 2.0 * 3.14159265358979323846;
// Figures far larger than any surface are not drawn; it keeps the sampling bounded.
constexpr double kMaxRadius = 65536.0;
constexpr double kMaxCoord = 1 << 24;

// Nearest whole pixel, halves to the even neighbour as the game rounds.
int toPixel(double v) {
  if (!(v == v)) return 0;
  return static_cast<int>(std::lrint(std::clamp(v, -kMaxCoord, kMaxCoord)));
}

int chebyshev(Pt a, Pt b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }

// Bresenham from a to b; b itself only when asked. Only the points inside `keep` are collected, so a
// line reaching far off the surface costs no memory.
void segment(Pt a, Pt b, bool withEnd, std::vector<Pt>& out, const Rect* keep = nullptr) {
  const int dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
  const int stepX = a.x < b.x ? 1 : -1, stepY = a.y < b.y ? 1 : -1;
  int err = dx + dy;
  Pt p = a;
  while (p != b) {
    if (!keep || keep->contains(p.x, p.y)) out.push_back(p);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      p.x += stepX;
    }
    if (e2 <= dx) {
      err += dx;
      p.y += stepY;
    }
  }
  if (withEnd && (!keep || keep->contains(b.x, b.y))) out.push_back(b);
}

// Sorted, without repeats, joined into runs: every pixel appears in exactly one span.
std::vector<Span> toSpans(std::vector<Pt>& pts) {
  std::sort(pts.begin(), pts.end(), [](Pt a, Pt b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
  std::vector<Span> spans;
  for (const Pt& p : pts) {
    if (!spans.empty() && spans.back().y == p.y && spans.back().x1 == p.x)
      ++spans.back().x1;
    else
      spans.push_back({p.y, p.x, p.x + 1});
  }
  return spans;
}

// How far a pixel centre lies from the ellipse, to first order: |f| / |grad f| for the implicit form.
double offCurve(Pt p, double cx, double cy, double rx, double ry) {
  if (rx < 1e-9 || ry < 1e-9) return 0.0;
  const double u = (p.x - cx) / rx, v = (p.y - cy) / ry;
  const double f = u * u + v * v - 1.0;
  const double g = 2.0 * std::sqrt(u * u / (rx * rx) + v * v / (ry * ry));
  return g > 0 ? std::abs(f) / g : 0.0;
}

// The outline of an elliptic arc as an 8-connected pixel path. The curve is sampled at most half a
// pixel apart and rounded; the corners of the resulting staircase that the path does not need to stay
// 8-connected are dropped, so the stroke stays one pixel thin and small openings stay open. Where two
// such corners follow each other only one can go: the one farther from the curve, which keeps the
// figure symmetric.
std::vector<Pt> arcPath(double cx, double cy, double rx, double ry, double t0, double sweep, bool whole) {
  const double rmax = std::max(rx, ry);
  const int steps = std::max(1, static_cast<int>(std::ceil(sweep * rmax / 0.5)));
  std::vector<Pt> raw;
  raw.reserve(static_cast<std::size_t>(steps) + 1);
  for (int i = 0; i <= steps; ++i) {
    const double t = t0 + sweep * i / steps;
    const Pt p{toPixel(cx + rx * std::cos(t)), toPixel(cy - ry * std::sin(t))};
    if (raw.empty() || raw.back() != p) raw.push_back(p);
  }
  const std::size_t n = raw.size();
  std::vector<Pt> thin{raw.front()};
  for (std::size_t i = 1; i + 1 < n;) {
    if (chebyshev(thin.back(), raw[i + 1]) != 1) {
      thin.push_back(raw[i++]);
      continue;
    }
    if (i + 2 < n && chebyshev(raw[i], raw[i + 2]) == 1 &&
        offCurve(raw[i + 1], cx, cy, rx, ry) > offCurve(raw[i], cx, cy, rx, ry)) {
      thin.push_back(raw[i]);
      i += 2;
    } else {
      ++i;
    }
  }
  if (n > 1) thin.push_back(raw.back());
  // A whole ellipse closes on its first point, which may itself be such a corner.
  if (whole && thin.size() >= 4 && thin.front() == thin.back() &&
      chebyshev(thin[1], thin[thin.size() - 2]) == 1) {
    thin.erase(thin.begin());
    thin.back() = thin.front();
  }
  // An arc that runs most of the way round leaves an opening between its ends. When the opening is
  // narrower than a pixel both ends round onto the same or touching pixels and would close it, so
  // the end pixels farther from the curve are left out until one pixel of the opening is free.
  if (!whole && sweep > kTwoPi / 2) {
    while (thin.size() > 4 && chebyshev(thin.front(), thin.back()) < 2) {
      if (thin.front() == thin.back()) {
        thin.erase(thin.begin());
        thin.pop_back();
      } else if (offCurve(thin.front(), cx, cy, rx, ry) > offCurve(thin.back(), cx, cy, rx, ry)) {
        thin.erase(thin.begin());
      } else {
        thin.pop_back();
      }
    }
  }
  std::vector<Pt> path;
  path.reserve(thin.size() * 2);
  for (std::size_t i = 0; i + 1 < thin.size(); ++i) segment(thin[i], thin[i + 1], false, path);
  path.push_back(thin.back());
  return path;
}

// Horizontal and vertical radius from the radius and the aspect (≥ 1: r is the vertical radius).
bool radii(double r, double aspect, double& rx, double& ry) {
  if (!(r >= 0) || r > kMaxRadius) return false;
  if (!(aspect > 0) || !std::isfinite(aspect)) aspect = 1.0;
  if (aspect >= 1) {
    ry = r;
    rx = r / aspect;
  } else {
    rx = r;
    ry = r * aspect;
  }
  return true;
}

}  // namespace

void Surface::line(double x1, double y1, double x2, double y2, Color c, DrawMode mode) {
  std::vector<Pt> pts;
  const Rect keep = bounds();
  segment({toPixel(x1), toPixel(y1)}, {toPixel(x2), toPixel(y2)}, false, pts, &keep);
  paintSpans(toSpans(pts), c, mode);
}

void Surface::box(int x1, int y1, int x2, int y2, Color c, DrawMode mode) {
  const int l = std::min(x1, x2), r = std::max(x1, x2), t = std::min(y1, y2), b = std::max(y1, y2);
  // Each side leaves the corners to the rows, so that inverting touches every pixel once.
  std::vector<Span> spans{{t, l, r + 1}};
  // Rows off the surface would only be clipped away again.
  for (int y = std::max(t + 1, 0), last = std::min(b, height()); y < last; ++y) {
    spans.push_back({y, l, l + 1});
    if (r != l) spans.push_back({y, r, r + 1});
  }
  if (b != t) spans.push_back({b, l, r + 1});
  paintSpans(spans, c, mode);
}

void Surface::fillBox(int x1, int y1, int x2, int y2, Color c, DrawMode mode) {
  const int l = std::min(x1, x2), r = std::max(x1, x2), t = std::min(y1, y2), b = std::max(y1, y2);
  fillRect({l, t, r + 1, b + 1}, c, mode);
}

void Surface::arc(double cx, double cy, double r, double startDeg, double endDeg, double aspect, Color c,
                  DrawMode mode) {
  double rx, ry;
  if (!radii(r, aspect, rx, ry) || !std::isfinite(startDeg) || !std::isfinite(endDeg)) return;
  const double t0 = startDeg * kDegToRad;
  // Counter-clockwise from start to end; equal angles give the whole ellipse.
  double sweep = std::fmod(endDeg * kDegToRad - t0, kTwoPi);
  if (sweep <= 0) sweep += kTwoPi;
  std::vector<Pt> pts = arcPath(cx, cy, rx, ry, t0, sweep, sweep >= kTwoPi);
  paintSpans(toSpans(pts), c, mode);
}

void Surface::ellipse(double cx, double cy, double r, double aspect, Color outline, bool filled,
                      Color fillColor, DrawMode mode) {
  double rx, ry;
  if (!radii(r, aspect, rx, ry)) return;
  std::vector<Pt> pts = arcPath(cx, cy, rx, ry, 0.0, kTwoPi, true);
  std::vector<Span> rim = toSpans(pts);
  if (!filled) {
    paintSpans(rim, outline, mode);
    return;
  }
  // The shape is convex: each row is filled between the outline's outermost pixels on it.
  std::vector<Span> rows;
  for (const Span& s : rim) {
    if (!rows.empty() && rows.back().y == s.y)
      rows.back().x1 = s.x1;
    else
      rows.push_back(s);
  }
  if (mode == DrawMode::Invert) {
    paintSpans(rows, outline, mode);
    return;
  }
  beginBatch();
  paintSpans(rows, fillColor, mode);
  paintSpans(rim, outline, mode);
  endBatch();
}

}  // namespace vx
