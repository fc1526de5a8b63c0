// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// PonCursor: gives a control one of the four hand pointers carried in the program.
#include "platform/controls/Control.h"
#include "platform/controls/Controls.h"
#include "support/PuzzBas.h"

void PonCursor(vx::PictureBox& control, const std::string& name) { control.setCustomPointer(name); }

void PonCursor(vx::Control& control, const std::string& name) { control.setCustomPointer(name); }
