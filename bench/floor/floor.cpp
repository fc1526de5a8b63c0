// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit's floor for the drag figures: a bare full-screen Qt widget that receives the pointer's
// moves and does nothing else, measured by the same moves under the same server as the game.
#include <QApplication>
#include <QWidget>

namespace {
class Floor : public QWidget {
 protected:
  void mouseMoveEvent(QMouseEvent*) override {}
};
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Floor floor;
  floor.setWindowTitle("Volderix floor");
  floor.setStyleSheet("background: #0000ff");
  floor.showFullScreen();
  return app.exec();
}
