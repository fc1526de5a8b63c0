// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The UTF-8 check the record writer and reader share, and the text shown for bytes of any kind.
#pragma once
#include <string>
#include <string_view>

namespace vx {

// True when s is well-formed UTF-8: no overlong forms, surrogates or code points past U+10FFFF.
bool ValidUtf8(std::string_view s);
// The text to show for s: s itself when it is UTF-8; otherwise its bytes read as Windows-1252, the
// code page of names from older systems.
std::string ShownText(std::string_view s);

}  // namespace vx
