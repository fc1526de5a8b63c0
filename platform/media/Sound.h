// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Sound output: a complete in-memory RIFF WAVE file played asynchronously; a new sound cuts off the
// one still playing; without an audio device nothing is heard and nothing is reported.
#pragma once
#include <cstdint>
#include <vector>

namespace vx {

// The samples are copied: the bytes need not outlive the call.
void PlayWave(const std::vector<std::uint8_t>& wave);
void StopSound();
// Test seam: counts PlayWave calls instead of, or as well as, playing.
int SoundsStartedForTesting();
// Test seam: counts the sounds that StopSound ended, a new sound cutting off its predecessor included
// (counted with or without an audio device).
int SoundsCutForTesting();

}  // namespace vx
