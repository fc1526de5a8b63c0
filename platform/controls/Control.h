// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The common ground of the standard controls: placement in the parent's pixels, tool tip, pointer
// and the pointer-move handler the game uses to set its hand pointers lazily.
#pragma once
#include <QWidget>
#include <functional>
#include <string>

#include "platform/controls/Events.h"

namespace vx {

class Control : public QWidget {
  Q_OBJECT
 public:
  void moveTo(int left, int top);
  void setSize(int width, int height);
  int left() const { return x(); }
  int top() const { return y(); }

  void setToolTipText(const std::string& text);  // empty removes the tool tip
  void setPointer(int kind);                     // a Pointer kind
  int pointer() const;
  void setCustomPointer(const std::string& cursorName);

  MouseHandler MouseMove;  // also with no button held

 protected:
  explicit Control(QWidget* parent);
  // The Qt widget that does the work: it fills the control, and its pointer moves reach MouseMove.
  void setInner(QWidget* inner);
  QWidget* inner() const { return inner_; }
  bool eventFilter(QObject* watched, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  QWidget* inner_ = nullptr;
};

}  // namespace vx
