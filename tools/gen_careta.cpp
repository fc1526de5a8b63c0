// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the splash artwork: the logo (96 × 44), the program's icon (32 × 32) and the title banner
// (241 × 87: "VOLDERIX" in rows 0..48, a caption in rows 72..86), all on the splash's black.
// Usage: tool_gen_careta <output folder>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

#include "tools/art/Supersample.h"

namespace {

// Renders three PNG images on black from vector shapes and text. main sets up Qt without a
// display, loads the two fonts and passes their family names to the drawing functions. Those
// create a black image with Nueva and paint it through art::PintaSuave, with Pieza giving the
// jigsaw outline and PiezaColor its shading. The font order matters: entry 0 is used for the
// lettering, entry 1 for the caption.
const char* const kFuentes[] = {"/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
                                "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"};

// A jigsaw piece of side `lado` at (x, y): knobs on the right and at the top, a hole on the left.
QPainterPath Pieza(double x, double y, double lado) {
  const double r = lado / 5;
  QPainterPath p;
  p.addRect(x, y, lado, lado);
  QPainterPath saliente;
  // For side 15 the radius is 3 and the centre lies 1.8 past the edge, so the knob reaches 4.8
  // beyond it. Allow for this when placing a piece.
  saliente.addEllipse(QPointF(x + lado + r * 0.6, y + lado / 2), r, r);
  saliente.addEllipse(QPointF(x + lado / 2, y - r * 0.6), r, r);
  QPainterPath hueco;
  hueco.addEllipse(QPointF(x + r * 0.6, y + lado / 2), r, r);
  return p.united(saliente).subtracted(hueco);
}

QImage Nueva(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(Qt::black);
  return img;
}

QFont Fuente(const QString& familia, int pixeles, bool negrita) {
  QFont f(familia);
  // A size in pixels keeps the text independent of the screen's resolution.
  f.setPixelSize(pixeles);
  f.setBold(negrita);
  return f;
}

void PiezaColor(QPainter& p, const QPainterPath& pieza, const QColor& claro, const QColor& oscuro) {
  // The box includes the knobs, so the gradient runs over the whole piece.
  const QRectF r = pieza.boundingRect();
  QLinearGradient g(r.topLeft(), r.bottomRight());
  g.setColorAt(0, claro);
  g.setColorAt(1, oscuro);
  p.setBrush(g);
  p.setPen(QPen(QColor(20, 20, 20), 1));
  p.drawPath(pieza);
}

// Four interlocking pieces beside the letters "VX".
QImage Logo(const QString& familia) {
  QImage img = Nueva(96, 44);
  art::PintaSuave(img, [&](QPainter& p) {
    // Pieces are 18 apart with side 15, so this knob, ending at x = 23.8, enters the hole of the
    // neighbour that starts at 22. The lower pair is painted later, its top knobs covering the
    // upper pair's bottom edges.
    PiezaColor(p, Pieza(4, 6, 15), QColor(255, 230, 60), QColor(220, 130, 0));
    PiezaColor(p, Pieza(22, 6, 15), QColor(120, 200, 255), QColor(0, 70, 200));
    PiezaColor(p, Pieza(4, 24, 15), QColor(140, 240, 120), QColor(0, 130, 40));
    PiezaColor(p, Pieza(22, 24, 15), QColor(255, 120, 110), QColor(180, 0, 0));
    p.setFont(Fuente(familia, 30, true));
    QLinearGradient g(0, 8, 0, 40);
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(150, 150, 170));
    p.setPen(QPen(QBrush(g), 1));
    // The right-hand knobs end at 41.8, just short of this box.
    p.drawText(QRect(42, 0, 54, 44), Qt::AlignCenter, "VX");
  });
  return img;
}

// The program's icon: one yellow piece on the black.
QImage Icono() {
  QImage img = Nueva(32, 32);
  art::PintaSuave(
      img, [&](QPainter& p) { PiezaColor(p, Pieza(5, 9, 19), QColor(255, 240, 90), QColor(210, 110, 0)); });
  return img;
}

QImage Banner(const QString& negrita, const QString& normal) {
  QImage img = Nueva(241, 87);
  art::PintaSuave(img, [&](QPainter& p) {
    const QFont titulo = Fuente(negrita, 42, true);
    QPainterPath letras;
    letras.addText(0, 0, titulo, "VOLDERIX");
    // Fit the title into rows 0..48 and the full width, whatever the font's exact metrics.
    const QRectF caja = letras.boundingRect();
    // The smaller ratio keeps the proportions: a box of 200 × 32 gives min(1.16, 1.375) = 1.16.
    const double escala = std::min(232.0 / caja.width(), 44.0 / caja.height());
    QTransform t;
    // Points are scaled first and then moved, so the centre is subtracted already scaled, which
    // puts it at (120.5, 24).
    t.translate(120.5 - caja.center().x() * escala, 24 - caja.center().y() * escala);
    t.scale(escala, escala);
    letras = t.map(letras);
    QLinearGradient g(0, 2, 0, 46);
    g.setColorAt(0, QColor(255, 250, 150));
    g.setColorAt(0.5, QColor(255, 170, 0));
    g.setColorAt(1, QColor(190, 60, 0));
    p.setBrush(g);
    p.setPen(QPen(QColor(255, 255, 220), 1));
    p.drawPath(letras);
    // Keeps the outlines, one of them shifted by a pixel, within rows 0..48.
    p.setClipRect(0, 0, 241, 49);
    p.setPen(QPen(QColor(80, 40, 0), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(letras.translated(1, 1));
    p.drawPath(letras);
    // The caption starts at row 72 and would vanish under the title's clip.
    p.setClipping(false);
    p.setFont(Fuente(normal, 12, false));
    p.setPen(QColor(200, 200, 200));
    p.drawText(QRect(0, 72, 240, 15), Qt::AlignCenter, QString::fromUtf8("Puzzles de 9 a 800 piezas"));
  });
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  // Must precede QGuiApplication, which picks its platform when constructed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QString familias[2];
  for (int i = 0; i < 2; ++i) {
    // Needs the application object above; a negative id means the font could not be loaded.
    const int id = QFontDatabase::addApplicationFont(kFuentes[i]);
    if (id < 0) {
      std::fprintf(stderr, "cannot load %s\n", kFuentes[i]);
      return 1;
    }
    familias[i] = QFontDatabase::applicationFontFamilies(id).value(0);
  }
  const QString carpeta = QString::fromLocal8Bit(argv[1]) + "/";
  // Stops at the first failed save, so later images are then not written. The folder must already
  // exist.
  const bool bien = Logo(familias[0]).save(carpeta + "Logo.png") && Icono().save(carpeta + "Icono.png") &&
                    Banner(familias[0], familias[1]).save(carpeta + "Bmp.png");
  if (!bien) std::fprintf(stderr, "cannot write into %s\n", argv[1]);
  return bien ? 0 : 1;
}
