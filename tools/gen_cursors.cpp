// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the four hand pointers, assets/cursors/manoindice.png, manoblanca.png, manoverde.png and
// manoroja.png: 32 × 32 with alpha, the finger tip on the hot spot (12, 1).
// Usage: tool_gen_cursors <folder>.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <cstdio>
#include <string>

#include "tools/art/Supersample.h"

namespace {

const QColor kOutline(24, 24, 24);

QPainterPath Finger(double left, double top, double width, double bottom) {
  QPainterPath p;
  p.addRoundedRect(QRectF(left, top, width, bottom - top), width / 2, width / 2);
  return p;
}

// Pointing hand: the index finger up, its tip on the hot spot, the other fingers folded.
QPainterPath PointingHand() {
  QPainterPath hand = Finger(9.5, 1.5, 6, 18);
  hand = hand.united(Finger(15, 9.5, 5, 19));  // folded fingers: knuckles stepping down
  hand = hand.united(Finger(19.5, 11, 4.8, 20));
  hand = hand.united(Finger(23.8, 12.8, 4.2, 20.5));
  QPainterPath palm;
  palm.addRoundedRect(QRectF(9, 14, 19, 12.5), 4, 4);
  hand = hand.united(palm);
  QPainterPath thumb;
  thumb.addRoundedRect(QRectF(-3.5, -2.2, 9, 4.4), 2.2, 2.2);
  hand = hand.united(QTransform().translate(7.5, 18.5).rotate(40).map(thumb));
  QPainterPath cuff;
  cuff.addRect(QRectF(11, 25, 15, 5.5));
  return hand.united(cuff);
}

// Open hand: four fingers spread upwards, the middle one's tip on the hot spot, thumb to the left.
QPainterPath OpenHand() {
  QPainterPath hand = Finger(9.8, 1.5, 5, 15);    // middle
  hand = hand.united(Finger(4.6, 4.5, 4.4, 15));  // index
  hand = hand.united(Finger(15.6, 3, 4.4, 15));   // ring
  hand = hand.united(Finger(20.8, 7, 3.8, 16));   // little
  QPainterPath palm;
  palm.addRoundedRect(QRectF(4.6, 12.5, 20, 13.5), 5, 5);
  hand = hand.united(palm);
  QPainterPath thumb;
  thumb.addRoundedRect(QRectF(-5, -2.3, 10, 4.6), 2.3, 2.3);
  hand = hand.united(QTransform().translate(4.2, 18.5).rotate(-40).map(thumb));
  QPainterPath cuff;
  cuff.addRect(QRectF(8, 25, 14, 5.5));
  return hand.united(cuff);
}

// Lines between the folded fingers, so the knuckles read as fingers.
void Creases(QPainter& p) {
  p.setPen(QPen(kOutline, 0.9));
  p.drawLine(QPointF(15.2, 12), QPointF(15.2, 16));
  p.drawLine(QPointF(19.7, 13.5), QPointF(19.7, 17));
  p.drawLine(QPointF(23.9, 15), QPointF(23.9, 18));
}

QImage Draw(bool pointing, QColor fill, QColor cuff) {
  QImage img(32, 32, QImage::Format_ARGB32);
  img.fill(0);
  art::PintaSuave(img, [&](QPainter& p) {
    const QPainterPath hand = pointing ? PointingHand() : OpenHand();
    p.fillPath(hand, fill);
    p.fillRect(QRectF(pointing ? 11 : 8, 25, pointing ? 15 : 14, 5.5), cuff);
    if (pointing) Creases(p);
    p.setPen(QPen(kOutline, 1.1));
    p.drawPath(hand);
    p.drawLine(QPointF(pointing ? 11 : 8, 25), QPointF(pointing ? 26 : 22, 25));
  });
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const QColor grey(150, 150, 150);
  struct {
    const char* file;
    QImage image;
  } cursors[] = {
      {"manoindice.png", Draw(true, Qt::white, grey)},
      {"manoblanca.png", Draw(false, Qt::white, grey)},
      {"manoverde.png", Draw(false, QColor(40, 190, 60), QColor(20, 110, 35))},
      {"manoroja.png", Draw(false, QColor(225, 40, 35), QColor(130, 20, 20))},
  };
  for (const auto& c : cursors) {
    const std::string path = std::string(argv[1]) + "/" + c.file;
    if (!c.image.save(QString::fromStdString(path), "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
