// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Picture files: BMP (plain, RLE4, RLE8), JPEG, WMF and EMF (drawn at their natural size) decoded into
// a surface, and a surface saved as a BMP file. Return an error number of ErrorCodes.h (0 = done).
#pragma once
#include <QByteArray>
#include <string>

#include "platform/raster/Surface.h"

namespace vx {

// Pictures whose natural size exceeds this on either side are refused before they are decoded.
constexpr int kMaxPictureSide = 16384;
// And those of more pixels than this in all: the pixel budget, checked against the declared size
// before anything is allocated. A 64-megapixel photograph (9248 × 6936) still loads; its one decoded
// copy takes 256 MB, and the file itself at most as much again.
constexpr long long kMaxPicturePixels = 64LL * 1024 * 1024;
// Whether a picture of this natural size may be decoded or taken in at all.
inline bool PictureSizeAllowed(double w, double h, long long maxPixels = kMaxPicturePixels) {
  return w >= 1 && h >= 1 && w <= kMaxPictureSide && h <= kMaxPictureSide && w * h <= double(maxPixels);
}

// Decoded in the child process of MetafileChild.h, whatever the format; out takes the picture's size.
int LoadPicture(const std::string& path, Surface& out);
// The natural size a whole BMP, JPEG, PNG or GIF file declares, read without decoding it, also
// beyond what LoadPicture takes in; other formats and damaged files give kErrInvalidPicture.
int PictureSize(const std::string& path, int& width, int& height);
// The same for a picture's bytes already in memory (the clipboard's): the same budget and decoders.
int DecodePicture(const QByteArray& data, Surface& out);
// The bitmap and JPEG decoders the child runs, on bytes in memory; a lower `maxPixels` keeps the
// fuzz targets' pictures small.
int DecodeBmp(const QByteArray& data, Surface& out, long long maxPixels = kMaxPicturePixels);
int DecodeJpeg(const QByteArray& data, Surface& out, long long maxPixels = kMaxPicturePixels);
// The size a picture's header states, read without decoding it (BMP, PNG, GIF and JPEG); false for
// other formats and for a header cut short.
bool PictureHeaderSize(const QByteArray& data, int& width, int& height);
// Saved as a 24-bit BMP file, a few rows at a time.
int SavePicture(const Surface& picture, const std::string& path);

}  // namespace vx
