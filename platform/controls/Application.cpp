// The dispatch depth of the game's application object.
#include "platform/controls/Application.h"

namespace vx {
namespace {
int depth = 0;
}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
  ++depth;
  struct Salida {
    ~Salida() { --depth; }
  } salida;
  return QApplication::notify(receiver, event);
}

int EventDepth() { return depth; }

}  // namespace vx
