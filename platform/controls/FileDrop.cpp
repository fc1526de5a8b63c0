// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The file of a drop, read from its URL list or its text.
#include "platform/controls/FileDrop.h"

#include <QMimeData>
#include <QUrl>

namespace vx {
namespace {

std::optional<std::string> LocalFile(const QUrl& url) {
  if (!url.isValid() || url.scheme() != QLatin1String("file")) return std::nullopt;
  if (!url.host().isEmpty() && url.host() != QLatin1String("localhost")) return std::nullopt;
  if (url.hasQuery() || url.hasFragment()) return std::nullopt;
  // The path's own bytes: a name that is not UTF-8 comes percent-encoded and stays as it is.
  const QByteArray path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
  if (!path.startsWith('/') || path.contains('\0')) return std::nullopt;
  return path.toStdString();
}

}  // namespace

std::optional<std::string> DroppedFile(const QMimeData& data) {
  if (data.hasUrls()) {
    const QList<QUrl> urls = data.urls();
    if (urls.size() != 1) return std::nullopt;
    return LocalFile(urls.front());
  }
  if (data.hasText()) {
    const QString text = data.text().trimmed();
    if (!text.startsWith(QLatin1String("file://")) || text.contains(QLatin1Char('\n'))) return std::nullopt;
    return LocalFile(QUrl(text, QUrl::StrictMode));
  }
  return std::nullopt;
}

}  // namespace vx
