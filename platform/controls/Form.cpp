// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Forms: the full-screen game window and the modal windows whose caller waits inside the call.
#include "platform/controls/Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>

#include "platform/controls/Controls.h"
#include "platform/controls/EventMapping.h"
#include "platform/controls/FileDrop.h"
#include "platform/controls/FocusFrame.h"

namespace vx {

class Form::Loop : public QEventLoop {
 public:
  bool closed = false;
};

namespace {
QPointer<Form> gFullScreen;  // the game's window once shown
}  // namespace

// Wayland gives a client no say in where its top-level windows go; a popup it places itself.
bool WindowSystemPlacesWindows() { return QGuiApplication::platformName().startsWith("wayland"); }

namespace {
int gWithoutGrab = 0;

// Qt makes a tool tip window a popup that takes no grab.
Qt::WindowFlags FormFlags(QWidget* parent) {
  if (!parent || !WindowSystemPlacesWindows()) return Qt::Window | Qt::FramelessWindowHint;
  return (gWithoutGrab > 0 ? Qt::ToolTip : Qt::Popup) | Qt::FramelessWindowHint;
}
}  // namespace

OpenWithoutGrab::OpenWithoutGrab() { ++gWithoutGrab; }
OpenWithoutGrab::~OpenWithoutGrab() { --gWithoutGrab; }

QWidget* WindowOnTop() {
  if (QWidget* w = QApplication::activePopupWidget()) return w;
  if (QWidget* w = QApplication::activeModalWidget()) return w;
  return gFullScreen && gFullScreen->isVisible() ? gFullScreen.data() : nullptr;
}

Form::Form(QWidget* parent) : QWidget(parent, FormFlags(parent)), picture_(new PictureBox(this)) {
  ApplyClassicLook(*this);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  picture_->setFocusPolicy(Qt::NoFocus);
  picture_->lower();
  setBackColor(kFaceGrey);
}

Form::~Form() {
  // The stops may name what a derived form has already taken down: no focus change asks for them now.
  delete frame_;
  frame_ = nullptr;
  stops_ = nullptr;
  // A form destroyed while its modal loop runs must still let its caller go on.
  if (loop_) {
    loop_->closed = true;
    loop_->quit();
  }
}

void Form::runLoad() {
  if (loaded_) return;
  loaded_ = true;
  if (Load) Load();
}

void Form::coverScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a window manager the full-screen state is not honoured: place the window ourselves.
  if (screen) setGeometry(screen->geometry());
  picture_->setSize(width(), height());
  setWindowState(windowState() | Qt::WindowFullScreen);
}

void Form::showFullScreenForm() {
  runLoad();
  // Decorated when it is a window of its own; full screen, the window system shows none.
  if (!isVisible()) setWindowFlag(Qt::FramelessWindowHint, false);
  coverScreen();
  gFullScreen = this;
  showFullScreen();
  raise();
  activateWindow();
  FlushDrawing();
}

void Form::setFullScreenMode(bool fullScreen) {
  if (fullScreen == fullScreenMode() && isVisible()) return;
  if (fullScreen) {
    if (isVisible()) normalGeometry_ = geometry();
    showFullScreenForm();
    return;
  }
  // Out of full screen a Wayland compositor gives the window back the size it had before, the
  // screen's: it is shown afresh as a window of its own, with the size it takes here.
  if (isVisible() && WindowSystemPlacesWindows()) hide();
  if (!isVisible()) runLoad();
  gFullScreen = this;
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (normalGeometry_.isEmpty() && screen) {
    // A first window of its own: four fifths of the desktop, in its middle.
    const QRect free = screen->availableGeometry();
    const QSize size(std::max(minimumWidth(), free.width() * 4 / 5),
                     std::max(minimumHeight(), free.height() * 4 / 5));
    // Its top left on the desktop also where large text leaves no more room than its smallest size.
    const QPoint gap(std::max(0, free.width() - size.width()) / 2,
                     std::max(0, free.height() - size.height()) / 2);
    normalGeometry_ = QRect(free.topLeft() + gap, size);
  }
  if (!isVisible()) setWindowFlag(Qt::FramelessWindowHint, false);
  setWindowState(windowState() & ~Qt::WindowFullScreen);
  if (!normalGeometry_.isEmpty()) setGeometry(normalGeometry_);
  showNormal();
  raise();
  activateWindow();
  FlushDrawing();
}

void Form::showModal() {
  if (loop_) return;  // already open modally: its caller is waiting for it
  runLoad();
  const QPointer<Form> self(this);
  Loop loop;
  loop_ = &loop;
  FlushDrawing();
  // A popup has all the input already; a modal one would not even get the keys (Qt delivers them
  // to the window beneath, which the modality blocks).
  if (windowType() != Qt::Popup) setWindowModality(Qt::ApplicationModal);
  show();
  raise();
  activateWindow();
  if (!loop.closed) {
    // Some window systems never report the activation of a window without a manager.
    QTimer::singleShot(0, this, [this] {
      if (!activatedSinceShow_ && isVisible()) activate();
    });
    loop.exec();
  }
  // A handler may have destroyed the form while its loop ran.
  if (self && loop_ == &loop) loop_ = nullptr;
  FlushDrawing();
}

void Form::closeForm() {
  hide();
  if (loop_) {
    loop_->closed = true;
    loop_->quit();
    loop_ = nullptr;
  }
}

void Form::centreOnScreen() { move((ScreenWidth() - width()) / 2, (ScreenHeight() - height()) / 2); }

void Form::setBackColor(Color c) {
  SetWidgetColor(*this, QPalette::Window, c);
  canvas().backColor = c;
  canvas().cls();
}

