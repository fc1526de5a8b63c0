// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Resources compiled into the executable: the twelve sounds, the four hand cursors and the artwork.
// Layout in the resource tree: :/sounds/<id>.wav, :/cursors/<lower-case name>.png (32 × 32, hot spot
// (12, 1)), :/images/<name>.png or .bmp, :/fonts/LiberationSans-<face>.ttf.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/raster/Surface.h"

namespace vx {

// Sound resource `id` (1..12) of type VDX_SOUND: a complete wave file; empty when it does not exist.
std::vector<std::uint8_t> LoadSoundResource(int id);
// Window artwork by name (e.g. "BmpBoton"); false when missing.
bool LoadImageResource(const std::string& name, Surface& out);

}  // namespace vx
