// Forms: the full-screen game window and the modal windows whose caller waits inside the call.
#include "platform/controls/Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include "platform/controls/Controls.h"
#include "platform/controls/EventMapping.h"

namespace vx {

class Form::Loop : public QEventLoop {
 public:
  bool closed = false;
};

namespace {
QPointer<Form> gFullScreen;  // the game's window once shown

// Wayland gives a client no say in where its top-level windows go; a popup it places itself.
bool WindowSystemPlacesWindows() { return QGuiApplication::platformName().startsWith("wayland"); }
}  // namespace

QWidget* WindowOnTop() {
  if (QWidget* w = QApplication::activePopupWidget()) return w;
  if (QWidget* w = QApplication::activeModalWidget()) return w;
  return gFullScreen && gFullScreen->isVisible() ? gFullScreen.data() : nullptr;
}

Form::Form(QWidget* parent)
    : QWidget(parent, parent && WindowSystemPlacesWindows() ? Qt::Popup | Qt::FramelessWindowHint
                                                            : Qt::Window | Qt::FramelessWindowHint),
      picture_(new PictureBox(this)) {
  ApplyClassicLook(*this);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  picture_->setFocusPolicy(Qt::NoFocus);
  picture_->lower();
  setBackColor(0xC0C0C0);
}

Form::~Form() {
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
  coverScreen();
  gFullScreen = this;
  showFullScreen();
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
}

void Form::showEvent(QShowEvent* e) {
  runLoad();
  activatedSinceShow_ = false;
  QWidget::showEvent(e);
}

void Form::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow() && isVisible()) activate();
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
