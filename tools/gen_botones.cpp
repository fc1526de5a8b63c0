// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the button icon strip (13 icons of 48 × 48 with navy drop shadows) into an 8-bit BMP.
// Usage: tool_gen_botones <out.bmp>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <vector>

namespace {

// Builds an icon strip in which navy is reserved for drop shadows, so that a flood fill from known
// seed pixels can erase them. For each icon, Icono supplies the drawing layers, Compone stacks
// them with their shadows, SinSombras redraws them without shadows, and RevisaSombras tests the
// shadows against the seeds and patches small leftovers from the plain version. main pastes the
// results side by side and GuardaBmp8 turns the colours into palette indices. A failed icon check
// does not stop the run: the strip is still written, but the exit status is 1. Shapes, shadow
// offsets and seeds depend on one another and must change together.
constexpr int kLado = 48;  // icon side
// Thirteen icons at a pitch of 49 plus a closing separator give 13 · 49 + 1 = 638; the height is
// 48 plus one line above and one below.
constexpr int kAncho = 638, kAlto = 50;

const QColor kGris(192, 192, 192);
const QColor kMarino(0, 0, 128);  // reserved for shadows
const QColor kNegro(0, 0, 0), kBlanco(255, 255, 255), kGrisOscuro(128, 128, 128);
const QColor kAzul(0, 0, 255), kRojo(255, 0, 0), kRojoOscuro(128, 0, 0);
const QColor kVerde(0, 255, 0), kVerdeOscuro(0, 128, 0), kAmarillo(255, 255, 0);
const QColor kMarron(150, 90, 40), kCielo(140, 200, 255);
const QColor kNaranja(255, 160, 0), kMarronClaro(210, 160, 90);

// A layer is drawn over the layers before it after its own shadow, cast `desplazamiento` pixels
// down and to the right; 0 casts none.
struct Capa {
  // The shape needs this much room to its right and below, or the icon's edge cuts the shadow: at
  // 3, a shape ending at 43 has a shadow ending at 46, within 0..47.
  int desplazamiento = 3;
  // Runs twice per icon, in Compone on a fresh painter and in SinSombras on one shared by the
  // layers. It must therefore set its own pen and brush, and undo any clipping, to give the same
  // pixels both times.
  std::function<void(QPainter&)> dibujo;
};

// Shadow seeds of the pressed buttons, in icon pixels (button pixel minus the pressed offset 5).
const std::map<int, std::vector<QPoint>> kSemillas = {
    {1, {{46, 46}}},
    {2, {{38, 46}, {39, 12}}},
    {3, {{45, 45}}},
    {4, {{45, 45}, {14, 14}, {17, 27}}},
    {5, {{44, 41}}},
    {6, {{46, 46}, {25, 17}, {21, 11}}},
    {7, {{16, 46}, {30, 46}, {46, 46}}},
    {8, {{18, 18}, {44, 35}, {28, 46}}},
    {9, {{46, 46}}},
    {10, {{46, 46}}},
    {11, {{9, 32}}},
};

// An invalid colour, QColor(), as the border means no outline. The outline also changes the size:
// drawRect(3, 3, 40, 40) covers 3..43 with the 1-pixel pen but 3..42 without it.
void Pinta(QPainter& p, const QColor& relleno, const QColor& borde) {
  p.setBrush(relleno);
  p.setPen(borde.isValid() ? QPen(borde, 1) : QPen(Qt::NoPen));
}

// A jigsaw piece: a square cell with a knob on the right and one below.
QPainterPath Pieza(int x, int y, int lado, bool derecha = true, bool abajo = true) {
  QPainterPath cam;
  cam.addRect(x, y, lado, lado);
  // Integer division: side 11 gives radius 2 and a centre one pixel past the edge, side 8 gives
  // radius 1 and a centre on the edge.
  const int r = lado / 5;
  if (derecha) cam.addEllipse(QPoint(x + lado + r - 1, y + lado / 2), r, r);
  if (abajo) cam.addEllipse(QPoint(x + lado / 2, y + lado + r - 1), r, r);
  // Merging the outlines drops the line between cell and knob, and the overlap that the default
  // odd-even fill would leave empty.
  return cam.simplified();
}

// Layers come back in painting order. Parts within one layer form a single silhouette and cast no
// shadow on each other; a part that should shade what lies beneath needs a layer of its own. The
// lambdas capture nothing, so they can outlive this call. A k outside 1..12 gives the tick, which
// main requests as 13.
std::vector<Capa> Icono(int k) {
  switch (k) {
    case 1:  // information: letter i on a blue square
      return {{3, [](QPainter& p) {
                 Pinta(p, kAzul, kNegro);
                 p.drawRect(3, 3, 40, 40);
                 Pinta(p, kBlanco, QColor());
                 p.drawEllipse(QPoint(23, 12), 4, 4);
                 p.drawRect(19, 19, 8, 18);
                 p.drawRect(16, 19, 4, 3);
                 p.drawRect(16, 34, 14, 3);
               }}};
    case 2:  // options: a panel with sliders and a pencil
      return {{3,
               [](QPainter& p) {
                 Pinta(p, kBlanco, kNegro);
                 p.drawRect(3, 10, 32, 33);
                 p.setPen(QPen(kNegro, 1));
                 for (int i = 0; i < 4; ++i) {
                   const int y = 16 + i * 7;
                   p.drawLine(7, y, 30, y);
                   Pinta(p, i % 2 ? kRojo : kAzul, kNegro);
                   // The knobs start at x = 8, 15, 22 and 11: for i = 3, 21 % 18 = 3 brings the
                   // knob back onto the track.
                   p.drawRect(8 + (i * 7) % 18, y - 2, 4, 4);
                   p.setPen(QPen(kNegro, 1));
                 }
               }},
              {3, [](QPainter& p) {
                 // The pencil has its own layer so that its shadow falls across the panel.
                 QPolygon lapiz;
                 lapiz << QPoint(40, 2) << QPoint(44, 6) << QPoint(24, 26) << QPoint(19, 28)
                       << QPoint(21, 22);
                 Pinta(p, kAmarillo, kNegro);
                 p.drawPolygon(lapiz);
                 Pinta(p, kMarronClaro, kNegro);
                 p.drawPolygon(QPolygon({QPoint(21, 22), QPoint(24, 25), QPoint(19, 28)}));
                 Pinta(p, kRojo, kNegro);
                 p.drawPolygon(QPolygon({QPoint(40, 2), QPoint(44, 6), QPoint(42, 8), QPoint(38, 4)}));
               }}};
    case 3:  // model: a framed landscape picture
      return {{3, [](QPainter& p) {
                 Pinta(p, kMarron, kNegro);
                 p.drawRect(3, 3, 39, 39);
                 Pinta(p, kCielo, kNegro);
                 p.drawRect(8, 8, 29, 29);
                 Pinta(p, kAmarillo, QColor());
                 p.drawEllipse(QPoint(29, 15), 4, 4);
                 Pinta(p, kVerdeOscuro, QColor());
                 p.drawPolygon(QPolygon({QPoint(9, 30), QPoint(18, 19), QPoint(26, 27), QPoint(30, 24),
                                         QPoint(37, 31), QPoint(37, 37), QPoint(9, 37)}));
                 Pinta(p, kVerde, QColor());
                 p.drawRect(9, 32, 28, 5);
               }}};
    case 4:  // shuffle: a heap of yellow pieces, two of them fallen aside
      return {{3, [](QPainter& p) {
                 // The loose pieces' shadows stay separate from each other and from the heap's,
                 // which is why this icon has three seeds.
                 Pinta(p, kAmarillo, kNegro);
                 p.drawPath(Pieza(3, 3, 8, true, false));
                 p.drawPath(Pieza(3, 17, 11, false, false));
                 QPainterPath arriba;
                 arriba.addRect(18, 17, 12, 14);
                 arriba.addEllipse(QPoint(24, 15), 2, 2);
                 p.drawPath(arriba.simplified());
                 Pinta(p, kNaranja, kNegro);
                 QPainterPath derecha;
                 derecha.addRect(29, 16, 13, 15);
                 derecha.addEllipse(QPoint(27, 23), 2, 2);
                 p.drawPath(derecha.simplified());
                 Pinta(p, kAmarillo, kNegro);
                 QPainterPath base;
                 base.addRect(18, 30, 24, 12);
                 base.addEllipse(QPoint(30, 28), 2, 2);
                 p.drawPath(base.simplified());
                 p.setPen(QPen(kNegro, 1));
                 // Divides the wide base block so that it reads as two pieces.
                 p.drawLine(30, 31, 30, 41);
               }}};
    case 5:  // hidden pieces: a green arrow bringing a piece up out of the heap
      return {{3,
               [](QPainter& p) {
                 Pinta(p, kAmarillo, kNegro);
                 p.drawRect(5, 27, 19, 11);
                 Pinta(p, kNaranja, kNegro);
                 p.drawRect(22, 22, 19, 16);
                 Pinta(p, kVerde, kNegro);
                 p.drawPolygon(QPolygon({QPoint(31, 4), QPoint(41, 21), QPoint(21, 21)}));
               }},
              {0, [](QPainter& p) {
                 Pinta(p, kVerde, kNegro);
                 // The shaft casts no shadow because it lies over the orange block: a shadow there
                 // would be a navy patch enclosed by the block, out of reach of the icon's single
                 // seed.
                 p.drawRect(27, 21, 8, 11);
                 p.setPen(QPen(kVerde, 1));
                 // Covers the outline where shaft and head meet, so the two read as one arrow;
                 // stopping at 28 and 34 keeps the shaft's side lines at 27 and 35.
                 p.drawLine(28, 21, 34, 21);
               }}};
    case 6:  // placed pieces: a green board with red pieces on it
      return {{3,
               [](QPainter& p) {
                 Pinta(p, kVerde, kNegro);
                 p.drawRect(3, 3, 40, 40);
                 p.setPen(QPen(kVerdeOscuro, 1));
                 for (int i = 1; i < 4; ++i) {
                   p.drawLine(3 + i * 10, 4, 3 + i * 10, 42);
                   p.drawLine(4, 3 + i * 10, 42, 3 + i * 10);
                 }
               }},
              {2, [](QPainter& p) {
                 // These shadows land on the board, cut off from the board's own shadow, hence the
                 // extra seeds (25, 17) and (21, 11).
                 Pinta(p, kRojo, kNegro);
                 p.drawPath(Pieza(8, 2, 11, false, false).united(Pieza(8, 2, 7, true, false)));
                 p.drawPath(Pieza(12, 14, 11, false, true));
               }}};
    case 7:  // arrange: pieces laid out in a regular grid
      return {{3, [](QPainter& p) {
                 const int xs[3] = {2, 17, 32};
                 const int anchos[3] = {11, 10, 11};
                 for (int c = 0; c < 3; ++c)
                   for (int f = 0; f < 3; ++f) {
                     Pinta(p, (c + f) % 2 ? kNaranja : kAmarillo, kNegro);
                     // Rows share their border lines: they span 2..16, 16..30 and 30..43. Columns
                     // end at 13, 27 and 43, so their shadows fill 14..16, 28..30 and 44..46
                     // without touching, and each column has its own seed.
                     p.drawRect(xs[c], 2 + f * 14, anchos[c], f == 2 ? 13 : 14);
                   }
               }}};
    case 8:  // tutor: a lifebuoy
      return {{4, [](QPainter& p) {
                 QPainterPath aro;
                 aro.addEllipse(QPointF(24, 24), 19, 19);
                 QPainterPath hueco;
                 hueco.addEllipse(QPointF(24, 24), 10, 10);
                 aro = aro.subtracted(hueco);
                 Pinta(p, kBlanco, kNegro);
                 p.drawPath(aro);
                 // Clipping to the ring trims the pie slices, which otherwise reach the centre and
                 // would fill the hole.
                 p.setClipPath(aro);
                 Pinta(p, kRojo, QColor());
                 // Qt counts angles in sixteenths of a degree: the red slices start at 25, 115,
                 // 205 and 295 degrees and span 40, leaving 50 degrees of white between them.
                 for (int a = 0; a < 4; ++a) p.drawPie(QRectF(4, 4, 40, 40), (a * 90 + 25) * 16, 40 * 16);
                 p.setClipping(false);
                 p.setBrush(Qt::NoBrush);
                 p.setPen(QPen(kNegro, 1));
                 // The slices have painted over part of the ring's outline, so it is drawn again,
                 // unclipped and without a fill.
                 p.drawPath(aro);
               }}};
    case 9:  // solve: a grid with a piece moving into its empty cell
      return {{3,
               [](QPainter& p) {
                 Pinta(p, kBlanco, kNegro);
                 p.drawRect(5, 5, 38, 38);
                 Pinta(p, kGrisOscuro, QColor());
                 // Without a pen this fills 25..33, exactly the cell between the grid lines at 24
                 // and 34.
                 p.drawRect(25, 25, 9, 9);
                 p.setPen(QPen(kNegro, 1));
                 for (int i = 1; i < 4; ++i) {
                   p.drawLine(5 + i * 10 - 1, 5, 5 + i * 10 - 1, 43);
                   p.drawLine(5, 5 + i * 10 - 1, 43, 5 + i * 10 - 1);
                 }
               }},
              {0, [](QPainter& p) {
                 // The moving piece and its trail cast no shadow, so no navy appears inside the
                 // grid and one seed is enough.
                 p.setPen(QPen(kAzul, 1));
                 p.drawLine(3, 11, 14, 22);
                 p.drawLine(9, 7, 20, 18);
                 p.drawLine(2, 18, 10, 26);
                 Pinta(p, kAmarillo, kNegro);
                 p.drawRect(17, 17, 11, 11);
               }}};
    case 10:  // history: a filing drawer
      return {{3, [](QPainter& p) {
                 Pinta(p, kMarronClaro, kNegro);
                 p.drawRect(7, 3, 36, 40);
                 for (int i = 0; i < 3; ++i) {
                   Pinta(p, kNaranja, kNegro);
                   p.drawRect(10, 6 + i * 12, 30, 10);
                   Pinta(p, kGrisOscuro, kNegro);
                   p.drawRect(21, 10 + i * 12, 8, 2);
                   Pinta(p, kBlanco, kNegro);
                   p.drawRect(13, 8 + i * 12, 5, 3);
                 }
               }}};
    case 11:  // exit: a green arrow going out through a door
      return {{3, [](QPainter& p) {
                 Pinta(p, kMarron, kNegro);
                 p.drawRect(24, 3, 19, 26);
                 Pinta(p, kNegro, QColor());
                 p.drawRect(27, 6, 13, 23);
                 Pinta(p, kMarronClaro, kNegro);
                 p.drawPolygon(QPolygon({QPoint(34, 6), QPoint(40, 4), QPoint(40, 31), QPoint(34, 29)}));
                 Pinta(p, kAmarillo, QColor());
                 p.drawRect(36, 17, 1, 2);
                 Pinta(p, kVerde, kNegro);
                 p.drawPolygon(QPolygon({QPoint(3, 22), QPoint(24, 22), QPoint(24, 17), QPoint(35, 24),
                                         QPoint(24, 31), QPoint(24, 28), QPoint(3, 28)}));
                 p.setPen(QPen(kNegro, 1));
                 // Thickens the arrow's lower edge to row 29, which takes its shadow down to row
                 // 32. The seed (9, 32) depends on this line: it is the shadow of (6, 29).
                 p.drawLine(3, 29, 23, 29);
               }}};
    case 12:  // reject: a red cross
      return {{3, [](QPainter& p) {
                 QPainterPath cruz;
                 cruz.addPolygon(
                     QPolygonF({QPointF(6, 12), QPointF(12, 6), QPointF(24, 18), QPointF(36, 6),
                                QPointF(42, 12), QPointF(30, 24), QPointF(42, 36), QPointF(36, 42),
                                QPointF(24, 30), QPointF(12, 42), QPointF(6, 36), QPointF(18, 24)}));
                 Pinta(p, kRojo, kRojoOscuro);
                 p.drawPath(cruz);
               }}};
    default:  // accept: a green tick
      return {{3, [](QPainter& p) {
                 Pinta(p, kVerde, kVerdeOscuro);
                 p.drawPolygon(QPolygon({QPoint(4, 26), QPoint(10, 20), QPoint(18, 28), QPoint(38, 6),
                                         QPoint(44, 12), QPoint(18, 40)}));
               }}};
  }
}

// Ignores alpha, so pixels of both the RGB32 and the ARGB32 images can be tested.
bool EsMarino(QRgb c) { return (c & 0xFFFFFF) == (kMarino.rgb() & 0xFFFFFF); }

// Composes one icon: every layer's shadow, then the layer. Returns false when the figure itself
// uses navy, which must stay reserved for the shadows.
bool Compone(int k, QImage& icono) {
  icono = QImage(kLado, kLado, QImage::Format_RGB32);
  icono.fill(kGris);
  for (const Capa& capa : Icono(k)) {
    // Each layer is drawn alone on a transparent image, so that alpha tells which pixels belong to
    // it.
    QImage figura(kLado, kLado, QImage::Format_ARGB32);
    figura.fill(Qt::transparent);
    {
      QPainter p(&figura);
      // Without antialiasing, alpha is 0 or 255 for these opaque colours. A half-transparent edge
      // pixel would count neither as figure nor as a source of shadow.
      p.setRenderHint(QPainter::Antialiasing, false);
      capa.dibujo(p);
    }
    const int d = capa.desplazamiento;
    for (int y = 0; y < kLado; ++y)
      for (int x = 0; x < kLado; ++x) {
        const bool enFigura = qAlpha(figura.pixel(x, y)) == 255;
        if (enFigura) {
          // Leaves the icon half composed; main reports it but still checks and pastes what there
          // is.
          if (EsMarino(figura.pixel(x, y))) return false;
        } else if (d > 0 && x >= d && y >= d && qAlpha(figura.pixel(x - d, y - d)) == 255) {
          // With d = 3, a figure ending at (43, 43) turns (46, 46) navy. The shadow replaces
          // whatever earlier layers left here, but not pixels of its own figure.
          icono.setPixel(x, y, kMarino.rgb());
        }
      }
    for (int y = 0; y < kLado; ++y)
      for (int x = 0; x < kLado; ++x)
        if (qAlpha(figura.pixel(x, y)) == 255) icono.setPixel(x, y, figura.pixel(x, y) | 0xFF000000u);
  }
  return true;
}

// The 4-connected navy area around (x, y), as a pressed button's flood fill would erase it.
std::vector<QPoint> ZonaMarina(const QImage& img, int x, int y, std::vector<char>& vista) {
  std::vector<QPoint> zona, pila{{x, y}};
  while (!pila.empty()) {
    const QPoint q = pila.back();
    pila.pop_back();
    // Neighbours are pushed unchecked, so this test must come before the index into vista.
    if (q.x() < 0 || q.y() < 0 || q.x() >= kLado || q.y() >= kLado) continue;
    char& v = vista[q.y() * kLado + q.x()];
    // The marks in vista persist between calls, so a second seed in an area already visited yields
    // an empty zone.
    if (v || !EsMarino(img.pixel(q))) continue;
    v = 1;
    zona.push_back(q);
    pila.insert(pila.end(), {{q.x() + 1, q.y()}, {q.x() - 1, q.y()}, {q.x(), q.y() + 1}, {q.x(), q.y() - 1}});
  }
  return zona;
}

// Every seed must lie on navy, and every navy area must hold a seed, or a pressed button would keep
// part of its shadow. Areas of a few pixels that no seed reaches are slivers of the shadow rule
// along slanted edges: they go back to what lies under them.
bool RevisaSombras(int k, QImage& icono, const QImage& sinSombra) {
  const auto it = kSemillas.find(k);
  // Icons 12 and 13 have no seeds: they pass unchecked and keep their shadows whole.
  if (it == kSemillas.end()) return true;
  bool bien = true;
  std::vector<char> vista(kLado * kLado, 0);
  for (const QPoint& s : it->second) {
    if (!EsMarino(icono.pixel(s))) {
      // Adding 5 turns the seed back into button pixels; the message about areas below prints icon
      // pixels.
      std::fprintf(stderr, "icon %d: seed (%d, %d) is not on navy\n", k, s.x() + 5, s.y() + 5);
      bien = false;
    }
    ZonaMarina(icono, s.x(), s.y(), vista);
  }
  for (int y = 0; y < kLado; ++y)
    for (int x = 0; x < kLado; ++x) {
      if (vista[y * kLado + x] || !EsMarino(icono.pixel(x, y))) continue;
      const std::vector<QPoint> zona = ZonaMarina(icono, x, y, vista);
      // Icon 6 shows a tolerated sliver: below its first red piece and left of the second, the
      // pixels (10..11, 14..15) form an area of 4, which is silently returned to the board's
      // colours.
      if (zona.size() > 8) {
        std::fprintf(stderr, "icon %d: shadow area of %zu pixels at (%d, %d) has no seed\n", k, zona.size(),
                     x, y);
        bien = false;
      }
      for (const QPoint& q : zona) icono.setPixel(q, sinSombra.pixel(q));
    }
  return bien;
}

// The icon as it would be without navy: what lies under each shadow pixel.
QImage SinSombras(int k) {
  QImage img(kLado, kLado, QImage::Format_RGB32);
  img.fill(kGris);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, false);
  for (const Capa& capa : Icono(k)) capa.dibujo(p);
  return img;
}