void Form::moveTo(int left, int top) { move(left, top); }

void Form::setSize(int width, int height) {
  resize(width, height);
  picture_->setSize(width, height);
}

void Form::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  picture_->setSize(width(), height());
  if (Resize) Resize();
  FlushDrawing();
}

void Form::showEvent(QShowEvent* e) {
  runLoad();
  activatedSinceShow_ = false;
  QWidget::showEvent(e);
  // A size given while hidden (a window shown afresh in another mode) is news only now.
  if (Resize) Resize();
}

void Form::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow() && isVisible()) activate();
  if (e->type() == QEvent::WindowStateChange && WindowMode) {
    const auto* change = static_cast<QWindowStateChangeEvent*>(e);
    const bool was = (change->oldState() & Qt::WindowFullScreen) != 0;
    if (was != fullScreenMode()) WindowMode(fullScreenMode());
  }
}

void Form::activate() {
  activatedSinceShow_ = true;
  if (Activate) Activate();
  FlushDrawing();
}

void Form::keyPressEvent(QKeyEvent* e) {
  if (!KeyDown && !KeyPress) {
    // Qt closes a popup on Escape; a dialog decides for itself.
    if (windowType() == Qt::Popup)
      e->ignore();
    else
      QWidget::keyPressEvent(e);
    return;
  }
  RunKeyHandlers(*e, KeyDown, KeyPress);
  FlushDrawing();
}

void Form::mousePressEvent(QMouseEvent* e) {
  // A popup hears the presses outside it too, and Qt would close it on them: a dialog stays open.
  if (windowType() == Qt::Popup && !rect().contains(e->position().toPoint())) return;
  QWidget::mousePressEvent(e);
}

void Form::wheelEvent(QWheelEvent* e) {
  if (!Wheel) {
    QWidget::wheelEvent(e);
    return;
  }
  e->accept();
  const QPoint by = wheel_.take(*e);
  if (!by.isNull()) Wheel(by.x(), by.y());
  FlushDrawing();
}

void Form::setTabStops(std::function<std::vector<QWidget*>()> stops, Color frameColour, int frameGap) {
  stops_ = std::move(stops);
  if (frame_) return;
  frame_ = new FocusFrame(*this, frameColour, frameGap);
  connect(qApp, &QApplication::focusChanged, frame_, [this](QWidget*, QWidget* now) {
    frame_->follow(now && now->window() == this && focusedStop() ? now : nullptr);
  });
}

std::vector<QWidget*> Form::liveStops() const {
  std::vector<QWidget*> live;
  if (!stops_) return live;
  for (QWidget* w : stops_())
    if (w && w->isVisibleTo(this) && w->isEnabled()) live.push_back(w);
  return live;
}

QWidget* Form::focusedStop() const {
  if (!stops_) return nullptr;
  const std::vector<QWidget*> all = stops_();
  // The window's own focus child: the keys' place also while another window is active.
  for (QWidget* w = focusWidget(); w && w != this; w = w->parentWidget())
    if (std::find(all.begin(), all.end(), w) != all.end()) return w;
  return nullptr;
}

bool Form::focusNextPrevChild(bool next) {
  if (!stops_) return QWidget::focusNextPrevChild(next);
  const std::vector<QWidget*> live = liveStops();
  // Tab never leaves the stops, also when none is there to take it.
  if (live.empty()) return true;
  const auto n = static_cast<int>(live.size());
  const auto at = std::find(live.begin(), live.end(), focusedStop());
  int i = next ? 0 : n - 1;
  if (at != live.end()) i = (static_cast<int>(at - live.begin()) + (next ? 1 : n - 1)) % n;
  live[i]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  FlushDrawing();
  return true;
}

void Form::acceptFileDrops(std::function<bool()> accepts, std::function<void(const std::string&)> dropped) {
  acceptsDrop_ = std::move(accepts);
  dropped_ = std::move(dropped);
  setAcceptDrops(static_cast<bool>(dropped_));
}

bool Form::takesDrop(const QDropEvent& e) const {
  return dropped_ && e.mimeData() && DroppedFile(*e.mimeData()) && (!acceptsDrop_ || acceptsDrop_());
}

void Form::dragEnterEvent(QDragEnterEvent* e) {
  if (takesDrop(*e))
    e->acceptProposedAction();
  else
    e->ignore();
}

void Form::dragMoveEvent(QDragMoveEvent* e) {
  if (takesDrop(*e))
    e->acceptProposedAction();
  else
    e->ignore();
}

void Form::dropEvent(QDropEvent* e) {
  if (!takesDrop(*e)) {
    e->ignore();
    return;
  }
  const std::string file = *DroppedFile(*e->mimeData());
  e->acceptProposedAction();
  QTimer::singleShot(0, this, [this, file] {
    if (dropped_) dropped_(file);
  });
}

void Form::bringToFront(const std::string& activationToken) {
  // Qt's Wayland client hands the compositor this token with the next activation request.
  if (!activationToken.empty()) qputenv("XDG_ACTIVATION_TOKEN", QByteArray::fromStdString(activationToken));
  if (windowState() & Qt::WindowMinimized)
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  raise();
  activateWindow();
  // A modal window of its own (where it is no popup) stays above the form and takes the input.
  QWidget* top = WindowOnTop();
  if (top && top != this && top->isWindow() && top->windowType() != Qt::Popup) {
    top->raise();
    top->activateWindow();
  }
}

void Form::closeEvent(QCloseEvent* e) {
  // Closed by the window system: the same as closing it from the game.
  QWidget::closeEvent(e);
  if (loop_) {
    loop_->closed = true;
    loop_->quit();
    loop_ = nullptr;
  }
}

}  // namespace vx
