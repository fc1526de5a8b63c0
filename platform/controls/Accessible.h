// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader learns of the controls the game paints itself: a role, a name, and the
// state, value or text that the painting shows. Set on a picture box, a hot spot or a form; the
// standard controls (lists, text boxes, push buttons) speak for themselves once named.
#pragma once
#include <QWidget>
#include <string>

namespace vx {

enum class AccessRole {
  Default,      // what Qt says of a plain widget
  Button,       // a picture that acts when pressed
  RadioButton,  // one of a group of choices; checked when chosen
  CheckBox,     // a two-state switch; checked when on
  SpinBox,      // a number stepped between bounds (SetAccessValue)
  Text,         // a text the player reads, which may change (SetAccessText)
  Picture,      // a picture with nothing to press
  Group,        // a panel that gathers controls under its caption
  PageTab,      // a tab of a notebook; checked when its section is shown
  Page,         // a page of text (SetAccessText)
  Dialog,       // a window that asks for choices
  Alert,        // a window that tells or asks one thing
};

// The role and the name (UTF-8) of `w`; the description is what a tool tip would add, and stays
// whether tool tips are shown or not.
void SetAccess(QWidget& w, AccessRole role, const std::string& name, const std::string& description = {});
void SetAccessName(QWidget& w, const std::string& name);
void SetAccessDescription(QWidget& w, const std::string& description);
// Checked or not (radio buttons, check boxes, tabs); a screen reader hears the change.
void SetAccessChecked(QWidget& w, bool checked);
// The number a spinner shows, with its bounds.
void SetAccessValue(QWidget& w, int value, int minimum, int maximum);
// The text a text or a page shows now.
void SetAccessText(QWidget& w, const std::string& text);
std::string AccessText(const QWidget& w);

}  // namespace vx
