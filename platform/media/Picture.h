// Picture files: BMP (plain, RLE4, RLE8), JPEG, WMF and EMF (drawn at their natural size) decoded into
// a surface, and a surface saved as a BMP file. Return an error number of ErrorCodes.h (0 = done).
#pragma once
#include <string>

#include "platform/raster/Surface.h"

namespace vx {

// Pictures whose natural size exceeds this on either side are refused before they are decoded.
constexpr int kMaxPictureSide = 16384;
// And those of more pixels than this in all (a 16384 × 12288 photograph still loads).
constexpr long long kMaxPicturePixels = 16384LL * 12288LL;
// Whether a picture of this natural size may be decoded or taken in at all.
inline bool PictureSizeAllowed(double w, double h) {
  return w >= 1 && h >= 1 && w <= kMaxPictureSide && h <= kMaxPictureSide && w * h <= double(kMaxPicturePixels);
}

int LoadPicture(const std::string& path, Surface& out);  // out takes the picture's size
int SavePicture(const Surface& picture, const std::string& path);

}  // namespace vx
