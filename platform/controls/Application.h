// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's application object: a QApplication that knows how deep the event dispatch is, so that
// work meant for quiet moments can tell the event loop's own dispatch from events let run inside a
// handler (a sound, an animation step, a modal window). It gives the windows the game's identity (the
// desktop entry's name as Wayland app id and X11 class, the icon), and where no display can be opened
// it ends the program with one line and status 1 instead of Qt's abort.
#pragma once
#include <QApplication>

namespace vx {

class Application : public QApplication {
 public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// 1 while the event loop delivers an event, more while that event's handler lets further events run;
// 0 outside any dispatch (and in programs whose application is not a vx::Application).
int EventDepth();

// The program's version, as the build names it, and the name of its desktop entry (without ".desktop").
const char* ProgramVersion();
const char* DesktopId();
const char* ProgramBugAddress();  // where faults are reported

}  // namespace vx
