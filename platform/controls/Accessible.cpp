// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The accessible interfaces of the painted controls: what their properties say, read afresh each
// time a screen reader asks, so that a role or a name set after the first question still holds.
#include "platform/controls/Accessible.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QVariant>

#include "platform/controls/Control.h"
#include "platform/controls/EventMapping.h"
#include "platform/controls/Form.h"

namespace vx {

namespace {

// Keeps what a reader may ask as dynamic properties on the widget itself, while names and
// descriptions go into Qt's own accessible fields. The SetAccess functions write them and, when
// checked state, value or text changes, send Qt the matching event. Factory hands Qt a
// PaintedAccessible for the painted classes, which answers from those properties, and an
// ApplicationAccessible that lists the windows. A property that was never set has a meaning too:
// the widget then does not offer the state or interface that depends on it.
constexpr char kRole[] = "vxAccessRole";
constexpr char kChecked[] = "vxAccessChecked";
constexpr char kValue[] = "vxAccessValue";
constexpr char kMinimum[] = "vxAccessMinimum";
constexpr char kMaximum[] = "vxAccessMaximum";
constexpr char kText[] = "vxAccessText";

// Default ends in NoRole, which PaintedAccessible::role() takes as the sign to keep the role Qt
// gives the widget.
QAccessible::Role QtRole(AccessRole r) {
  switch (r) {
    case AccessRole::Button:
      return QAccessible::Button;
    case AccessRole::RadioButton:
      return QAccessible::RadioButton;
    case AccessRole::CheckBox:
      return QAccessible::CheckBox;
    case AccessRole::SpinBox:
      return QAccessible::SpinBox;
    case AccessRole::Text:
      return QAccessible::StaticText;
    case AccessRole::Picture:
      return QAccessible::Graphic;
    case AccessRole::Group:
      return QAccessible::Grouping;
    case AccessRole::PageTab:
      return QAccessible::PageTab;
    case AccessRole::Page:
      return QAccessible::Document;
    case AccessRole::Dialog:
      return QAccessible::Dialog;
    case AccessRole::Alert:
      return QAccessible::AlertMessage;
    case AccessRole::Default:
      break;
  }
  return QAccessible::NoRole;
}

// Line ends as one line feed, the way a reader's text has them.
QString AccessString(const std::string& s) {
  QString q = ToQt(s);
  q.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return q;
}

AccessRole RoleOf(const QWidget& w) {
  const QVariant r = w.property(kRole);
  return r.isValid() ? static_cast<AccessRole>(r.toInt()) : AccessRole::Default;
}

// Holds no data of its own: each answer is read from the widget's properties, so nothing here has
// to be refreshed when a setter runs.
class PaintedAccessible : public QAccessibleWidget,
                          public QAccessibleValueInterface,
                          public QAccessibleTextInterface {
 public:
  explicit PaintedAccessible(QWidget* w)
      : QAccessibleWidget(w, w->isWindow() ? QAccessible::Window : QAccessible::Client) {}

  // A window's parent is the application, also that of a popup, whose Qt parent is a window.
  QAccessibleInterface* parent() const override {
    if (widget()->isWindow()) return QAccessible::queryAccessibleInterface(qApp);
    return QAccessibleWidget::parent();
  }

  QAccessible::Role role() const override {
    const QAccessible::Role r = QtRole(RoleOf(*widget()));
    return r == QAccessible::NoRole ? QAccessibleWidget::role() : r;
  }

  QString text(QAccessible::Text t) const override {
    QString s = QAccessibleWidget::text(t);
    // A name set explicitly wins. Without one, a button's caption is used, stripped of its
    // mnemonic mark ("&Jugar" reads "Jugar"), and for other widgets the text given to
    // SetAccessText.
    if (t == QAccessible::Name && s.isEmpty()) {
      if (hasText()) s = textNow();
      if (auto* b = qobject_cast<QAbstractButton*>(widget())) s = b->text().remove(QLatin1Char('&'));
    }
    return s;
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    const QVariant c = widget()->property(kChecked);
    if (c.isValid()) {
      // Qt describes a tab as selected rather than checked, so the same property feeds different
      // flags; SetAccessChecked makes the same choice for its event.
      if (RoleOf(*widget()) == AccessRole::PageTab) {
        s.selectable = true;
        s.selected = c.toBool();
      } else {
        s.checkable = true;
        s.checked = c.toBool();
      }
    }
    // Comes after the property so that a real checkable button reports its actual state, whatever
    // the property says.
    if (auto* b = qobject_cast<QAbstractButton*>(widget()); b && b->isCheckable()) {
      s.checkable = true;
      s.checked = b->isChecked();
    }
    if (hasText()) s.readOnly = true;
    return s;
  }

  // An interface is offered only once its property exists, so a widget gains a value or a text
  // with the first call to its setter. The casts matter: the result is a void pointer, and with
  // several base classes each base may lie at a different address within the object.
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::ValueInterface && widget()->property(kValue).isValid())
      return static_cast<QAccessibleValueInterface*>(this);
    if (t == QAccessible::TextInterface && hasText()) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  // The value: the player changes it with the control's own keys, not through the reader.
  QVariant currentValue() const override { return widget()->property(kValue); }
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return widget()->property(kMaximum); }
  QVariant minimumValue() const override { return widget()->property(kMinimum); }
  QVariant minimumStepSize() const override { return 1; }

