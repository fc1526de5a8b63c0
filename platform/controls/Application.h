// The game's application object: a QApplication that knows how deep the event dispatch is, so that
// work meant for quiet moments can tell the event loop's own dispatch from events let run inside a
// handler (a sound, an animation step, a modal window).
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

}  // namespace vx
