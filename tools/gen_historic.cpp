// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the history notebook: the 275 × 344 background that the window widens to 541 at opening,
// and the 124 × 298 label image of the record pages.
// The background's columns are laid out for the widening: 3..28 the left tabs, 29..56 the left page
// (column 56 is repeated to x 251), 57..95 the ring binding, 96..219 the labels of the current-puzzle
// page, 220 plain page (repeated to x 486), 221..245 the end of the right page with its folded corner,
// 246..271 the right tabs (x 512..537 once widened).
// Usage: tool_gen_historic <output folder>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

#include "tools/art/Supersample.h"

namespace {

const QColor kGranate(128, 0, 0);
const QColor kBlanco(255, 255, 255), kNegro(0, 0, 0);
const QColor kBordePagina(150, 150, 150), kSombra(205, 205, 205);
const QColor kTinta(0, 0, 128);  // the printed labels
const QColor kMetal(170, 170, 180), kMetalOscuro(90, 90, 100);

constexpr int kAncho = 275, kAlto = 344;
constexpr int kArriba = 9, kAbajo = 336;  // page rows
constexpr int kLeftTabs = 3, kRightTabs = 246, kAnchoPestana = 26;

struct Pestana {
  int arriba, abajo;
  QColor color;
  const char* palabras[2];
};
const Pestana kPestanas[4] = {
    {30, 96, QColor(255, 0, 255), {"FECHA", "HORA"}},
    {102, 168, QColor(255, 255, 0), {"NOMBRE", "DIFICULTAD"}},
    {174, 240, QColor(0, 255, 0), {"IMAGEN", "DIFICULTAD"}},
    {246, 312, QColor(0, 255, 255), {"DIFICULTAD", "TIEMPO"}},
};

// Row labels of the current-puzzle page, at the rows where the window prints the values.
struct Rotulo {
  int y;
  const char* texto;
};
const Rotulo kRotulosActual[] = {
    {42, "Archivo imagen"},  {63, "Tamaño imagen"}, {84, "Piezas por lado"}, {106, "Clase de piezas"},
    {127, "Tipo de piezas"}, {148, "Total piezas"}, {169, "Anchura piezas"}, {190, "Altura piezas"},
    {212, "Dificultad"},     {233, "Tiempo"},       {254, "Histórico"},      {275, "Resuelto"},
    {295, "Nombre"},
};
// Row labels of a record page, in window rows (the label image is placed at y 14).
const char* const kRotulosFicha[] = {
    "Fecha",           "Hora",           "Archivo imagen",   "Tamaño imagen",  "Piezas por lado",
    "Clase de piezas", "Tipo de piezas", "Total piezas",     "Anchura piezas", "Altura piezas",
    "Dificultad",      "Tiempo",         "Factor atracción", "Nombre",         "Orden"};
const int kFilasFicha[] = {17, 37, 57, 77, 97, 118, 138, 158, 178, 198, 219, 239, 259, 279, 299};

QFont Fuente(const QString& familia, int pixeles) {
  QFont f(familia);
  f.setPixelSize(pixeles);
  f.setBold(true);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

// A tab in its column: corners cut on the outer side, its two words written upwards.
void DibujaPestana(QPainter& p, int x, const Pestana& t, bool izquierda, const QFont& fuente) {
  const int fuera = izquierda ? x : x + kAnchoPestana - 1, dentro = izquierda ? x + kAnchoPestana - 1 : x;
  const int paso = izquierda ? 3 : -3;
  QPolygon forma;
  forma << QPoint(dentro, t.arriba) << QPoint(fuera + paso, t.arriba) << QPoint(fuera, t.arriba + 3)
        << QPoint(fuera, t.abajo - 3) << QPoint(fuera + paso, t.abajo) << QPoint(dentro, t.abajo);
  p.setRenderHint(QPainter::Antialiasing, false);
  // Filled with its outline pen, so that the inner column and the bottom row are painted too.
  p.setPen(QPen(t.color, 1));
  p.setBrush(t.color);
  p.drawPolygon(forma);
  p.setPen(QPen(kNegro, 1));
  p.drawPolyline(forma);  // open on the side of the page
  p.save();
  p.setRenderHint(QPainter::TextAntialiasing, false);
  p.translate(x + kAnchoPestana / 2.0, (t.arriba + t.abajo + 1) / 2.0);
  p.rotate(-90);
  p.setFont(fuente);
  p.setPen(kNegro);
  const int alto = t.abajo - t.arriba - 4;
  p.drawText(QRect(-alto / 2, -10, alto, 9), Qt::AlignCenter, t.palabras[0]);
  p.drawText(QRect(-alto / 2, 2, alto, 9), Qt::AlignCenter, t.palabras[1]);
  p.restore();
}

// The green arrow leaving a door, inside x 4..26, y 5..27.
void DibujaSalida(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(kNegro, 1));
  p.setBrush(QColor(150, 90, 40));
  p.drawRect(13, 6, 12, 20);  // the door frame
  p.setBrush(QColor(90, 50, 20));
  p.drawRect(15, 8, 8, 16);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 210, 0));
  p.drawRect(20, 16, 2, 2);  // the handle
  QPolygon flecha;
  flecha << QPoint(4, 16) << QPoint(11, 9) << QPoint(11, 13) << QPoint(19, 13) << QPoint(19, 19)
         << QPoint(11, 19) << QPoint(11, 23);
  p.setPen(QPen(QColor(0, 80, 0), 1));
  p.setBrush(QColor(0, 200, 0));
  p.drawPolygon(flecha);
}

