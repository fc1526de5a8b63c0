// Conversion of Qt images into surfaces, shared by the picture, clipboard and resource loaders.
#pragma once
#include <QImage>
#include <cstdint>

#include "platform/raster/Surface.h"

namespace vx {

// Copies the image into `out` (resized to it); transparent pixels are laid over white. The image is
// drawn straight into the surface's own pixels, so no third copy is made.
// False when the image is empty or too large to hold.
bool SurfaceFromImage(const QImage& image, Surface& out);
// One row of an RGB32, ARGB32 or ARGB32_Premultiplied image in the surface's storage, laid over white.
void RowOverWhite(const QImage& image, int y, std::uint32_t* dst);

}  // namespace vx
