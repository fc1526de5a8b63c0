// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The X11 clipboard read on a connection of our own, bounded in size and in time. Qt's own reading
// takes in the whole transfer before anyone may look at its size, and waits seconds at every step
// for an owner that does not answer.
#pragma once
#include <QByteArray>
#include <QStringList>
#include <cstddef>

namespace vx {

enum class SelectionResult { Done, Refused, TooLarge, TimedOut };

// The formats (targets) the clipboard's owner offers. Refused: no owner, or no display.
SelectionResult X11ClipboardTargets(QStringList& out, int timeoutMs);
// The bytes of one format: TooLarge, before they are read, when the owner states more than maxBytes
// (or when more arrives than it stated); TimedOut when the whole transfer takes longer than the
// timeout, however the owner paces it.
SelectionResult X11ClipboardData(const QString& format, std::size_t maxBytes, int timeoutMs, QByteArray& out);

}  // namespace vx
