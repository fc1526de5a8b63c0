// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture kinds the browser offers, asked of the decoders present on this system.
#include "platform/media/PictureKinds.h"

#include <QImageReader>

namespace vx {

namespace {

// BMP (and its run-length files), WMF, EMF and JPEG have decoders of the game's own: always there.
constexpr const char* kOwnPatterns = "*.bmp;*.rle;*.wmf;*.emf;*.jpg;*.jpeg";

// The other kinds, each read by one of Qt's image plugins, which a system may lack (the WebP and
// TIFF readers come in a package of their own, the SVG one with Qt SVG).
struct OtherKind {
  const char* reader;
  const char* patterns;
};
constexpr OtherKind kOtherKinds[] = {
    {"png", "*.png"}, {"gif", "*.gif"}, {"webp", "*.webp"}, {"tiff", "*.tif;*.tiff"}, {"svg", "*.svg"},
};

}  // namespace

std::string PictureFilePattern(const QList<QByteArray>& qtReaders) {
  std::string pattern = kOwnPatterns;
  for (const OtherKind& k : kOtherKinds)
    if (qtReaders.contains(QByteArray(k.reader))) pattern += std::string(";") + k.patterns;
  return pattern;
}

std::string PictureFilePattern() { return PictureFilePattern(QImageReader::supportedImageFormats()); }

}  // namespace vx
