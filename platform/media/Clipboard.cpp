// The desktop clipboard's picture through Qt.
#include "platform/media/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "platform/media/Picture.h"
#include "platform/media/QtImage.h"
#include "platform/services/ErrorCodes.h"

namespace vx {
namespace {

// The encoded formats offered, the lossless ones first; another program's picture arrives so.
QStringList EncodedFormats(const QMimeData& data) {
  QStringList formats;
  for (const char* preferred : {"image/png", "image/bmp"})
    if (data.hasFormat(preferred)) formats << preferred;
  for (const QString& f : data.formats())
    if (f.startsWith(QLatin1String("image/")) && !formats.contains(f)) formats << f;
  return formats;
}

}  // namespace

bool ClipboardHasBitmap() {
  if (!QGuiApplication::instance()) return false;
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data && (data->hasImage() || !EncodedFormats(*data).isEmpty());
}

bool ClipboardBitmap(Surface& out, QSize* declared) {
  if (declared) *declared = QSize();
  if (!ClipboardHasBitmap()) return false;
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  // The bytes are outside input like a file's, and go the file's way: the size from the header,
  // then the decoder (Qt's own clipboard image would decode them here, without a bound).
  for (const QString& format : EncodedFormats(*data)) {
    const QByteArray bytes = data->data(format);
    if (bytes.isEmpty()) continue;
    int w = 0, h = 0;
    if (declared && PictureHeaderSize(bytes, w, h)) *declared = QSize(w, h);
    Surface s;
    if (DecodePicture(bytes, s) != kErrNone) return false;
    out = std::move(s);
    return true;
  }
  // A picture this process put there is an image in memory already.
  const QImage img = qvariant_cast<QImage>(data->imageData());
  if (declared && !img.isNull()) *declared = img.size();
  if (img.isNull() || !PictureSizeAllowed(img.width(), img.height())) return false;
  return SurfaceFromImage(img, out);
}

}  // namespace vx
