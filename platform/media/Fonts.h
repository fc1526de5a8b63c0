// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The embedded sans-serif font (Liberation Sans) at the pixel sizes the windows use.
#pragma once
#include "platform/raster/Font.h"

namespace vx {

// A font of the given pixel height ("MS Sans Serif" 8.25 pt is 11 px, 9.75 pt 13 px, 12 pt 16 px).
// Fonts are cached and live for the whole run. Needs a QGuiApplication.
const Font& EmbeddedFont(int pixelSize, bool bold = false);

}  // namespace vx
