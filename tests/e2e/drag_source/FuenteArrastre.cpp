// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A drag source for the drop journeys, as a file manager is one: a small window at the top-left
// corner that, pressed, drags the URL it was given (text/uri-list, and the URL as text). It prints
// "dropped" or "refused" when the drag ends, and ends some seconds later: on X11 the target reads
// the data from the source after the drop, and a source that left at once would leave it none.
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <cstdio>

namespace {

class Fuente : public QWidget {
 public:
  explicit Fuente(QUrl url) : url_(std::move(url)) {
    setWindowTitle(QStringLiteral("vx-fuente-arrastre"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0x20, 0x40, 0xE0));
    setPalette(p);
  }

 protected:
  void mousePressEvent(QMouseEvent*) override {
    auto* datos = new QMimeData;
    datos->setUrls({url_});
    datos->setText(url_.toString(QUrl::FullyEncoded));
    auto* drag = new QDrag(this);
    drag->setMimeData(datos);
    const Qt::DropAction hecho = drag->exec(Qt::CopyAction);
    std::puts(hecho == Qt::CopyAction ? "dropped" : "refused");
    std::fflush(stdout);
    QTimer::singleShot(10000, qApp, &QApplication::quit);
  }

 private:
  QUrl url_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fputs("uso: vx_fuente_arrastre URL\n", stderr);
    return 2;
  }
  Fuente f(QUrl::fromEncoded(argv[1]));
  f.setGeometry(0, 0, 160, 120);
  f.show();
  return app.exec();
}
