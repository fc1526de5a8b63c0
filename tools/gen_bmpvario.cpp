// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the settings dialog's strip of small images (318 × 24): six shape icons of 26 × 22 at
// x = 1 + 26·i, the four arrow buttons of 24 × 14 at x = 158, 183, 208, 233 (up, down, up pressed,
// down pressed) and the selector push button of 29 × 20 at x = 258 (released) and 288 (pressed),
// all at y = 1 on light grey. The buttons' faces are not light grey: only their corners are, and
// the dialog ignores presses on light grey.
// Usage: tool_gen_bmpvario <out.png>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <cmath>
#include <cstdio>

namespace {

const QColor kGris(192, 192, 192), kGrisOscuro(128, 128, 128), kCara(212, 208, 200);
const QColor kNegro(0, 0, 0), kBlanco(255, 255, 255), kAmarillo(255, 255, 0);
const QColor kAzul(0, 0, 255), kCielo(140, 200, 255), kRojo(255, 0, 0), kVerde(0, 160, 0);

// A raised (or, pressed, sunken) button face with its four corner pixels left light grey.
void Boton(QImage& img, int x, int y, int w, int h, bool pulsado) {
  QPainter p(&img);
  p.fillRect(x, y, w, h, kCara);
  const QColor luz = pulsado ? kNegro : kBlanco, sombra = pulsado ? kBlanco : kNegro;
  p.setPen(luz);
  p.drawLine(x, y, x + w - 1, y);
  p.drawLine(x, y, x, y + h - 1);
  p.setPen(sombra);
  p.drawLine(x, y + h - 1, x + w - 1, y + h - 1);
  p.drawLine(x + w - 1, y, x + w - 1, y + h - 1);
  p.setPen(pulsado ? kCara : kGrisOscuro);
  p.drawLine(x + 1, y + h - 2, x + w - 2, y + h - 2);
  p.drawLine(x + w - 2, y + 1, x + w - 2, y + h - 2);
  p.end();
  for (auto [cx, cy] : {std::pair{x, y}, {x + w - 1, y}, {x, y + h - 1}, {x + w - 1, y + h - 1}})
    img.setPixelColor(cx, cy, kGris);
}

void Flecha(QImage& img, int x, int arriba, bool pulsado) {
  Boton(img, x, 1, 24, 14, pulsado);
  QPainter p(&img);
  p.setPen(Qt::NoPen);
  p.setBrush(kNegro);
  const int d = pulsado ? 1 : 0, cx = x + 12 + d, cy = 1 + 7 + d;
  if (arriba)
    p.drawPolygon(QPolygon({QPoint(cx - 5, cy + 2), QPoint(cx + 5, cy + 2), QPoint(cx, cy - 3)}));
  else
    p.drawPolygon(QPolygon({QPoint(cx - 5, cy - 3), QPoint(cx + 5, cy - 3), QPoint(cx, cy + 2)}));
}

void Selector(QImage& img, int x, bool pulsado) {
  Boton(img, x, 1, 29, 20, pulsado);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, false);
  const int d = pulsado ? 1 : 0;
  p.setPen(QPen(kNegro, 1));
  p.setBrush(pulsado ? kVerde : kRojo);
  p.drawEllipse(QPoint(x + 14 + d, 1 + 10 + d), 4, 4);
}

// A jigsaw piece with a knob to the right and one below.
QPainterPath Pieza(double x, double y, double lado) {
  QPainterPath p;
  p.addRect(x, y, lado, lado);
  const double r = lado / 4.5;
  QPainterPath knobs;
  knobs.addEllipse(QPointF(x + lado + r * 0.6, y + lado / 2), r, r);
  knobs.addEllipse(QPointF(x + lado / 2, y + lado + r * 0.6), r, r);
  return p.united(knobs);
}

QPolygonF Estrella(double cx, double cy, double r) {
  QPolygonF s;
  for (int k = 0; k < 10; ++k) {
    const double a = -M_PI / 2 + k * M_PI / 5, rr = k % 2 ? r * 0.45 : r;
    s << QPointF(cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  return s;
}

// Shape icon i: a cell of the family, the inner shape in blue over a sky-coloured frame.
void Forma(QImage& img, int i) {
  const int x = 1 + 26 * i, y = 1;
  QPainter p(&img);
  p.fillRect(x, y, 26, 22, kAmarillo);
  p.setPen(QPen(kNegro, 1));
  p.setBrush(kCielo);
  switch (i) {
    case 0:  // rectangles: a 2 × 2 grid
      p.drawRect(x + 3, y + 2, 19, 17);
      p.drawLine(x + 13, y + 2, x + 13, y + 19);
      p.drawLine(x + 3, y + 11, x + 22, y + 11);
      break;
    case 1:  // irregular: a knobbed piece
      p.setRenderHint(QPainter::Antialiasing, false);
      p.drawPath(Pieza(x + 4, y + 3, 13));
      break;
    default: {
      p.drawRect(x + 3, y + 2, 19, 17);
      p.setBrush(kAzul);
      if (i == 2) p.drawEllipse(QPointF(x + 12.5, y + 10.5), 6, 6);
      if (i == 3) p.drawRect(x + 8, y + 6, 9, 9);
      if (i == 4) p.drawEllipse(QPointF(x + 12.5, y + 10.5), 8, 5);
      if (i == 5) p.drawPolygon(Estrella(x + 12.5, y + 11, 7.5));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <out.png>\n", argv[0]);
    return 2;
  }
  QImage img(318, 24, QImage::Format_RGB32);
  img.fill(kGris);
  for (int i = 0; i < 6; ++i) Forma(img, i);
  Flecha(img, 158, true, false);
  Flecha(img, 183, false, false);
  Flecha(img, 208, true, true);
  Flecha(img, 233, false, true);
  Selector(img, 258, false);
  Selector(img, 288, true);
  if (!img.save(argv[1], "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
