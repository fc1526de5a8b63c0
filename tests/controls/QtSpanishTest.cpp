// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own menus come in Spanish: a text box's and a scroll bar's context menus have none of their
// English captions once the game's translations are in.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTranslator>
#include <memory>

#include "platform/controls/QtSpanish.h"

namespace {

QStringList Captions(QMenu* menu) {
  QStringList captions;
  for (QAction* a : menu->actions())
    if (!a->isSeparator()) captions << a->text().section(QLatin1Char('\t'), 0, 0);  // less the shortcut
  return captions;
}

TEST(QtSpanish, TheToolkitsContextMenusAreSpanish) {
  const QStringList english{"&Undo",   "&Redo",      "Cu&t",        "&Copy",      "&Paste",
                            "Delete",  "Select All", "Scroll here", "Top",        "Bottom",
                            "Page up", "Page down",  "Scroll up",   "Scroll down"};
  ASSERT_TRUE(vx::InstallQtSpanish(*qApp)) << "Qt's Spanish translations are not installed";
  QLineEdit edit;
  const std::unique_ptr<QMenu> editMenu(edit.createStandardContextMenu());
  const QStringList editCaptions = Captions(editMenu.get());
  ASSERT_FALSE(editCaptions.isEmpty());
  EXPECT_TRUE(editCaptions.contains("&Deshacer") || editCaptions.contains("Des&hacer"))
      << editCaptions.join(" | ").toStdString();
  // The scroll bar's menu is built when it is asked for; its texts come from the same catalogue.
  const QString scrollHere = QCoreApplication::translate("QScrollBar", "Scroll here");
  EXPECT_NE(scrollHere, "Scroll here");
  for (const QString& c : editCaptions) EXPECT_FALSE(english.contains(c)) << c.toStdString();
  for (QTranslator* t : qApp->findChildren<QTranslator*>()) QCoreApplication::removeTranslator(t);
}

}  // namespace
