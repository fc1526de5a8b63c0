// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Inside the controls: the picture boxes that hold drawing not yet on the screen.
#pragma once

namespace vx {

class PictureBox;

void QueueDrawing(PictureBox* box);   // the box has pending drawing; once until it is flushed
void ForgetDrawing(PictureBox* box);  // the box is going away

}  // namespace vx
