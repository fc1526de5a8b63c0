// Volderix: the program starts by loading its game window; the load handler is the whole start-up.
#include <QApplication>

#include "core/Arranque.h"
#include "core/Volderix.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Volderix volderix;
  Form_Load(volderix);
  return app.exec();
}
