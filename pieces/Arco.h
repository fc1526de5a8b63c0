// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// An arc of a piece outline as the shapes give it: centre, radius, angles in degrees and aspect.
#pragma once
#include "platform/raster/Surface.h"

struct Arco {
  double cx, cy, r, inicio, fin, aspecto;
};

inline void TrazaArco(vx::Surface& s, const Arco& a, vx::Color c) {
  s.arc(a.cx, a.cy, a.r, a.inicio, a.fin, a.aspecto, c);
}
