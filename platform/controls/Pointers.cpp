// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Mouse pointers: the platform shapes by kind and the hand cursors carried as resources.
#include <QPixmap>
#include <QVariant>
#include <QWidget>

#include "platform/controls/Controls.h"
#include "platform/controls/EventMapping.h"

namespace vx {

namespace {
// The kind is stored as a dynamic property on the widget itself, so any QWidget can carry one
// without a subclass.
constexpr char kKindProperty[] = "vxPointer";
}

std::optional<QCursor> CursorForKind(int kind) {
  switch (kind) {
    case kPointerArrow:
      return QCursor(Qt::ArrowCursor);
    case kPointerHourglass:
      return QCursor(Qt::WaitCursor);
    case kPointerNoDrop:
      return QCursor(Qt::ForbiddenCursor);
    case kPointerMove:
      return QCursor(Qt::SizeAllCursor);
    default:
      // Also reached by kPointerCustom, which has no shape here; SetWidgetPointer handles it
      // before calling.
      return std::nullopt;
  }
}

std::optional<QCursor> CustomCursor(const std::string& name) {
  // Only the name is lowered, so "Hand" loads ":/cursors/hand.png"; resource files need lower-case
  // names to be found.
  const QPixmap image(":/cursors/" + ToQt(name).toLower() + ".png");
  if (image.isNull()) return std::nullopt;
  return QCursor(image, 12, 1);
}

void SetWidgetPointer(QWidget& w, int kind) {
  // Only the number changes: after kPointerArrow replaced a custom image, going back to 99 still
  // shows the arrow.
  if (kind == kPointerCustom) {
    w.setProperty(kKindProperty, kind);  // keeps the custom image already set
    return;
  }
  const std::optional<QCursor> cursor = CursorForKind(kind);
  if (cursor)
    w.setCursor(*cursor);
  else
    w.unsetCursor();
  // Stored as given, even for an unlisted kind: 5 unsets the cursor yet reads back as 5.
  w.setProperty(kKindProperty, kind);
}

// A widget never given a kind yields an invalid QVariant, which toInt turns into 0,
// kPointerDefault.
int WidgetPointer(const QWidget& w) { return w.property(kKindProperty).toInt(); }

bool SetWidgetCustomPointer(QWidget& w, const std::string& name) {
  const std::optional<QCursor> cursor = CustomCursor(name);
  if (!cursor) return false;
  w.setCursor(*cursor);
  w.setProperty(kKindProperty, static_cast<int>(kPointerCustom));
  return true;
}

}  // namespace vx
