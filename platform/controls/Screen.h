// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The screen: its size in logical pixels and the application-wide pointer.
#pragma once
#include "platform/controls/Pointers.h"  // the kinds

namespace vx {

// Application-wide pointer (Screen.MousePointer): a Pointer kind.
void SetScreenPointer(int kind);
int ScreenPointer();
int ScreenWidth();
int ScreenHeight();

}  // namespace vx
