// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A progressive JPEG whose last scan is repeated: libjpeg decodes every repetition over the whole
// picture (a warning each, never an error), so the decoding time grows with the scans while the
// file stays small, a few bytes a scan of a plain grey picture.
#pragma once
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>

namespace vxtest {

inline QByteArray ProgressiveJpegWithScans(int width, int height, int extraScans) {
  QImage grey(width, height, QImage::Format_Grayscale8);
  grey.fill(128);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setProgressiveScanWrite(true);
  if (!writer.write(grey)) return {};
  const QByteArray jpeg = buffer.data();
  const auto* b = reinterpret_cast<const unsigned char*>(jpeg.constData());
  const qsizetype n = jpeg.size();
  // The segments up to each scan have their lengths; a scan's coded data ends at the first marker
  // that is neither a stuffed 0xFF nor a restart.
  qsizetype at = 2, lastScan = -1, end = -1;
  while (at + 2 <= n && b[at] == 0xFF) {
    const unsigned marker = b[at + 1];
    if (marker == 0xD9) {
      end = at;
      break;
    }
    if (at + 4 > n) break;
    const qsizetype length = (b[at + 2] << 8) | b[at + 3];
    if (marker == 0xDA) lastScan = at;
    at += 2 + length;
    if (marker != 0xDA) continue;
    while (at + 1 < n && !(b[at] == 0xFF && b[at + 1] != 0 && (b[at + 1] < 0xD0 || b[at + 1] > 0xD7))) ++at;
  }
  if (lastScan < 0 || end < 0) return {};
  const QByteArray scan = jpeg.mid(lastScan, end - lastScan);
  QByteArray out = jpeg.left(end);
  out.reserve(end + scan.size() * extraScans + 2);
  for (int i = 0; i < extraScans; ++i) out += scan;
  out += jpeg.mid(end);
  return out;
}

}  // namespace vxtest
