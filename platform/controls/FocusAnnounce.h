// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader says of the thing that has the keyboard focus inside a control the game paints
// itself (a piece on the work area): the control's accessible name, and a focus event for it.
#pragma once
#include <string>

class QWidget;

namespace vx {

// Names what has the focus in `w` and tells the assistive technologies (AT-SPI) that the focus is
// there, so that the name is read out now. `w` takes the keyboard focus if it has not got it.
void AnnounceFocus(QWidget& w, const std::string& name);

}  // namespace vx
