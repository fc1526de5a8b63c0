// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every test binary runs on Qt's offscreen platform unless told otherwise, also when CTest lists its tests.
#include <cstdlib>

namespace {
const bool kOffscreen = [] { return setenv("QT_QPA_PLATFORM", "offscreen", 0) == 0; }();
}  // namespace
