// Windows metafiles (WMF through libwmf) and enhanced metafiles (EMF through libemf2svg and Qt SVG),
// drawn at their natural size into a surface.
#pragma once
#include <QByteArray>

#include "platform/raster/Surface.h"

namespace vx {

int DecodeWmf(const QByteArray& data, Surface& out);
int DecodeEmf(const QByteArray& data, Surface& out);

}  // namespace vx