void Escribe16(std::ofstream& f, unsigned v) {
  // Low byte first, as BMP requires, whatever the host's byte order.
  f.put(char(v & 0xFF));
  f.put(char((v >> 8) & 0xFF));
}
void Escribe32(std::ofstream& f, unsigned v) {
  Escribe16(f, v & 0xFFFF);
  Escribe16(f, v >> 16);
}

// 8 bits per pixel, bottom-up rows padded to four bytes, a palette of the colours used.
bool GuardaBmp8(const QImage& img, const char* ruta) {
  std::vector<QRgb> paleta;
  std::map<QRgb, int> indice;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      // Dropping alpha here must match the lookup when the rows are written, or the colours would
      // not be found.
      const QRgb c = img.pixel(x, y) & 0xFFFFFF;
      if (!indice.count(c)) {
        // A 257th colour fails before the file is opened; main reports it with the same message as
        // a write error.
        if (paleta.size() == 256) return false;
        indice[c] = int(paleta.size());
        paleta.push_back(c);
      }
    }
  // Rounds up to a multiple of four: 638 becomes 640, two padding bytes per row.
  const unsigned fila = (unsigned(img.width()) + 3) & ~3u;
  // File header, info header and a full palette: the pixels start at byte 1078.
  const unsigned datos = 14 + 40 + 256 * 4;
  std::ofstream f(ruta, std::ios::binary);
  if (!f) return false;
  f.write("BM", 2);
  Escribe32(f, datos + fila * img.height());
  Escribe32(f, 0);
  Escribe32(f, datos);
  Escribe32(f, 40);
  Escribe32(f, img.width());
  // A positive height declares the rows bottom-up, matching the descending loop below.
  Escribe32(f, img.height());
  Escribe16(f, 1);
  Escribe16(f, 8);
  Escribe32(f, 0);
  Escribe32(f, fila * img.height());
  // Pixels per metre, about 96 per inch.
  Escribe32(f, 3780);
  Escribe32(f, 3780);
  Escribe32(f, 256);
  Escribe32(f, 0);
  // Unused entries are written as black, because the pixel offset counts on all 256.
  for (int i = 0; i < 256; ++i) {
    const QRgb c = i < int(paleta.size()) ? paleta[i] : 0;
    f.put(char(qBlue(c)));
    f.put(char(qGreen(c)));
    f.put(char(qRed(c)));
    f.put(0);
  }
  for (int y = img.height() - 1; y >= 0; --y) {
    for (int x = 0; x < img.width(); ++x) f.put(char(indice[img.pixel(x, y) & 0xFFFFFF]));
    for (unsigned x = img.width(); x < fila; ++x) f.put(0);
  }
  return bool(f);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <out.bmp>\n", argv[0]);
    return 2;
  }
  QImage tira(kAncho, kAlto, QImage::Format_RGB32);
  tira.fill(kGrisOscuro);  // the separator lines
  bool bien = true;
  for (int k = 1; k <= 13; ++k) {
    QImage icono;
    if (!Compone(k, icono)) {
      std::fprintf(stderr, "icon %d draws navy outside its shadow\n", k);
      bien = false;
    }
    // The call stands before && so that it runs even after an earlier failure: it also removes the
    // slivers from icono.
    bien = RevisaSombras(k, icono, SinSombras(k)) && bien;
    QPainter p(&tira);
    p.drawImage((k - 1) * 49 + 1, 1, icono);
  }
  if (!GuardaBmp8(tira, argv[1])) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return bien ? 0 : 1;
}
