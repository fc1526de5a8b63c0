// Conversion of Qt images into surfaces, shared by the picture, clipboard and resource loaders.
#pragma once
#include <QImage>

#include "platform/raster/Surface.h"

namespace vx {

// Copies the image into `out` (resized to it); transparent pixels are laid over white.
// False when the image is empty or too large to hold.
bool SurfaceFromImage(const QImage& image, Surface& out);
// The surface as a Qt image in its own RGBX8888 storage (a copy).
QImage ImageFromSurface(const Surface& s);

}  // namespace vx
