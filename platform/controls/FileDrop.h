// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a drop from a file manager carries: the one local file it names, or nothing.
#pragma once
#include <optional>
#include <string>

class QMimeData;

namespace vx {

// The file of a drop: a list of exactly one URL of this machine (file:///…, file://localhost/…),
// or a text that is one such URL. Its bytes as the URL gives them, also where they are not UTF-8.
// Anything else (several files, another machine's, http://, a bare text) is no file.
std::optional<std::string> DroppedFile(const QMimeData& data);

}  // namespace vx
