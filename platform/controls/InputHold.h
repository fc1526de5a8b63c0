// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Input that arrives while an animation blocks the game: held, not handled, so that the animation
// can learn that the player did something without letting any handler run in the middle of a step.
#pragma once

namespace vx {

// Lets the events other than input run once (timers, drawing, the window system's own) and holds
// the mouse, key and close events that arrive meanwhile; true when input is being held.
bool InputWaiting();
// Hands the held input to its receivers, oldest first, as if it had just arrived. DoEvents does it
// before it lets the other events run, and the event loop when it next runs outside a look for input.
void DeliverHeldInput();

}  // namespace vx
