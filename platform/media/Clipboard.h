// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop clipboard's picture.
#pragma once
#include <QSize>

#include "platform/raster/Surface.h"

namespace vx {

// The clipboard holds a picture: an image, or the bytes of a picture file of any format.
bool ClipboardHasBitmap();
// The clipboard's picture, through the decoders and the budget of a picture file (Picture.h). False
// when it holds none the game can use; `declared` then gives the size its header states, when it
// states one (a picture beyond the budget is refused before it is decoded).
bool ClipboardBitmap(Surface& out, QSize* declared = nullptr);

}  // namespace vx
