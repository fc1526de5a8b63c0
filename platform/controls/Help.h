// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Keyboard focus and the F1 key (each widget may carry a help topic; F1 asks for the topic of the
// widget with the focus, or of the nearest container that has one).
#pragma once
#include <functional>
#include <string>

class QWidget;

namespace vx {

void SetHelpTopic(QWidget& w, int topic);  // 0 removes it
int HelpTopic(const QWidget& w);           // own topic, 0 when none
// The topic F1 shows for a widget: its own, else its nearest ancestor's; 0 when none has one.
int HelpTopicFor(const QWidget* w);
// Called with the topic when F1 is pressed anywhere in the program.
void SetHelpHandler(std::function<void(int topic)> handler);
// Asks the same handler for a topic, as F1 would (what's-this help of a dialog).
void RequestHelpTopic(int topic);
// Gives the keyboard focus to a widget and its window.
void SetFocusTo(QWidget& w);

}  // namespace vx
