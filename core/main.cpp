// Volderix: the program starts by loading its game window; the load handler is the whole start-up.
#include "core/Arranque.h"
#include "core/Volderix.h"
#include "platform/controls/Application.h"

int main(int argc, char** argv) {
  vx::Application app(argc, argv);
  Volderix volderix;
  Form_Load(volderix);
  return app.exec();
}
