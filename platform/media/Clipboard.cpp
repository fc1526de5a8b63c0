// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop clipboard's picture through Qt, and on X11 through a reading of our own.
#include "platform/media/Clipboard.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "platform/media/Picture.h"
#include "platform/media/QtImage.h"
#include "platform/media/X11Selection.h"
#include "platform/services/ErrorCodes.h"

namespace vx {
namespace {

// What another program's clipboard may cost: the formats are asked for within this, the picture's
// bytes (no more than a picture file of the budget) arrive within that, however the owner paces them.
constexpr int kTargetsMs = 1500;
constexpr int kTransferMs = 4000;
constexpr std::size_t kMaxClipboardBytes = std::size_t{kMaxPicturePixels} * 4 + (std::size_t{1} << 20);

// Another program's clipboard on X11 is read by X11Selection: Qt's reading would take in the whole
// transfer unbounded and wait on a silent owner at every step. Elsewhere (Wayland, our own picture)
// Qt's clipboard is the only way in.
bool ForeignX11() {
  return QGuiApplication::platformName() == QLatin1String("xcb") &&
         !QGuiApplication::clipboard()->ownsClipboard();
}

// The encoded formats offered, the lossless ones first; another program's picture arrives so.
QStringList EncodedFormats(const QStringList& offered) {
  QStringList formats;
  for (const char* preferred : {"image/png", "image/bmp"})
    if (offered.contains(QLatin1String(preferred))) formats << preferred;
  for (const QString& f : offered)
    if (f.startsWith(QLatin1String("image/")) && !formats.contains(f)) formats << f;
  return formats;
}

QStringList OfferedFormats() {
  if (ForeignX11()) {
    QStringList targets;
    return X11ClipboardTargets(targets, kTargetsMs) == SelectionResult::Done ? targets : QStringList();
  }
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data ? data->formats() : QStringList();
}

// The bytes of one format, bounded where the window system lets us bound them: within `ms`, or
// `timedOut` says that the owner did not send them in time.
QByteArray FormatBytes(const QString& format, int ms, bool& timedOut) {
  timedOut = false;
  if (!ForeignX11()) return QGuiApplication::clipboard()->mimeData()->data(format);
  QByteArray bytes;
  const SelectionResult r = X11ClipboardData(format, kMaxClipboardBytes, ms, bytes);
  timedOut = r == SelectionResult::TimedOut;
  return r == SelectionResult::Done ? bytes : QByteArray();
}

// An owner that offers many formats and sends none would otherwise hold the game a transfer each.
constexpr int kMaxFormatsTried = 4;

}  // namespace

bool ClipboardHasBitmap() {
  if (!QGuiApplication::instance()) return false;
  if (ForeignX11()) return !EncodedFormats(OfferedFormats()).isEmpty();
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data && (data->hasImage() || !EncodedFormats(data->formats()).isEmpty());
}

bool ClipboardBitmap(Surface& out, QSize* declared) {
  if (declared) *declared = QSize();
  if (!QGuiApplication::instance()) return false;
  const QStringList formats = EncodedFormats(OfferedFormats());
  // The bytes are outside input like a file's, and go the file's way: the size from the header,
  // then the decoder (Qt's own clipboard image would decode them here, without a bound).
  // One deadline for the whole paste, whatever the number of formats.
  QElapsedTimer clock;
  clock.start();
  for (qsizetype i = 0; i < formats.size() && i < kMaxFormatsTried; ++i) {
    const int left = kTransferMs - static_cast<int>(clock.elapsed());
    if (left <= 0) return false;
    bool timedOut = false;
    const QByteArray bytes = FormatBytes(formats[i], left, timedOut);
    if (timedOut) return false;
    if (bytes.isEmpty()) continue;
    int w = 0, h = 0;
    if (declared && PictureHeaderSize(bytes, w, h)) *declared = QSize(w, h);
    Surface s;
    if (DecodePicture(bytes, s) != kErrNone) return false;
    out = std::move(s);
    return true;
  }
  if (ForeignX11()) return false;
  // A picture this process put there is an image in memory already.
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data || !data->hasImage()) return false;
  const QImage img = qvariant_cast<QImage>(data->imageData());
  if (declared && !img.isNull()) *declared = img.size();
  if (img.isNull() || !PictureSizeAllowed(img.width(), img.height())) return false;
  return SurfaceFromImage(img, out);
}

}  // namespace vx
