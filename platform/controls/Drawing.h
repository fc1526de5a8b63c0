// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing rule: what was drawn on visible picture boxes reaches the screen synchronously.
#pragma once

namespace vx {

// Lets pending events run once (the original DoEvents); first puts pending drawing on the screen.
void DoEvents();
// Puts whatever was drawn on visible picture boxes on the screen now.
void FlushDrawing();

}  // namespace vx
