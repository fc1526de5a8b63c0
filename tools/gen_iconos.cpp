// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the desktop icon of the game in the hicolor theme's layout: the scalable SVG and PNG renderings
// of it at the usual sizes, all from the one SVG text, so the sizes cannot drift apart.
// Usage: tool_gen_iconos <output folder>   (writes <folder>/hicolor/<size>/apps/voldrix.{svg,png})
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

#include "tools/art/Supersample.h"

namespace {

constexpr int kTamanos[] = {16, 24, 32, 48, 64, 128, 256};

// Four interlocking pieces, as on the splash's logo, on a rounded dark-blue tile; 256 units a side.
// The piece path: a square with knobs on the right and at the top and a hole on the left.
QByteArray Pieza(int x, int y, const char* claro, const char* oscuro, const char* id) {
  const QByteArray gx = QByteArray::number(x), gy = QByteArray::number(y);
  return "<linearGradient id=\"" + QByteArray(id) +
         "\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\">"
         "<stop offset=\"0\" stop-color=\"" +
         claro + "\"/><stop offset=\"1\" stop-color=\"" + oscuro +
         "\"/></linearGradient>\n"
         "<path transform=\"translate(" +
         gx + " " + gy + ")\" fill=\"url(#" + id +
         ")\" "
         "stroke=\"#141414\" stroke-width=\"3\" stroke-linejoin=\"round\" "
         "d=\"M0 0 H28 A14 14 0 1 1 52 0 H80 V28 A14 14 0 1 1 80 52 V80 H0 V52 A14 14 0 1 0 0 28 Z\"/>\n";
}

QByteArray Svg() {
  QByteArray s =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
      "<defs><linearGradient id=\"fondo\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
      "<stop offset=\"0\" stop-color=\"#2a4fb0\"/><stop offset=\"1\" stop-color=\"#0b1f5c\"/>"
      "</linearGradient></defs>\n"
      "<rect x=\"8\" y=\"8\" width=\"240\" height=\"240\" rx=\"40\" fill=\"url(#fondo)\"/>\n";
  s += Pieza(38, 62, "#ffe63c", "#dc8200", "a");
  s += Pieza(134, 62, "#78c8ff", "#0046c8", "b");
  s += Pieza(38, 150, "#8cf078", "#008228", "c");
  s += Pieza(134, 150, "#ff786e", "#b40000", "d");
  s += "</svg>\n";
  return s;
}

bool Escribe(const QString& ruta, const QByteArray& datos) {
  QFile f(ruta);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(datos) == datos.size();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString raiz = QString::fromLocal8Bit(argv[1]) + "/hicolor/";
  const QByteArray svg = Svg();
  QSvgRenderer dibujo(svg);
  if (!dibujo.isValid()) {
    std::fprintf(stderr, "the icon's SVG does not parse\n");
    return 1;
  }
  bool bien = QDir().mkpath(raiz + "scalable/apps") && Escribe(raiz + "scalable/apps/voldrix.svg", svg);
  for (int lado : kTamanos) {
    const QString carpeta = raiz + QString("%1x%1/apps").arg(lado);
    QImage img(lado, lado, QImage::Format_ARGB32);
    img.fill(0);
    art::PintaSuave(img, [&](QPainter& p) {
      art::SinSuavizado reenvio(p, lado, lado);
      QPainter q(&reenvio);
      dibujo.render(&q);
    });
    bien = bien && QDir().mkpath(carpeta) && img.save(carpeta + "/voldrix.png");
  }
  if (!bien) std::fprintf(stderr, "cannot write into %s\n", argv[1]);
  return bien ? 0 : 1;
}
