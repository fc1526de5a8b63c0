// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Conversion of Qt images into surfaces, shared by the picture, clipboard and resource loaders.
#pragma once
#include <QImage>
#include <cstdint>

#include "platform/raster/Surface.h"

namespace vx {

// Qt readers' ceiling on a decoded image, set once in every process before a picture is read: the
// largest picture the budget admits, at 8 bytes a pixel.
void SetReaderAllocationLimit();
// Copies the image into `out` (resized to it); transparent pixels are laid over white. The image is
// drawn straight into the surface's own pixels, so no third copy is made.
// False when the image is empty or too large to hold.
bool SurfaceFromImage(const QImage& image, Surface& out);
// One row of an image in the surface's storage, laid over white; read in place for RGB32, ARGB32 and
// ARGB32_Premultiplied, converted a row at a time from any other format.
void RowOverWhite(const QImage& image, int y, std::uint32_t* dst);

}  // namespace vx
