// The UTF-8 check the record writer and reader share.
#pragma once
#include <string_view>

namespace vx {

// True when s is well-formed UTF-8: no overlong forms, surrogates or code points past U+10FFFF.
bool ValidUtf8(std::string_view s);

}  // namespace vx
