// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A top-level window with its own canvas under its controls, shown full screen or modally.
#pragma once
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/controls/EventMapping.h"
#include "platform/controls/Events.h"
#include "platform/controls/PictureBox.h"
#include "platform/raster/Canvas.h"

namespace vx {

// The window a dialog opening now belongs to: the uppermost open dialog (a popup or a modal window),
// else the full-screen form once it is shown; nullptr before that.
QWidget* WindowOnTop();
// Wayland gives a client no say in where its top-level windows go; a popup it places itself.
bool WindowSystemPlacesWindows();
class FocusFrame;

// While one lives, the forms made open without the input grab. Under Wayland a form over another is
// a popup, and a popup that grabs the input needs a press or a key of the player's on its parent
// just before; a form opened on a request from outside (a drop, a second start) has none, and the
// compositor would close it at once. Without the grab it is shown; it takes the pointer's presses,
// while the keys stay with the window that has the keyboard.
class OpenWithoutGrab {
 public:
  OpenWithoutGrab();
  ~OpenWithoutGrab();
  OpenWithoutGrab(const OpenWithoutGrab&) = delete;
  OpenWithoutGrab& operator=(const OpenWithoutGrab&) = delete;
};

// A top-level window. showModal() returns when the form closes; its caller waits inside the call.
// The form has its own canvas under its controls, as the windows draw frames on themselves.
// A form given a parent opens over it: where the window system places top-level windows itself
// (Wayland), it is a popup of its parent, so that it is where the form puts it and the parent stays
// full-screen beneath.
class Form : public QWidget {
  Q_OBJECT
 public:
  explicit Form(QWidget* parent = nullptr);
  ~Form() override;
  void showFullScreenForm();
  void coverScreen();  // full screen once shown, its size and place the screen's meanwhile
  // The game's window: full screen, or a normal window of its own that the player may resize (its
  // last place and size kept for the run). The window system may change it too (WindowMode).
  void setFullScreenMode(bool fullScreen);
  bool fullScreenMode() const { return (windowState() & Qt::WindowFullScreen) != 0; }
  void showModal();
  void closeForm();
  void centreOnScreen();
  void setBackColor(Color c);

  void moveTo(int left, int top);
  void setSize(int width, int height);  // resizes the canvas too
  int left() const { return x(); }
  int top() const { return y(); }
  bool isModalOpen() const { return loop_ != nullptr; }

  Canvas& canvas() { return picture_->canvas(); }
  PictureBox& surface() { return *picture_; }  // the form's own drawing, lowest of its children

  std::function<void()> Load;      // once, before the form is first shown
  std::function<void()> Activate;  // each time it becomes the active window
  std::function<void()> Resize;    // its size changed, by the game or the window system, or it was shown
  // Full screen on or off, whoever asked (F11, the window manager, a compositor that insists).
  std::function<void(bool fullScreen)> WindowMode;
  KeyHandler KeyPress;
  KeyDownHandler KeyDown;
  // The wheel or the touchpad over the form or a control that does not take it: pixels to scroll
  // by, positive to the right and down (see WheelPixels).
  std::function<void(int dx, int dy)> Wheel;

  // Takes drops of one local file (see DroppedFile) while `accepts` says so; `dropped` gets the file's
  // name once the drop has ended, so that what it opens does not hold the drag source waiting.
  void acceptFileDrops(std::function<bool()> accepts, std::function<void(const std::string&)> dropped);
  // Brings the window, and what is open over it, to the front and asks for the input focus: the
  // window system may refuse (Wayland asks for the desktop's activation token, given here when
  // another program passed one on; empty for none).
  void bringToFront(const std::string& activationToken);

  // The controls Tab and Shift+Tab visit, in this order, passing over hidden and disabled ones; the
  // one with the focus is framed in `frameColour`, `frameGap` pixels out. A widget focused inside a
  // stop (a list in its wrapper, a cell of a grid) belongs to the nearest stop above it.
  void setTabStops(std::function<std::vector<QWidget*>()> stops, Color frameColour, int frameGap);
  QWidget* focusedStop() const;  // the stop that holds the focus; nullptr when none
  const FocusFrame* focusFrame() const { return frame_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  bool focusNextPrevChild(bool next) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dropEvent(QDropEvent* e) override;

 private:
  class Loop;
  void runLoad();
  void activate();
  Loop* loop_ = nullptr;
  bool loaded_ = false;
  bool activatedSinceShow_ = false;
  QRect normalGeometry_;  // where the window of its own was last
  PictureBox* picture_;
  WheelPixels wheel_;
  std::function<std::vector<QWidget*>()> stops_;
  FocusFrame* frame_ = nullptr;
  std::function<bool()> acceptsDrop_;
  std::function<void(const std::string&)> dropped_;
  std::vector<QWidget*> liveStops() const;
  bool takesDrop(const QDropEvent& e) const;
};

}  // namespace vx
