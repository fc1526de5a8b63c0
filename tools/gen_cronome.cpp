// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the chronometer panel (62 × 39): a raised grey panel with the green start and red stop
// segments in a sunken frame above, and the sunken display field for the time below.
// Usage: tool_gen_cronome <out.png>
#include <QColor>
#include <QImage>
#include <cstdio>

namespace {

constexpr int kAncho = 62, kAlto = 39;
const QColor kGris(192, 192, 192), kGrisOscuro(128, 128, 128);
const QColor kBlanco(255, 255, 255), kNegro(0, 0, 0);
const QColor kVerde(0, 128, 0), kRojo(255, 0, 0);

void Rellena(QImage& img, int x1, int y1, int x2, int y2, const QColor& c) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) img.setPixelColor(x, y, c);
}

// The frame around (x1, y1)–(x2, y2), both included: `arriba` on the top and left edges, `abajo`
// on the bottom and right ones.
void Marco(QImage& img, int x1, int y1, int x2, int y2, const QColor& arriba, const QColor& abajo) {
  Rellena(img, x1, y1, x2, y1, arriba);
  Rellena(img, x1, y1, x1, y2, arriba);
  Rellena(img, x1, y2, x2, y2, abajo);
  Rellena(img, x2, y1, x2, y2, abajo);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <out.png>\n", argv[0]);
    return 2;
  }
  QImage img(kAncho, kAlto, QImage::Format_RGB32);
  img.fill(kGris);
  // The panel raised, twice: white and light grey over black and dark grey.
  Marco(img, 0, 0, kAncho - 1, kAlto - 1, kBlanco, kNegro);
  Marco(img, 1, 1, kAncho - 2, kAlto - 2, kGris, kGrisOscuro);
  // The segments' frame; the chronometer draws their raised and pressed edges at x 4..58, y 4..14.
  Marco(img, 3, 3, 59, 15, kGrisOscuro, kBlanco);
  Rellena(img, 5, 5, 29, 13, kVerde);
  Rellena(img, 32, 5, 56, 13, kRojo);
  // The display field, sunken; the time is printed inside it.
  Marco(img, 3, 18, 58, 35, kGrisOscuro, kBlanco);
  Rellena(img, 4, 19, 57, 34, kGris);
  if (!img.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
