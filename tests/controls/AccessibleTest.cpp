// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told of the painted controls: role, name, state, value and text, and the
// application's windows (dialogs that are popups among them). The changes a reader hears are the
// journeys' (e2e.access_*): without a platform bridge Qt sends no accessibility event.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QListWidget>
#include <QRadioButton>
#include <algorithm>
#include <vector>

#include "platform/controls/Controls.h"

using namespace vx;

namespace {

QAccessibleInterface* Of(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

TEST(Accessible, PaintedControlsHaveTheRoleAndNameTheyAreGiven) {
  struct Case {
    AccessRole role;
    QAccessible::Role qt;
  } cases[] = {
      {AccessRole::Button, QAccessible::Button},     {AccessRole::RadioButton, QAccessible::RadioButton},
      {AccessRole::CheckBox, QAccessible::CheckBox}, {AccessRole::SpinBox, QAccessible::SpinBox},
      {AccessRole::Text, QAccessible::StaticText},   {AccessRole::Picture, QAccessible::Graphic},
      {AccessRole::Group, QAccessible::Grouping},    {AccessRole::PageTab, QAccessible::PageTab},
      {AccessRole::Page, QAccessible::Document},     {AccessRole::Dialog, QAccessible::Dialog},
      {AccessRole::Alert, QAccessible::AlertMessage}};
  QWidget window;
  for (const Case& c : cases) {
    auto* box = new PictureBox(&window);
    SetAccess(*box, c.role, "Estrellas/Rect.", "línea uno\r\nlínea dos");
    QAccessibleInterface* i = Of(box);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->role(), c.qt) << static_cast<int>(c.role);
    EXPECT_EQ(i->text(QAccessible::Name), QString::fromUtf8("Estrellas/Rect."));
    EXPECT_EQ(i->text(QAccessible::Description), QString::fromUtf8("línea uno\nlínea dos"));  // one line feed
  }
  // Without a role a picture box stays what Qt makes of a plain widget.
  PictureBox plain(&window);
  EXPECT_EQ(Of(&plain)->role(), QAccessible::Client);
}

TEST(Accessible, CheckedValueAndTextAreTold) {
  QWidget window;
  PictureBox radio(&window), spin(&window), text(&window), tab(&window);
  SetAccess(radio, AccessRole::RadioButton, "Granate");
  SetAccess(spin, AccessRole::SpinBox, "Zoom de la imagen");
  SetAccess(text, AccessRole::Text, "Cronómetro");
  SetAccess(tab, AccessRole::PageTab, "Por fecha");
  EXPECT_FALSE(Of(&radio)->state().checkable);  // not a choice until it is told one
  EXPECT_EQ(Of(&spin)->valueInterface(), nullptr);
  EXPECT_EQ(Of(&text)->textInterface(), nullptr);

  SetAccessChecked(radio, true);
  SetAccessChecked(tab, true);
  SetAccessValue(spin, 105, 5, 995);
  SetAccessText(text, "0:00:07");
  EXPECT_TRUE(Of(&radio)->state().checkable);
  EXPECT_TRUE(Of(&radio)->state().checked);
  EXPECT_TRUE(Of(&tab)->state().selected);  // a tab is selected, not checked
  EXPECT_FALSE(Of(&tab)->state().checked);
  QAccessibleValueInterface* v = Of(&spin)->valueInterface();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->currentValue().toInt(), 105);
  EXPECT_EQ(v->minimumValue().toInt(), 5);
  EXPECT_EQ(v->maximumValue().toInt(), 995);
  QAccessibleTextInterface* t = Of(&text)->textInterface();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->text(0, -1), QString("0:00:07"));
  EXPECT_EQ(t->characterCount(), 7);
  EXPECT_EQ(t->text(2, 4), QString("00"));
  EXPECT_EQ(t->text(5, 2), QString());
  SetAccessChecked(radio, false);
  EXPECT_FALSE(Of(&radio)->state().checked);
}

TEST(Accessible, OptionButtonsAreRadioButtonsOfTheirCaption) {
  QWidget row;
  OptionButton a(&row), b(&row);
  a.setCaption("Siempre visible");
  b.setCaption("Botón derecho");
  SetAccessDescription(*a.button(), "Ayuda de la aplicación");
  a.setValue(true);
  QAccessibleInterface* i = Of(a.button());
  EXPECT_EQ(i->role(), QAccessible::RadioButton);  // Qt alone would call it a check box
  EXPECT_EQ(i->text(QAccessible::Name), QString("Siempre visible"));
  EXPECT_EQ(i->text(QAccessible::Description), QString::fromUtf8("Ayuda de la aplicación"));
  EXPECT_TRUE(i->state().checked);
  b.setValue(true);
  EXPECT_FALSE(i->state().checked);
  EXPECT_TRUE(Of(b.button())->state().checked);
}

TEST(Accessible, AStandardControlIsNamedWhereItTakesTheFocus) {
  QWidget window;
  ListBox list(&window);
  SetAccessName(list, "Número de piezas");
  EXPECT_EQ(list.widget()->accessibleName(), QString::fromUtf8("Número de piezas"));
  EXPECT_TRUE(list.accessibleName().isEmpty());  // the wrapper adds no second name
}

TEST(Accessible, DialogsThatArePopupsAreWindowsOfTheApplication) {
  Form game;
  Form dialog(&game);
  dialog.setWindowFlag(Qt::Popup);   // as a dialog over the game is where the system places windows
  QWidget menu(nullptr, Qt::Popup);  // any other popup stays out, as Qt has it
  QAccessibleInterface* app = Of(qApp);
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(app->role(), QAccessible::Application);
  std::vector<QObject*> windows;
  for (int k = 0; k < app->childCount(); ++k) windows.push_back(app->child(k)->object());
  EXPECT_NE(std::find(windows.begin(), windows.end(), &game), windows.end());
  EXPECT_NE(std::find(windows.begin(), windows.end(), &dialog), windows.end());
  EXPECT_EQ(std::find(windows.begin(), windows.end(), &menu), windows.end());
  QAccessibleInterface* d = Of(&dialog);
  EXPECT_EQ(d->parent()->object(), qApp);  // not a child of the game window
  EXPECT_GE(app->indexOfChild(d), 0);
  EXPECT_EQ(d->role(), QAccessible::Window);
}

}  // namespace