  // The text, read only and without a caret.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  // A negative or too large end means the end of the text, and an empty or reversed range gives an
  // empty string. With "Puzzle", (4, -1) gives "le" and (6, 9) gives nothing.
  QString text(int start, int end) const override {
    const QString s = textNow();
    if (end < 0 || end > s.size()) end = static_cast<int>(s.size());
    return start < 0 || start >= end ? QString() : s.mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(textNow().size()); }
  // The painting keeps no character positions here, so there is no rectangle to give and no point
  // matches an offset.
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return {};
  }

 private:
  // Tests that the property exists, not that it has content: an empty text still counts as text.
  bool hasText() const { return widget()->property(kText).isValid(); }
  QString textNow() const { return widget()->property(kText).toString(); }
};

// The application's windows. Qt leaves popups out, but where the window system places windows
// itself (Wayland) the game's dialogs are popups of the game window: they are windows of their own
// to a reader.
class ApplicationAccessible : public QAccessibleInterface {
 public:
  bool isValid() const override { return qApp != nullptr; }
  QObject* object() const override { return qApp; }
  QWindow* window() const override { return nullptr; }
  QAccessibleInterface* parent() const override { return nullptr; }
  // The window list is built anew on each call, so an index holds only until a window is created
  // or destroyed; the range check covers an index that has gone stale.
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> w = windows();
    return index >= 0 && index < w.size() ? QAccessible::queryAccessibleInterface(w[index]) : nullptr;
  }
  int childCount() const override { return static_cast<int>(windows().size()); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // An object that is not a widget casts to null, which the list does not contain, so it gives
    // -1 as a null child does.
    return child ? static_cast<int>(windows().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override {
    QWidget* w = QApplication::activeWindow();
    return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
  }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? QGuiApplication::applicationDisplayName() : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Application; }
  QAccessible::State state() const override { return {}; }

 private:
  // Among popups only a Form passes, which keeps passing ones such as menus and drop-down lists
  // out of the windows.
  static QList<QWidget*> windows() {
    QList<QWidget*> list;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->windowType() != Qt::Desktop && (w->windowType() != Qt::Popup || qobject_cast<Form*>(w)))
        list.append(w);
    return list;
  }
};

// Qt tries the class name of the object and then those of its base classes, so returning null lets
// the search go on to Qt's own interfaces. Qt takes ownership of the interface returned.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (className == QLatin1String("QApplication") && object == qApp) return new ApplicationAccessible;
  if (className != QLatin1String("vx::OptionRadio") && className != QLatin1String("vx::PictureBox") &&
      className != QLatin1String("vx::HotSpot") && className != QLatin1String("vx::Form"))
    return nullptr;
  auto* w = qobject_cast<QWidget*>(object);
  return w ? new PaintedAccessible(w) : nullptr;
}

// In place before the first window: the game names its controls through this file, so it is linked.
[[maybe_unused]] const bool kFactoryInstalled = (QAccessible::installFactory(Factory), true);

}  // namespace

// The role stays on the widget itself even when SetAccessName passes the name on to a focus proxy.
// Leaving out the description clears an earlier one.
void SetAccess(QWidget& w, AccessRole role, const std::string& name, const std::string& description) {
  w.setProperty(kRole, static_cast<int>(role));
  SetAccessName(w, name);
  SetAccessDescription(w, description);
}

void SetAccessName(QWidget& w, const std::string& name) {
  // A standard control is a wrapper around the Qt widget that takes its focus (a list, a push
  // button): that one is what a reader names.
  QWidget* x = &w;
  if (auto* c = qobject_cast<Control*>(&w); c && c->focusProxy()) x = c->focusProxy();
  // The comparison uses the converted string, since that is the form stored; an unchanged name
  // then causes no new announcement.
  if (const QString n = AccessString(name); x->accessibleName() != n) x->setAccessibleName(n);
}

void SetAccessDescription(QWidget& w, const std::string& description) {
  if (const QString d = AccessString(description); w.accessibleDescription() != d)
    w.setAccessibleDescription(d);
}

void SetAccessChecked(QWidget& w, bool checked) {
  const QVariant was = w.property(kChecked);
  // The first call goes through even with false, because setting the property is what makes
  // state() report the widget as checkable or selectable.
  if (was.isValid() && was.toBool() == checked) return;
  w.setProperty(kChecked, checked);
  // These flags say which states changed, not their new values, so they are true on unchecking as
  // well. The reader gets the new value from state(), hence the property is written before the
  // event.
  QAccessible::State changed;
  if (RoleOf(w) == AccessRole::PageTab)
    changed.selected = true;
  else
    changed.checked = true;
  QAccessibleStateChangeEvent e(&w, changed);
  QAccessible::updateAccessibility(&e);
}

void SetAccessValue(QWidget& w, int value, int minimum, int maximum) {
  // The bounds are stored before the early return: going from 5 in 1 to 10 to 5 in 1 to 20 updates
  // the maximum, though no event is sent.
  w.setProperty(kMinimum, minimum);
  w.setProperty(kMaximum, maximum);
  const QVariant was = w.property(kValue);
  if (was.isValid() && was.toInt() == value) return;
  w.setProperty(kValue, value);
  QAccessibleValueChangeEvent e(&w, value);
  QAccessible::updateAccessibility(&e);
}

void SetAccessText(QWidget& w, const std::string& text) {
  const QString was = w.property(kText).toString(), now = AccessString(text);
  // An unset property also reads as an empty string, so equality alone would skip a first empty
  // text and the widget would not offer its text interface.
  if (w.property(kText).isValid() && was == now) return;
  w.setProperty(kText, now);
  // Reported as one replacement at position 0 of the whole old text by the whole new one.
  QAccessibleTextUpdateEvent e(&w, 0, was, now);
  QAccessible::updateAccessibility(&e);
}

// Gives the text as stored, with line feeds for line ends, and an empty string if none was set.
std::string AccessText(const QWidget& w) { return FromQt(w.property(kText).toString()); }

}  // namespace vx
