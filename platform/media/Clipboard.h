// The desktop clipboard's picture.
#pragma once
#include "platform/raster/Surface.h"

namespace vx {

bool ClipboardHasBitmap();
bool ClipboardBitmap(Surface& out);  // false when the clipboard holds no picture

}  // namespace vx
