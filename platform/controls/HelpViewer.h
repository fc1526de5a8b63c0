// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The help viewer: the help file shown one page at a time, in a window of its own.
#pragma once
#include <string>

class QWidget;

namespace vx {

// The help viewer, one window at a time, over the window that asked for it (the game's or a dialog's)
// and kept while that one asks again; closed, it gives that window the keys back. Both calls return
// as soon as it is on the screen; a file that cannot be shown gives a notice in the window. Topic 0
// or an unknown topic shows the contents page.
void ShowHelpContents(const std::string& path);
void ShowHelpTopic(const std::string& path, int topic);
// The viewer window and the Markdown it shows now; nullptr and empty when none is open.
QWidget* HelpViewerWindow();
std::string HelpViewerPage();

}  // namespace vx
