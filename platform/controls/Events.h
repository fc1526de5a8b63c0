// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the game's mouse and key handlers receive: button numbers, the shift mask, key codes.
#pragma once
#include <functional>

namespace vx {

// Button numbers and shift mask of mouse events, as the game's handlers receive them.
enum MouseButton : int { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
enum ShiftMask : int { kShift = 1, kCtrl = 2, kAlt = 4 };

// Key codes of KeyDown (the original platform's virtual keys) that the game tests.
enum KeyCode : int {
  kKeyBack = 8,
  kKeyTab = 9,
  kKeyReturn = 13,
  kKeyEscape = 27,
  kKeySpace = 32,
  kKeyPageUp = 33,
  kKeyPageDown = 34,
  kKeyEnd = 35,
  kKeyHome = 36,
  kKeyLeft = 37,
  kKeyUp = 38,
  kKeyRight = 39,
  kKeyDown = 40,
  kKeyF1 = 112,
  kKeyF4 = 115,
  kKeyF11 = 122,
};

using MouseHandler = std::function<void(int button, int shift, int x, int y)>;
using KeyHandler = std::function<void(int key)>;
// KeyPress receives the character code of keys that give one (Return 13, Escape 27, letters as
// typed); KeyDown receives the key code of every key (KeyCode, letters upper case, digits) and the
// shift mask.
using KeyDownHandler = std::function<void(int keyCode, int shift)>;

}  // namespace vx
