// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The dispatch depth, the identity and the display check of the game's application object.
#include "platform/controls/Application.h"

#include <QIcon>
#include <QThreadPool>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/controls/QtSpanish.h"

namespace vx {
namespace {

int depth = 0;

struct Held {
  QtMsgType type;
  QByteArray file, function, category;
  int line;
  QString text;
};
std::vector<Held> held;
QtMessageHandler previous = nullptr;

// While the platform starts, Qt's messages are held back. Without a display they are a few lines
// about plugins and a fatal one that aborts; the player gets one line and status 1 instead.
void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::fputs(
        "Volderix necesita una sesión gráfica (Wayland o X11) y no ha podido abrir ninguna pantalla.\n",
        stderr);
    std::_Exit(1);
  }
  held.push_back({type, context.file, context.function, context.category, context.line, text});
}

const char* OrNull(const QByteArray& b) { return b.isNull() ? nullptr : b.constData(); }

// The game draws every pixel itself and shows them through shared memory: Qt's GL integration for
// X11 would only load Mesa (tens of megabytes) for nothing. A player's own choice is kept. On
// Wayland Qt 6.4 asks its buffer integration whether a window may have a title bar, so leaving it
// out there would take the windowed game's decoration away: it stays.
void LeaveOutGl() {
  if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) qputenv("QT_XCB_GL_INTEGRATION", "none");
}

int& WatchPlatformStart(int& argc) {
  LeaveOutGl();
  previous = qInstallMessageHandler(HoldMessage);
  return argc;
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(WatchPlatformStart(argc), argv) {
  qInstallMessageHandler(previous);
  for (const Held& m : held)
    previous(m.type, QMessageLogContext(OrNull(m.file), m.line, OrNull(m.function), OrNull(m.category)),
             m.text);
  held.clear();
  // The desktop matches windows to the entry by these names: the app id on Wayland, the class on X11.
  setApplicationName(DesktopId());
  setDesktopFileName(DesktopId());
  setApplicationVersion(ProgramVersion());
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128}) icon.addFile(QStringLiteral(":/icons/voldrix-%1.png").arg(size));
  setWindowIcon(icon);
  InstallQtSpanish(*this);
  // Qt's raster engine splits a large fill among its pool's threads, one a core, although the
  // game's fills are small and few: one helper is enough, and the others are never started.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
}

bool Application::notify(QObject* receiver, QEvent* event) {
  ++depth;
  struct Leave {
    ~Leave() { --depth; }
  } leave;
  return QApplication::notify(receiver, event);
}

int EventDepth() { return depth; }

const char* ProgramVersion() { return VX_VERSION; }
const char* DesktopId() { return VX_DESKTOP_ID; }
const char* ProgramBugAddress() { return VX_BUGS; }

}  // namespace vx
