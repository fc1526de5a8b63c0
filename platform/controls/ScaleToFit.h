// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Large text (a HiDPI screen, Xft.dpi, QT_FONT_DPI, QT_SCALE_FACTOR) scales every window by one
// factor. The game's windows have fixed sizes: at a factor too large for the screen the largest of
// them would reach beyond its edges, and its buttons with it. The game then takes the largest factor
// at which that window fits, the same for every window.
#pragma once
#include <QSize>
#include <QSizeF>
#include <optional>

#include "platform/controls/Application.h"

namespace vx {

// The QT_SCALE_FACTOR under which a window of `largest` logical pixels fits an area now of `free`
// logical pixels, `now` being the QT_SCALE_FACTOR in force; nothing when it fits already.
std::optional<double> ScaleFactorToFit(QSizeF free, QSize largest, double now);

// Makes the application; where the scale is too large for a window of `largest` logical pixels on
// the primary screen's free area, makes it once more at the scale that fits. Where the window system
// does not say what its panels take (Wayland), a panel's height is left free.
void OpenApplication(std::optional<Application>& app, int& argc, char** argv, QSize largest);

}  // namespace vx
