// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Makes the nine sample pictures of the program folder (assets/app/): draws 123.BMP (8 bits,
// run-length encoded) and FORMAS.BMP, and composes the seven JPEG scenes from freely licensed art
// unpacked from Debian packages (see assets/README for the sources and their licences).
// Usage: tool_gen_samples <app folder> [<folder holding the unpacked packages>]
#include <QColor>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSvgRenderer>
#include <QTransform>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

#include "tools/art/Supersample.h"

namespace {

// Draws two pictures from code and builds the rest as layered scenes from art found on disk. The
// flat-coloured digits go through a palette and run-length encoder written by hand, while the
// shaded shapes are saved by Qt. Each scene is a callback that paints back to front on a
// shared-size canvas (sky, ground, then figure) and returns false when art cannot be loaded, in
// which case nothing is saved for it. The main function runs these steps one after another and
// folds their results into one exit status, so a failure in one picture does not stop the others.
constexpr double kPi = 3.14159265358979323846;
constexpr int kAncho = 800, kAlto = 600;

// Low byte first, as BMP fields need whatever the byte order of the machine: 8 becomes 08 00.
void Put16(std::vector<std::uint8_t>& b, int v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
// Four bytes, lowest first: 1078 (0x436) becomes 36 04 00 00.
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// One row of palette indices in RLE8: runs as (count, index); stretches without runs in absolute
// mode (0, count, indices, padded to a word), which needs at least three pixels.
void EncodeRow(const std::uint8_t* row, int w, std::vector<std::uint8_t>& out) {
  int x = 0;
  // Length of the run of equal pixels starting at i, at least 1. It stops at the end of the row
  // and at 255, the largest count that fits in one byte, so 300 equal pixels become runs of 255
  // and 45.
  auto runAt = [&](int i) {
    int n = 1;
    while (i + n < w && n < 255 && row[i + n] == row[i]) ++n;
    return n;
  };
  while (x < w) {
    const int run = runAt(x);
    // For the row 5 5 5 7 8 9 9 this writes 3 5. The rest holds no run of three, so it goes out as
    // 0 4 7 8 9 9, and the row closes with 0 0.
    if (run >= 3) {
      out.push_back(static_cast<std::uint8_t>(run));
      out.push_back(row[x]);
      x += run;
      continue;
    }
    // Counts pixels up to the next run of three or more. The pixel at x starts no such run, so n
    // is at least 1 and the outer loop always advances.
    int n = 0;
    while (x + n < w && n < 255 && runAt(x + n) < 3) ++n;
    // After a zero byte, the values 0, 1 and 2 are escape codes (end of line, end of picture,
    // jump), so a stretch of one or two pixels cannot use absolute mode and is written as runs of
    // length 1.
    if (n >= 3) {
      out.push_back(0);
      out.push_back(static_cast<std::uint8_t>(n));
      out.insert(out.end(), row + x, row + x + n);
      // The padding byte is not included in the count n; without it the decoder would read the
      // next code from the wrong byte after an odd stretch.
      if (n & 1) out.push_back(0);
    } else {
      for (int i = 0; i < n; ++i) {
        out.push_back(1);
        out.push_back(row[x + i]);
      }
    }
    x += n;
  }
  out.push_back(0);
  out.push_back(0);  // end of line
}

// An image of at most 256 colours saved as an 8-bit BMP with RLE8 compression.
bool SaveRle8(const QImage& src, const QString& path) {
  const QImage img = src.convertToFormat(QImage::Format_RGB32);
  // Maps each colour to its place in the palette, in order of first appearance. A colour seen
  // again fails to insert and keeps its first index. The alpha byte is forced to 255 both here and
  // in the lookup below, so both use the same key.
  std::map<QRgb, int> index;
  std::vector<QRgb> palette;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QRgb c = img.pixel(x, y) | 0xFF000000u;
      if (index.emplace(c, static_cast<int>(palette.size())).second) palette.push_back(c);
    }
  // Indices are stored in one byte, so a 257th colour could not be told apart from the first; the
  // picture is refused before any file is opened.
  if (palette.size() > 256) {
    std::fprintf(stderr, "%zu colours do not fit an 8-bit picture\n", palette.size());
    return false;
  }
  // Filled up with black to exactly 256 entries, because the pixel offset and the colour count in
  // the header both assume a full table.
  palette.resize(256, 0xFF000000u);
  std::vector<std::uint8_t> data, row(static_cast<size_t>(img.width()));
  for (int y = img.height() - 1; y >= 0; --y) {  // bottom row first
    for (int x = 0; x < img.width(); ++x)
      row[static_cast<size_t>(x)] = static_cast<std::uint8_t>(index[img.pixel(x, y) | 0xFF000000u]);
    EncodeRow(row.data(), img.width(), data);
  }
  // Each encoded row ends in 0 0, so changing the final byte gives 0 1. This needs a picture with
  // at least one row.
  data[data.size() - 1] = 1;  // the last end of line becomes the end of the picture

  // File header, information header and four bytes per palette entry: 14 + 40 + 1024 = 1078, where
  // the pixel data starts.
  const std::uint32_t offset = 14 + 40 + 256 * 4;
  std::vector<std::uint8_t> b;
  b.push_back('B');
  b.push_back('M');
  Put32(b, offset + static_cast<std::uint32_t>(data.size()));
  Put32(b, 0);
  Put32(b, offset);
  Put32(b, 40);
  Put32(b, static_cast<std::uint32_t>(img.width()));
  // A positive height declares the rows as stored bottom up, which must agree with the loop that
  // encoded them.
  Put32(b, static_cast<std::uint32_t>(img.height()));
  Put16(b, 1);
  Put16(b, 8);
  Put32(b, 1);  // BI_RLE8
  Put32(b, static_cast<std::uint32_t>(data.size()));
  // Resolution in pixels per metre, across and down; 2835 is about 72 dots per inch.
  Put32(b, 2835);
  Put32(b, 2835);
  Put32(b, 256);
  Put32(b, 0);
  for (QRgb c : palette) {
    // Palette entries are stored as blue, green, red and a zero byte, the reverse of the usual
    // order.
    b.push_back(static_cast<std::uint8_t>(qBlue(c)));
    b.push_back(static_cast<std::uint8_t>(qGreen(c)));
    b.push_back(static_cast<std::uint8_t>(qRed(c)));
    b.push_back(0);
  }
  b.insert(b.end(), data.begin(), data.end());
  // A short write counts as failure, just like a file that cannot be opened.
  QFile f(path);
  return f.open(QIODevice::WriteOnly) &&
         f.write(reinterpret_cast<const char*>(b.data()), static_cast<qint64>(b.size())) ==
             static_cast<qint64>(b.size());
}

// Outline of the text with the middle of its bounding box on `centre`. It is first laid out at the
// origin and then measured, so digits are centred by their visible shape and not by baseline or
// advance width.
QPainterPath Text(const QString& s, const QFont& font, QPointF centre) {
  QPainterPath p;
  p.addText(0, 0, font, s);
  const QRectF r = p.boundingRect();
  return QTransform::fromTranslate(centre.x() - r.center().x(), centre.y() - r.center().y()).map(p);
}

// Numbers in flat colours, without smoothing, so that the picture keeps few colours and long runs.
QImage Numeros(const QString& family) {
  QImage img(kAncho, kAlto, QImage::Format_RGB32);
  // The painter keeps its default of no antialiasing for paths. The picture therefore holds at
  // most 16 colours: 5 backgrounds, 6 light inks, 3 full inks, the grey shadow and the dark
  // outline. Smoothed edges would add blends and could exceed the 256 the encoder accepts.
  QPainter p(&img);
  const QColor fondo[] = {QColor(255, 236, 179), QColor(255, 224, 178), QColor(220, 237, 200),
                          QColor(209, 233, 252), QColor(236, 220, 245)};
  // Ten stripes of 80 cover the full width of 800, which matters because the image starts
  // uninitialised.
  for (int i = 0; i < 10; ++i) p.fillRect(i * 80, 0, 80, kAlto, fondo[i % 5]);
  const QColor tinta[] = {QColor(229, 57, 53), QColor(30, 136, 229), QColor(67, 160, 71),
                          QColor(251, 140, 0), QColor(142, 36, 170), QColor(0, 150, 136)};
  QFont pequeno(family, 60, QFont::Bold);
  pequeno.setStyleStrategy(QFont::NoAntialias);
  // A fixed seed and unsigned arithmetic that wraps at 32 bits give the same scatter of digits on
  // every run.
  std::uint32_t semilla = 2024;
  for (int i = 0; i < 40; ++i) {
    semilla = semilla * 1103515245u + 12345u;
    // The low 8 bits are dropped because they repeat with short periods in this kind of generator.
    // Centres fall in 40..759 across and 40..559 down.
    const int x = 40 + static_cast<int>((semilla >> 8) % 720);
    semilla = semilla * 1103515245u + 12345u;
    const int y = 40 + static_cast<int>((semilla >> 8) % 520);
    const QPainterPath d = Text(QString::number(i % 10), pequeno, QPointF(x, y));
    p.fillPath(d, tinta[i % 6].lighter(150));
  }
  QFont grande(family, 300, QFont::Bold);
  const struct {
    const char* digito;
    double x, y;
    QColor color;
  } grandes[] = {{"1", 170, 300, tinta[0]}, {"2", 400, 330, tinta[1]}, {"3", 630, 300, tinta[2]}};
  for (const auto& g : grandes) {
    const QPainterPath d = Text(g.digito, grande, QPointF(g.x, g.y));
    // Shadow, face and outline in this order, so that each covers part of the one before.
    p.fillPath(d.translated(10, 10), QColor(90, 90, 90));
    p.fillPath(d, g.color);
    p.setPen(QPen(QColor(20, 20, 20), 6));
    p.drawPath(d);
  }
  return img;
}

// Star with `puntas` points, its vertices alternating between r1 (even steps) and r2 (odd steps).
// The angle starts at -90 degrees, which is straight up since y grows downwards; five points give
// ten vertices 36 degrees apart.
QPainterPath Estrella(QPointF c, double r1, double r2, int puntas) {
  QPainterPath p;
  for (int i = 0; i < 2 * puntas; ++i) {
    const double a = -kPi / 2 + i * kPi / puntas;
    const double r = i % 2 ? r2 : r1;
    const QPointF q(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    if (i == 0)
      p.moveTo(q);
    else
      p.lineTo(q);
  }
  p.closeSubpath();
  return p;
}

// Regular polygon whose first vertex lies at angle `giro`, in radians. With -kPi / 2 a triangle
// points up; with 0 a four-sided one stands on a corner as a diamond.
QPainterPath Poligono(QPointF c, double r, int lados, double giro) {
  QPainterPath p;
  for (int i = 0; i < lados; ++i) {
    const double a = giro + i * 2 * kPi / lados;
    const QPointF q(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    if (i == 0)
      p.moveTo(q);
    else
      p.lineTo(q);
  }
  p.closeSubpath();
  return p;
}

// Darkens `img` under `path` as black at alpha 50 would, with the shape's smoothed coverage: the
// blend is ours, since Qt's blend of a translucent colour may round by processor.
void Sombra(QImage& img, const QPainterPath& path) {
  // One extra pixel on each side leaves room for smoothed edges. The intersection with the image
  // keeps the direct pixel access below inside its rows, even for a shadow that runs past the
  // frame.
  const QRect zona = path.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1) & img.rect();
  QImage mascara(zona.size(), QImage::Format_RGB32);
  // The mask is white where the shape is absent and black where it covers fully, so 255 minus its
  // low byte is the coverage.
  mascara.fill(Qt::white);
  art::PintaSuave(mascara, [&](QPainter& q) { q.fillPath(path.translated(-zona.topLeft()), Qt::black); });
  for (int y = 0; y < zona.height(); ++y) {
    auto* fila = reinterpret_cast<std::uint32_t*>(img.scanLine(zona.y() + y)) + zona.x();
    const auto* cubre = reinterpret_cast<const std::uint32_t*>(mascara.constScanLine(y));
    for (int x = 0; x < zona.width(); ++x) {
      // Weight left to the old colour, out of 65025. No coverage keeps all of it; full coverage
      // gives 65025 - 50 * 255 = 52275, so a channel of 200 becomes 161. Half the divisor is added
      // to round to nearest, and the largest product, 255 * 65025, fits in 32 bits.
      const std::uint32_t resto = 255 * 255 - 50 * (255 - (cubre[x] & 0xFF));
      std::uint32_t v = 0xFF000000u;
      for (int c = 0; c < 3; ++c)
        v |= ((((fila[x] >> (8 * c)) & 0xFF) * resto + 255 * 255 / 2) / (255 * 255)) << (8 * c);
      fila[x] = v;
    }
  }
}

// Shaded geometric shapes on a soft background.
QImage Formas() {
  QImage img(kAncho, kAlto, QImage::Format_RGB32);
  {
    // The inner scope ends this painter before the shapes start changing the same image, partly
    // through its raw rows.
    QPainter p(&img);
    QLinearGradient cielo(0, 0, 0, kAlto);
    cielo.setColorAt(0, QColor(240, 246, 255));
    cielo.setColorAt(1, QColor(200, 215, 235));
    p.fillRect(img.rect(), cielo);
  }
  // Paints one shape: first its shadow, shifted 8 right and 10 down, then the fill and the outline
  // on top. The rectangle passed last is the shape's bounds grown by 3, enough for the 1.5 pixels
  // by which the outline sticks out.
  auto relleno = [&](const QPainterPath& path, QColor c) {
    Sombra(img, path.translated(8, 10));
    art::PintaSuave(
        img,
        [&](QPainter& p) {
          const QRectF r = path.boundingRect();
          // The bright centre is shifted up and left by a fifth of the size, so that light seems
          // to come from there, opposite the shadow. For the circle of radius 110 at (150, 150) it
          // lies at (106, 106) with a gradient radius of 220.
          QRadialGradient g(r.center() - QPointF(r.width() / 5, r.height() / 5),
                            std::max(r.width(), r.height()));
          g.setColorAt(0, c.lighter(160));
          g.setColorAt(0.6, c);
          g.setColorAt(1, c.darker(150));
          p.fillPath(path, g);
          p.setPen(QPen(c.darker(200), 3));
          p.drawPath(path);
        },
        path.boundingRect().toAlignedRect().adjusted(-3, -3, 3, 3));
  };
  QPainterPath circulo;
  circulo.addEllipse(QPointF(150, 150), 110, 110);
  relleno(circulo, QColor(220, 50, 47));
  QPainterPath cuadrado;
  cuadrado.addRoundedRect(QRectF(300, 50, 200, 200), 16, 16);
  relleno(cuadrado, QColor(38, 139, 210));
  relleno(Poligono(QPointF(660, 170), 125, 3, -kPi / 2), QColor(133, 153, 0));
  relleno(Estrella(QPointF(150, 440), 130, 55, 5), QColor(241, 196, 15));
  QPainterPath elipse;
  elipse.addEllipse(QPointF(400, 440), 150, 90);
  relleno(elipse, QColor(108, 113, 196));
  relleno(Poligono(QPointF(660, 440), 115, 6, 0), QColor(42, 161, 152));
  QPainterPath rombo = Poligono(QPointF(400, 300), 40, 4, 0);
  relleno(rombo, QColor(211, 54, 130));
  relleno(Estrella(QPointF(545, 300), 38, 16, 6), QColor(203, 75, 22));
  QPainterPath anillo;
  // Two circles in one path: the default odd-even fill leaves the inner one open, in the shadow as
  // well as in the ring.
  anillo.addEllipse(QPointF(255, 300), 40, 40);
  anillo.addEllipse(QPointF(255, 300), 20, 20);
  relleno(anillo, QColor(88, 110, 117));
  return img;
}

// Returns a null image after printing the path when reading fails; callers must test for it before
// using its size.
QImage Foto(const QString& path) {
  QImageReader r(path);
  QImage img = r.read();
  if (img.isNull()) std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
  return img;
}

// The picture scaled to cover the whole frame, enlarged by `zoom`, and cropped at (cx, cy) in 0..1.
// False when the picture is missing.
bool Fondo(QPainter& p, const QImage& foto, double cx = 0.5, double cy = 0.5, double zoom = 1) {
  if (foto.isNull()) return false;
  // The larger ratio makes both sides reach the frame, provided zoom is at least 1. A 1280 × 1024
  // picture at zoom 2 gets k = 0.625 * 2 = 1.25 and becomes 1600 × 1280; cx 0 then shows its left
  // half and cy 1 moves it up by 680 to show its bottom. Rounding up avoids an uncovered edge.
  const double k = zoom * std::max(double(kAncho) / foto.width(), double(kAlto) / foto.height());
  const QImage s = foto.scaled(int(std::ceil(foto.width() * k)), int(std::ceil(foto.height() * k)),
                               Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  p.drawImage(QPointF(-(s.width() - kAncho) * cx, -(s.height() - kAlto) * cy), s);
  return true;
}

// Art (a picture with alpha, or a vector drawing) fitted into `caja`, keeping its proportions,
// standing on the bottom of the box. False when the art is missing.
bool Figura(QPainter& p, const QString& path, QRectF caja) {
  if (path.endsWith(".svg")) {
    QSvgRenderer svg(path);
    if (!svg.isValid()) {
      std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
      return false;
    }
    const QSizeF s = svg.defaultSize();
    // The smaller ratio keeps the whole drawing inside the box: 100 × 200 art in a 680 × 450 box
    // is scaled by 2.25 to 225 × 450. Vector art is rendered directly at that size, while pictures
    // below are resampled.
    const double k = std::min(caja.width() / s.width(), caja.height() / s.height());
    const QSizeF t = s * k;
    svg.render(&p,
               QRectF(caja.center().x() - t.width() / 2, caja.bottom() - t.height(), t.width(), t.height()));
    return true;
  }
  const QImage img = Foto(path);
  if (img.isNull()) return false;
  const double k = std::min(caja.width() / img.width(), caja.height() / img.height());
  const QImage s = img.scaled(int(img.width() * k), int(img.height() * k), Qt::IgnoreAspectRatio,
                              Qt::SmoothTransformation);
  p.drawImage(QPointF(caja.center().x() - s.width() / 2.0, caja.bottom() - s.height()), s);
  return true;
}

// Ground from row `top` to the bottom of the frame, opaque in the scenes, so it must be painted
// after the sky and before whatever stands on it.
void Suelo(QPainter& p, double top, QColor arriba, QColor abajo) {
  QLinearGradient g(0, top, 0, kAlto);
  g.setColorAt(0, arriba);
  g.setColorAt(1, abajo);
  p.fillRect(QRectF(0, top, kAncho, kAlto - top), g);
}

bool SaveJpeg(const QImage& img, const QString& path) {
  // Baseline JPEG (Qt writes no progressive scans unless asked), small enough for the folder.
  for (int calidad = 88; calidad >= 60; calidad -= 4) {
    if (!img.save(path, "JPG", calidad)) return false;
    if (QFile(path).size() <= 250 * 1024) return true;
  }
  // The size is a goal and not a condition: a picture still larger at quality 60 is kept and
  // counts as written.
  return true;
}

// One scene on a white canvas; not written when `pinta` misses some of its art.
bool Escena(const QString& path, const std::function<bool(QPainter&)>& pinta) {
  QImage img(kAncho, kAlto, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const bool completa = pinta(p);
  p.end();
  if (!completa) std::fprintf(stderr, "%s not written: its art is missing\n", qPrintable(path));
  return completa && SaveJpeg(img, path);
}

}  // namespace

int main(int argc, char** argv) {
  // Must come before the application object, which picks its platform plugin when constructed; the
  // offscreen one needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // Checked after the application object is built, since Qt removes the options it recognises from
  // argc and argv.
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s <app folder> [<unpacked packages folder>]\n", argv[0]);
    return 2;
  }
  const QString app_dir = QString::fromLocal8Bit(argv[1]) + "/";
  // Zero switches off the reader's memory limit for decoded images.
  QImageReader::setAllocationLimit(0);

  const int id =
      QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf");
  // Without the font file the run goes on with a generic family, so the digits may look different.
  const QString family = id >= 0 ? QFontDatabase::applicationFontFamilies(id).value(0) : QString("Sans");
  bool ok = SaveRle8(Numeros(family), app_dir + "123.BMP");
  // `ok` stands on the right of && so that the picture is still made after an earlier failure; the
  // scenes below keep the same order.
  ok = Formas().convertToFormat(QImage::Format_RGB888).save(app_dir + "FORMAS.BMP", "BMP") && ok;
  if (argc == 2) return ok ? 0 : 1;

  const QString root = QString::fromLocal8Bit(argv[2]) + "/";
  const QString clip = root + "openclipart-svg/usr/share/openclipart/svg/";
  const QString stamps = root + "tuxpaint-stamps-default/usr/share/tuxpaint/stamps/";
  const QString plasma = root + "plasma-workspace-wallpapers/usr/share/wallpapers/";
  // The kite of this photograph sits right of centre; the scenes use its left half only.
  const QImage cielo = Foto(plasma + "Kite/contents/images/1280x1024.jpg");

  ok = Escena(app_dir + "CAMPANA.JPG",
              [&](QPainter& p) {
                // && stops at the first layer that fails, and the photograph, loaded once above,
                // is shared by the scenes that use it.
                return Fondo(p, cielo, 0, 0, 2) &&
                       Figura(p, clip + "recreation/holiday/christmas/jingle_bells_01.svg",
                              QRectF(110, 60, 580, 480));
              }) &&
       ok;
  ok = Escena(app_dir + "CASA.JPG",
              [&](QPainter& p) {
                QSvgRenderer casa(clip + "buildings/homes/casa_in_campagna_archite_01.svg");
                if (!casa.isValid()) return false;
                // The drawing is a framed scene: show its inside, slightly cropped past the frame.
                const QSizeF s = casa.defaultSize();
                // Taking the larger ratio fills the frame instead of fitting inside it. The extra
                // 4 percent cuts about 2 percent from each edge: where the width decides, 832
                // pixels are drawn over 800, losing 16 per side.
                const double k = std::max(kAncho / s.width(), kAlto / s.height()) * 1.04;
                casa.render(&p, QRectF((kAncho - s.width() * k) / 2, (kAlto - s.height() * k) / 2,
                                       s.width() * k, s.height() * k));
                return true;
              }) &&
       ok;
  ok = Escena(app_dir + "CATEDRAL.JPG",
              [&](QPainter& p) {
                // The result is kept for the return, so a missing sky still rejects the scene
                // although the ground is painted meanwhile.
                const bool cielo_ok = Fondo(p, cielo, 0, 1, 2);
                Suelo(p, 470, QColor(120, 170, 80), QColor(70, 120, 50));
                return cielo_ok &&
                       Figura(p, stamps + "town/houses/cartoon/cathedral.png", QRectF(120, 30, 560, 520));
              }) &&
       ok;
  ok = Escena(app_dir + "FUENTE.JPG",
              [&](QPainter& p) {
                const bool cielo_ok = Fondo(p, cielo, 0, 0, 2);
                Suelo(p, 330, QColor(205, 190, 160), QColor(160, 140, 110));
                return cielo_ok && Figura(p, stamps + "town/cartoon/fountain.png", QRectF(60, 120, 680, 450));
              }) &&
       ok;
  ok = Escena(app_dir + "PALMERAS.JPG",
              [&](QPainter& p) {
                const QString palma = stamps + "plants/trees/liberia-palm.png";
                // The palms are painted in this order, so the middle one, drawn last, overlaps the
                // others. Their boxes end at rows 620, 610 and 620, below the 600 rows of the
                // frame, so the foot of each is cut off.
                return Fondo(p, Foto(plasma + "summer_1am/contents/images/1280x1024.jpg"), 0.5, 0.5) &&
                       Figura(p, palma, QRectF(-40, 80, 420, 540)) &&
                       Figura(p, palma, QRectF(470, 180, 300, 430)) &&
                       Figura(p, palma, QRectF(250, 20, 380, 600));
              }) &&
       ok;
  ok = Escena(app_dir + "PUERTA.JPG",
              [&](QPainter& p) {
                const bool cielo_ok = Fondo(p, cielo, 0, 1, 2);
                Suelo(p, 440, QColor(150, 180, 90), QColor(90, 130, 60));
                return cielo_ok && Figura(p, stamps + "town/cartoon/gate.png", QRectF(20, 60, 760, 500));
              }) &&
       ok;
  ok = Escena(app_dir + "TRANVIA.JPG",
              [&](QPainter& p) {
                const bool cielo_ok = Fondo(p, cielo, 0, 0.2, 2);
                Suelo(p, 470, QColor(110, 110, 115), QColor(70, 70, 75));
                // Rails and wire go in before the tram so that it covers them. Its box spans rows
                // 58 to 558: the top meets the wire and the bottom lies between the rails at 540
                // and 575.
                p.setPen(QPen(QColor(190, 190, 195), 6));
                p.drawLine(QPointF(0, 540), QPointF(kAncho, 540));
                p.drawLine(QPointF(0, 575), QPointF(kAncho, 575));
                p.setPen(QPen(QColor(40, 40, 40), 2));
                p.drawLine(QPointF(0, 58), QPointF(kAncho, 58));  // overhead wire
                return cielo_ok && Figura(p, clip + "transportation/tramway_lumen_design_stu_01.svg",
                                          QRectF(150, 58, 500, 500));
              }) &&
       ok;
  return ok ? 0 : 1;
}