// A folded page corner, the fold towards the inside of the page.
void DibujaEsquina(QPainter& p, int izquierda, int derecha, bool hojaIzquierda) {
  const int arriba = 318, abajo = 334;
  QPolygon doblez;
  if (hojaIzquierda)
    doblez << QPoint(izquierda, abajo) << QPoint(derecha, abajo) << QPoint(izquierda, arriba);
  else
    doblez << QPoint(izquierda, abajo) << QPoint(derecha, abajo) << QPoint(derecha, arriba);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(kBordePagina, 1));
  p.setBrush(QColor(225, 225, 210));
  p.drawPolygon(doblez);
  p.setPen(QPen(kBordePagina, 1));
  p.drawLine(hojaIzquierda ? QPoint(derecha, abajo) : QPoint(izquierda, abajo),
             hojaIzquierda ? QPoint(izquierda, arriba) : QPoint(derecha, arriba));
}

QImage Cuaderno(const QString& familia) {
  QImage img(kAncho, kAlto, QImage::Format_RGB32);
  img.fill(kGranate);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, false);

  // Pages: left 29..70, right 83..245; the edges are one grey line with a light shadow inside.
  p.setPen(Qt::NoPen);
  p.setBrush(kBlanco);
  p.drawRect(29, kArriba, 70 - 29 + 1, kAbajo - kArriba + 1);
  p.drawRect(83, kArriba, 245 - 83 + 1, kAbajo - kArriba + 1);
  p.setPen(QPen(kBordePagina, 1));
  p.drawLine(29, kArriba, 70, kArriba);
  p.drawLine(29, kAbajo, 70, kAbajo);
  p.drawLine(83, kArriba, 245, kArriba);
  p.drawLine(83, kAbajo, 245, kAbajo);
  p.drawLine(29, kArriba, 29, kAbajo);
  p.drawLine(245, kArriba, 245, kAbajo);
  p.setPen(QPen(kSombra, 1));
  p.drawLine(30, kArriba + 1, 70, kArriba + 1);
  p.drawLine(83, kArriba + 1, 244, kArriba + 1);
  // The gutter darkens towards the binding.
  for (int i = 0; i < 6; ++i) {
    const int g = 255 - (6 - i) * 14;
    p.setPen(QColor(g, g, g));
    p.drawLine(65 + i, kArriba + 1, 65 + i, kAbajo - 1);
    p.drawLine(88 - i, kArriba + 1, 88 - i, kAbajo - 1);
  }

  // Ring binding between the pages.
  p.end();
  art::PintaSuave(img, [&](QPainter& q) {
    for (int y = kArriba + 10; y + 8 < kAbajo; y += 16) {
      q.setPen(QPen(kMetalOscuro, 1));
      q.setBrush(kMetal);
      q.drawRoundedRect(QRectF(63.5, y + 0.5, 27, 6), 3, 3);
      q.setPen(QPen(kBlanco, 1));
      q.drawLine(QPointF(67, y + 2.5), QPointF(86, y + 2.5));
      q.setPen(Qt::NoPen);
      q.setBrush(kMetalOscuro);
      q.drawEllipse(QPointF(66, y + 3.5), 2, 2);
      q.drawEllipse(QPointF(88, y + 3.5), 2, 2);
    }
  });
  p.begin(&img);
  p.setRenderHint(QPainter::Antialiasing, false);

  const QFont palabras = Fuente(familia, 7);
  for (const Pestana& t : kPestanas) {
    DibujaPestana(p, kLeftTabs, t, true, palabras);
    DibujaPestana(p, kRightTabs, t, false, palabras);
  }
  DibujaSalida(p);
  DibujaEsquina(p, 30, 54, true);
  DibujaEsquina(p, 221, 244, false);

  // The printed labels of the current-puzzle page, in its final columns 291..414 (here 96..219).
  p.setPen(QPen(kTinta, 1));
  p.drawLine(110, 33, 205, 33);
  p.end();
  art::PintaSuave(img, [&](QPainter& q) {
    q.setPen(kTinta);
    q.setFont(Fuente(familia, 13));
    q.drawText(QRect(96, 14, 124, 18), Qt::AlignCenter, "Puzzle Actual");
    q.setFont(Fuente(familia, 11));
    for (const Rotulo& r : kRotulosActual)
      q.drawText(QRect(100, r.y, 118, 13), Qt::AlignLeft | Qt::AlignTop, QString::fromUtf8(r.texto));
  });
  return img;
}

QImage Parche(const QString& familia) {
  QImage img(124, 298, QImage::Format_RGB32);
  img.fill(kBlanco);
  art::PintaSuave(img, [&](QPainter& q) {
    q.setFont(Fuente(familia, 11));
    q.setPen(kTinta);
    for (int i = 0; i < 15; ++i)
      q.drawText(QRect(9, kFilasFicha[i] - 14, 114, 13), Qt::AlignLeft | Qt::AlignTop,
                 QString::fromUtf8(kRotulosFicha[i]));
  });
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const char* fuente = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf";
  const int id = QFontDatabase::addApplicationFont(fuente);
  if (id < 0) {
    std::fprintf(stderr, "cannot load %s\n", fuente);
    return 1;
  }
  const QString familia = QFontDatabase::applicationFontFamilies(id).value(0);
  const QString carpeta = QString::fromLocal8Bit(argv[1]) + "/";
  const bool bien = Cuaderno(familia).save(carpeta + "Historic.png") &&
                    Parche(familia).save(carpeta + "HistoricParche.png");
  if (!bien) std::fprintf(stderr, "cannot write into %s\n", argv[1]);
  return bien ? 0 : 1;
}
