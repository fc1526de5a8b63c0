// The desktop clipboard's picture through Qt.
#include "platform/media/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "platform/media/Picture.h"
#include "platform/media/QtImage.h"

namespace vx {

bool ClipboardHasBitmap() {
  if (!QGuiApplication::instance()) return false;
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data && data->hasImage();
}

bool ClipboardBitmap(Surface& out) {
  if (!ClipboardHasBitmap()) return false;
  QImage img = QGuiApplication::clipboard()->image();
  if (img.isNull() || !PictureSizeAllowed(img.width(), img.height())) return false;
  return SurfaceFromImage(img, out);
}

}  // namespace vx
