// Forms and controls: thin Qt widgets around the state the game relies on. Coordinates are pixels
// of the control's parent (position) or of the control itself (mouse events, drawing).
#pragma once
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>

#include "platform/controls/FloatingPicture.h"
#include "platform/raster/Canvas.h"

class QScrollBar;
class QPainter;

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

// Button numbers and shift mask of mouse events, as the game's handlers receive them.
enum MouseButton : int { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
enum ShiftMask : int { kShift = 1, kCtrl = 2, kAlt = 4 };

// Key codes of KeyDown (the original platform's virtual keys) that the game tests.
enum KeyCode : int {
  kKeyBack = 8,
  kKeyTab = 9,
  kKeyReturn = 13,
  kKeyEscape = 27,
  kKeySpace = 32,
  kKeyLeft = 37,
  kKeyUp = 38,
  kKeyRight = 39,
  kKeyDown = 40,
  kKeyF1 = 112,
};

using MouseHandler = std::function<void(int button, int shift, int x, int y)>;
using KeyHandler = std::function<void(int key)>;
// KeyPress receives the character code of keys that give one (Return 13, Escape 27, letters as
// typed); KeyDown receives the key code of every key (KeyCode, letters upper case, digits) and the
// shift mask.
using KeyDownHandler = std::function<void(int keyCode, int shift)>;

// A picture box: a canvas on the screen. What is drawn on its canvas reaches the screen, touching
// only the drawn rectangles, before any pause, before events are processed and when a handler returns.
// The canvas is the inside of the border: width() and height() are the outer size, mouse positions
// and drawing are in canvas pixels.
class PictureBox : public QWidget {
  Q_OBJECT
 public:
  explicit PictureBox(QWidget* parent = nullptr);
  ~PictureBox() override;

  Canvas& canvas() { return canvas_; }
  const Canvas& canvas() const { return canvas_; }

  void moveTo(int left, int top);
  void setSize(int width, int height);  // resizes the canvas too (content kept where it fits)
  int left() const { return x(); }
  int top() const { return y(); }

  enum class Border { None, Single, Sunken };
  void setBorder(Border b);
  Border border() const { return border_; }
  int borderWidth() const;  // pixels of border on each side

  void setPointer(int kind);  // a Pointer kind; kPointerCustom keeps the custom image
  int pointer() const;
  void setCustomPointer(const std::string& cursorName);  // from the resources, name without regard to case

  void setToolTipText(const std::string& text);  // empty removes the tool tip

  MouseHandler MouseDown, MouseMove, MouseUp;
  KeyHandler KeyPress;
  KeyDownHandler KeyDown;
  std::function<void()> Paint;  // after the canvas has been painted

  void refresh();  // puts what was drawn on the screen now

  // Drawing that is waiting to reach the screen (in widget pixels); empty when there is none.
  QRegion pendingDrawing() const;

  // A dragged piece in a window of its own over the box: w × h pixels of `picture` from (sx, sy),
  // shaped by `mask` (see FloatingPicture), its box at canvas `box`. Once the window is on the
  // screen, the box shows `under` beneath the piece's box and the box where the window took over,
  // and the canvas's drawing within those is not painted: `under` must equal the canvas everywhere
  // else. False when the piece cannot float: the canvas alone keeps showing it.
  bool beginFloat(const Surface& under, const Rect& box, const Surface& picture, int sx, int sy,
                  const Surface* mask);
  void moveFloat(const Rect& box);          // after the canvas has been drawn for the new box
  void endFloat();                          // the canvas shows the piece again before the window goes
  const FloatingPicture* floating() const;  // while the floating window is what shows the piece

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  class Tracker;
  friend void FlushDrawing();
  void flush();
  void resizeCanvas();
  Canvas canvas_;
  Tracker* tracker_;
  Border border_ = Border::None;
  QPointer<FloatingPicture> float_;
  const Surface* under_ = nullptr;  // set while a piece floats
  bool floatShown_ = false;         // the window, not the canvas, shows the piece
  QRect floatBox_;                  // the piece's box in widget pixels
  QRect takeOffBox_;                // its box when the window took over
  QRegion visibleArea() const;      // what of the canvas the player sees, in the window's pixels
  void paintFrom(QPainter& p, const Surface& source, const QRect& target);
};

// A horizontal or vertical scroll bar. Change runs whenever the value changes, also when set from
// code; dragging the thumb changes the value only when it is released.
class ScrollBar : public QWidget {
  Q_OBJECT
 public:
  ScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);
  void moveTo(int left, int top);
  void setSize(int width, int height);
  int left() const { return x(); }
  int top() const { return y(); }

  int min() const;
  int max() const;
  int value() const;
  int smallChange() const;
  int largeChange() const;
  void setMin(int v);
  void setMax(int v);
  void setValue(int v);
  void setSmallChange(int v);
  void setLargeChange(int v);

  QScrollBar* bar() const { return bar_; }  // the Qt bar itself, for tests that act as a player

  std::function<void()> Change;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  QScrollBar* bar_;
};

// A top-level window. showModal() returns when the form closes; its caller waits inside the call.
// The form has its own canvas under its controls, as the windows draw frames on themselves.
class Form : public QWidget {
  Q_OBJECT
 public:
  explicit Form(QWidget* parent = nullptr);
  ~Form() override;
  void showFullScreenForm();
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
  KeyHandler KeyPress;
  KeyDownHandler KeyDown;

 protected:
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  class Loop;
  void runLoad();
  void activate();
  Loop* loop_ = nullptr;
  bool loaded_ = false;
  bool activatedSinceShow_ = false;
  PictureBox* picture_;
};

// Lets pending events run once (the original DoEvents); first puts pending drawing on the screen.
void DoEvents();
// Puts whatever was drawn on visible picture boxes on the screen now.
void FlushDrawing();
// Application-wide pointer (Screen.MousePointer): a Pointer kind.
void SetScreenPointer(int kind);
int ScreenPointer();
int ScreenWidth();
int ScreenHeight();

}  // namespace vx

#include "platform/controls/Buttons.h"
#include "platform/controls/Control.h"
#include "platform/controls/FileControls.h"
#include "platform/controls/Help.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Pointers.h"
#include "platform/controls/TextBox.h"
#include "platform/controls/Timer.h"
#include "platform/controls/Viewport.h"
