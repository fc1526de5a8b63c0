// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Mouse pointers: the game's pointer kinds on any widget, custom pointers from the resources.
#pragma once
#include <QCursor>
#include <optional>
#include <string>

class QWidget;

namespace vx {

// Mouse pointer kinds as the game numbers them.
enum Pointer : int {
  kPointerDefault = 0,
  kPointerArrow = 1,
  kPointerHourglass = 11,
  kPointerNoDrop = 12,
  kPointerMove = 15,  // four-arrow move pointer
  kPointerCustom = 99,
};

// The cursor of a pointer kind; nothing for the default (the widget inherits its parent's).
std::optional<QCursor> CursorForKind(int kind);
// The cursor ":/cursors/<lower-case name>.png" with hot spot (12, 1); nothing when missing.
std::optional<QCursor> CustomCursor(const std::string& name);

// Per-widget pointer kind, for widgets that are not picture boxes or controls.
void SetWidgetPointer(QWidget& w, int kind);
int WidgetPointer(const QWidget& w);
// Sets the custom pointer and kind 99; a missing resource leaves the pointer as it was.
bool SetWidgetCustomPointer(QWidget& w, const std::string& name);

}  // namespace vx
