// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A figure drawn once and stamped at every cell: whole-pixel translations of one drawing, so every
// cell gets the same pixels and the arcs are rasterised once per cut instead of once per cell.
#pragma once
#include <functional>
#include <vector>

#include "platform/raster/Surface.h"

// The black pixels that dibuja(surface, x0, y0) draws around the cell corner (x0, y0), as runs
// relative to that corner. The figure may reach one cell beyond the cell on every side.
std::vector<vx::Rect> Calca(const std::function<void(vx::Surface&, double x0, double y0)>& dibuja);
// Paints the runs with their origin at (x, y).
void Estampa(vx::Surface& s, const std::vector<vx::Rect>& tramos, int x, int y, vx::Color c);
