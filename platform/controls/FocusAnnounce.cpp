// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The focused thing's name as the accessible name of its control, raised with a focus event.
#include "platform/controls/FocusAnnounce.h"

#include <QAccessible>
#include <QWidget>

#include "platform/controls/EventMapping.h"

namespace vx {

void AnnounceFocus(QWidget& w, const std::string& name) {
  if (!w.hasFocus()) w.setFocus(Qt::OtherFocusReason);
  w.setAccessibleName(ToQt(name));
  QAccessibleEvent focus(&w, QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
}

}  // namespace vx
