// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Resources compiled into the executable, read through Qt's resource system.
#include "platform/media/Resources.h"

#include <QFile>
#include <QImage>

#include "platform/media/QtImage.h"

namespace vx {

// Both loaders build a resource path from their argument and signal a missing resource through the
// result alone: an empty vector for a sound, false for an image.
std::vector<std::uint8_t> LoadSoundResource(int id) {
  QFile f(QStringLiteral(":/sounds/%1.wav").arg(id));
  if (!f.open(QIODevice::ReadOnly)) return {};
  QByteArray bytes = f.readAll();
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

bool LoadImageResource(const std::string& name, Surface& out) {
  const QString base = QStringLiteral(":/images/") + QString::fromStdString(name);
  // The first extension that decodes wins, so a .png hides a .bmp of the same name.
  for (const char* ext : {".png", ".bmp"}) {
    QImage img(base + QLatin1String(ext));
    if (!img.isNull()) return SurfaceFromImage(img, out);
  }
  return false;
}

}  // namespace vx
