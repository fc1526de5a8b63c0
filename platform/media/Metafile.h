// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows metafiles (WMF through libwmf) and enhanced metafiles (EMF through libemf2svg and Qt SVG),
// drawn at their natural size. The game decodes them in a child process (MetafileChild.h); these
// run the decoders themselves, for that child and for the fuzz targets.
#pragma once
#include <QByteArray>
#include <QImage>

#include "platform/media/Picture.h"
#include "platform/raster/Surface.h"

namespace vx {

// Into an RGB32, ARGB32 or ARGB32_Premultiplied image (see RowOverWhite); an error number of ErrorCodes.h.
// A lower `maxPixels` than the budget keeps the fuzz targets' pictures small.
int RenderWmf(const QByteArray& data, QImage& out, long long maxPixels = kMaxPicturePixels);
int RenderEmf(const QByteArray& data, QImage& out, long long maxPixels = kMaxPicturePixels);
// Any other format of Qt's readers (SVG, TIFF, WebP...), its size checked first where it declares one;
// a picture of 16 bits a channel stays in its own format, which RowOverWhite converts a row at a time.
int RenderOtherPicture(const QByteArray& data, QImage& out, long long maxPixels = kMaxPicturePixels);
// The same, laid over white in a surface.
int DecodeWmf(const QByteArray& data, Surface& out);
int DecodeEmf(const QByteArray& data, Surface& out);

}  // namespace vx
