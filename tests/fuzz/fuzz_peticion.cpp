// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: the record a second start sends the running game, the one thing the channel takes
// from outside. Whatever the bytes, a request read is one the game would have written: an absolute
// picture name or none, within the bounds, and it is read back the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/OtraPartida.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto p = LeePeticion(std::string(reinterpret_cast<const char*>(data), size));
  if (!p) return 0;
  if (!p->imagen.empty() && p->imagen[0] != '/') __builtin_trap();
  if (p->imagen.find('\0') != std::string::npos || p->imagen.size() > 4095 || p->ficha.size() > 512)
    __builtin_trap();
  const auto otra = LeePeticion(EscribePeticion(*p));
  if (!otra || otra->imagen != p->imagen || otra->ficha != p->ficha) __builtin_trap();
  return 0;
}
