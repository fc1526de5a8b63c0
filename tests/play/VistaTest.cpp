// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The work-area view: sizes and ranges for a puzzle, scrolling, and dragging the model window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWindow>
#include <functional>
#include <memory>

#include "app/Ventana.h"
#include "buttons/Botones.h"
#include "core/PuzzGbl.h"
#include "core/Reinicio.h"
#include "core/Volderix.h"
#include "play/Vista.h"
#include "tests/controls/Input.h"
#include "tests/controls/ScreenGrab.h"

using namespace vx;

namespace {

// A colour that differs from its neighbours and from its own inverse everywhere.
Color Patron(int x, int y) {
  return static_cast<Color>(0x400000 | ((y * 13) & 0xFF) << 8 | ((x * 7) & 0xFF));
}

void PintaPatron(Surface& s) {
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x) s.setPixel(x, y, Patron(x, y));
}

Color DeQt(QRgb c) { return static_cast<Color>(qBlue(c) << 16 | qGreen(c) << 8 | qRed(c)); }

void Raton(QWidget* w, QEvent::Type tipo, QPoint p, Qt::MouseButton boton, Qt::MouseButtons botones) {
  QMouseEvent e(tipo, QPointF(p), w->mapToGlobal(QPointF(p)), boton, botones, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

class VistaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciaEstado();
    G.Entorno.AnchoPantalla = 1024;
    G.Entorno.AltoPantalla = 740;  // a view of 1008 × 724 between the bars
    G.Tablero.ColorContraste = 0xFFFFFF;
    v = std::make_unique<Volderix>();
    ConectaVentana(*v);
    v->resize(G.Entorno.AnchoPantalla, G.Entorno.AltoPantalla);
  }
  void TearDown() override { v.reset(); }

  // Lays out a puzzle of the given size and composes a recognisable work area on both surfaces.
  void Disponer(int ancho, int alto, bool modelo = true) {
    G.Tablero.AnchoPuzzle = static_cast<Integer>(ancho);
    G.Tablero.AltoPuzzle = static_cast<Integer>(alto);
    G.Ajustes.MostrarModelo = modelo;
    v->Pic_Origin = Canvas(ancho, alto, kBlack);
    v->Pic_Bitmap = Canvas(ancho, alto, kBlack);
    DisponeVista(*v);
    v->Pic_Imagen = Canvas(v->Pic_Trabajo->width(), v->Pic_Trabajo->height());
    PintaPatron(v->Pic_Imagen);
    v->Pic_Trabajo->canvas().bitBlt(0, 0, v->Pic_Imagen.width(), v->Pic_Imagen.height(), v->Pic_Imagen, 0, 0);
  }

  Rect Muestra() const {
    const PictureBox& m = *v->Pic_Muestra;
    return {m.left(), m.top(), m.left() + m.width(), m.top() + m.height()};
  }

  // Pixels of the work-area canvas that differ from Pic_Imagen, leaving out the model window's place.
  int DiferenciasFueraDeMuestra(const Surface& esperado) const {
    const Rect m = Muestra();
    const Canvas& c = v->Pic_Trabajo->canvas();
    int n = 0;
    for (int y = 0; y < c.height(); ++y)
      for (int x = 0; x < c.width(); ++x)
        if (!m.contains(x, y) && c.pixel(x, y) != esperado.pixel(x, y)) ++n;
    return n;
  }

  // Pic_Imagen with the outline of the model window at (x, y) inverted wherever it is not hidden.
  Surface ConMarco(int x, int y) const {
    Surface s = v->Pic_Imagen;
    const Rect m = Muestra();
    const int w = m.width(), h = m.height();
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) {
        const bool borde = i == x || i == x + w - 1 || j == y || j == y + h - 1;
        if (borde && !m.contains(i, j)) s.setPixel(i, j, s.pixel(i, j) ^ 0xFFFFFF);
      }
    return s;
  }

  // Pixels of the work area that differ from Pic_Imagen: an outline left behind shows here.
  int TrabajoDistintoDeImagen() const {
    const Canvas& lienzo = v->Pic_Trabajo->canvas();
    int distintos = 0;
    for (int y = 0; y < lienzo.height(); ++y)
      for (int x = 0; x < lienzo.width(); ++x)
        if (lienzo.pixel(x, y) != v->Pic_Imagen.pixel(x, y)) ++distintos;
    return distintos;
  }

  // What the screen holds between the bars (the backing store, not a fresh rendering, which would
  // not see a fault of the scroll) equals Pic_Imagen at the scroll position, the model window apart,
  // and where the button bar lies over the view it shows whole.
  void EsperaPantallaIgualAImagen() {
    FlushDrawing();
    for (int i = 0; i < 100 && !v->windowHandle()->isExposed(); ++i) QCoreApplication::processEvents();
    const QImage pantalla = vxtest::OnScreen(*v);
    PictureBox& botones = *v->Pic_BotonesSiempre;
    const QRect barra = botones.isVisible() ? botones.geometry() : QRect();
    const QImage comoBarra = botones.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int hv = v->BarraHor->value(), vv = v->BarraVer->value();
    const Rect m = Muestra();
    int distintos = 0, barraDistinta = 0;
    for (int y = 0; y < v->BarraHor->top(); ++y)
      for (int x = 0; x < v->BarraVer->left(); ++x) {
        if (barra.contains(x, y)) {
          if (pantalla.pixel(x, y) != comoBarra.pixel(x - barra.left(), y - barra.top())) ++barraDistinta;
          continue;
        }
        const int wx = x + hv, wy = y + vv;
        if (m.contains(wx, wy) && v->Pic_Muestra->isVisible()) continue;
        if (DeQt(pantalla.pixel(x, y)) != v->Pic_Imagen.pixel(wx, wy)) ++distintos;
      }
    EXPECT_EQ(distintos, 0);
    EXPECT_EQ(barraDistinta, 0);
  }

  void Pulsa(QPoint p) { Raton(v->Pic_Muestra, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton); }
  void Arrastra(QPoint p) { Raton(v->Pic_Muestra, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton); }
  void Suelta(QPoint p) {
    Raton(v->Pic_Muestra, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
  }

  std::unique_ptr<Volderix> v;
};

struct CasoGeometria {
  const char* nombre;
  int anchoPantalla, altoPantalla, anchoPuzzle, altoPuzzle;
  int w, h, maxHor, grandeHor, maxVer, grandeVer;
};

TEST_F(VistaTest, SizesTheWorkAreaAndTheBarRangesForThePuzzle) {
  const CasoGeometria casos[] = {
      {"800x600 on a 1008x724 view", 1024, 740, 800, 600, 1008, 800, 0, 0, 76, 7},
      {"exactly puzzle + 200 wide and high", 1024, 740, 808, 524, 1008, 724, 0, 0, 0, 0},
      {"150 px wider and higher than the room", 816, 616, 950, 750, 1150, 950, 350, 35, 350, 35},
      {"195 px narrower and lower than the room", 1024, 740, 813, 529, 1013, 729, 10, 1, 10, 1},
  };
  for (const CasoGeometria& c : casos) {
    SCOPED_TRACE(c.nombre);
    G.Entorno.AnchoPantalla = static_cast<Integer>(c.anchoPantalla);
    G.Entorno.AltoPantalla = static_cast<Integer>(c.altoPantalla);
    Disponer(c.anchoPuzzle, c.altoPuzzle);

    EXPECT_EQ(v->BarraHor->left(), 0);
    EXPECT_EQ(v->BarraHor->top(), c.altoPantalla - 16);
    EXPECT_EQ(v->BarraHor->width(), c.anchoPantalla - 16);
    EXPECT_EQ(v->BarraVer->left(), c.anchoPantalla - 16);
    EXPECT_EQ(v->BarraVer->top(), 0);
    EXPECT_EQ(v->BarraVer->height(), c.altoPantalla - 16);
    EXPECT_EQ(v->Pic_Cuadrito->left(), c.anchoPantalla - 16);
    EXPECT_EQ(v->Pic_Cuadrito->top(), c.altoPantalla - 16);

    EXPECT_EQ(v->Pic_Trabajo->width(), c.w);
    EXPECT_EQ(v->Pic_Trabajo->height(), c.h);
    EXPECT_EQ(v->Pic_Trabajo->left(), 0);
    EXPECT_EQ(v->Pic_Trabajo->top(), 0);

    EXPECT_EQ(v->BarraHor->min(), 0);
    EXPECT_EQ(v->BarraHor->max(), c.maxHor);
    EXPECT_EQ(v->BarraVer->min(), 0);
    EXPECT_EQ(v->BarraVer->max(), c.maxVer);
    EXPECT_EQ(v->BarraHor->smallChange(), 1);
    EXPECT_EQ(v->BarraVer->smallChange(), 1);
    if (c.maxHor > 0) {
      EXPECT_EQ(v->BarraHor->largeChange(), c.grandeHor);
    }
    if (c.maxVer > 0) {
      EXPECT_EQ(v->BarraVer->largeChange(), c.grandeVer);
    }
  }
}

TEST_F(VistaTest, ANewLayoutScrollsBackToTheTopLeft) {
  Disponer(950, 750);
  v->BarraHor->setValue(40);
  v->BarraVer->setValue(25);
  ASSERT_EQ(v->Pic_Trabajo->left(), -40);

  Disponer(900, 700);
  EXPECT_EQ(v->BarraHor->value(), 0);
  EXPECT_EQ(v->BarraVer->value(), 0);
  EXPECT_EQ(v->Pic_Trabajo->left(), 0);
  EXPECT_EQ(v->Pic_Trabajo->top(), 0);
}

TEST_F(VistaTest, TheModelWindowIsTheCleanPictureAtHalfSizeAboveTheBar) {
  // 2 × 2 blocks of one colour: whichever rows and columns the shrink drops, each block gives its colour.
  G.Tablero.AnchoPuzzle = 640;
  G.Tablero.AltoPuzzle = 480;
  G.Ajustes.MostrarModelo = true;
  // The view is laid out before the cut: the model comes from the part of Pic_Origin the cut takes,
  // and the rest of it (black) must not show.
  v->Pic_Origin = Canvas(700, 500, kBlack);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) v->Pic_Origin.setPixel(x, y, Patron(x / 2, y / 2));
  v->Pic_Bitmap = Canvas(640, 480, kBlack);
  DisponeVista(*v);

  const PictureBox& m = *v->Pic_Muestra;
  EXPECT_EQ(m.width(), 320);
  EXPECT_EQ(m.height(), 240);
  EXPECT_EQ(m.left(), (1024 - 320) / 2);
  EXPECT_EQ(m.top(), 724 - 240);
  EXPECT_FALSE(m.isHidden());
  int distintos = 0;
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 320; ++x)
      if (m.canvas().pixel(x, y) != Patron(x, y)) ++distintos;
  EXPECT_EQ(distintos, 0);

  G.Ajustes.MostrarModelo = false;
  DisponeVista(*v);
  EXPECT_TRUE(m.isHidden());
}

TEST_F(VistaTest, ScrollingMovesTheWorkAreaAndTheModelWindowWithIt) {
  G.Entorno.AnchoPantalla = 816;
  G.Entorno.AltoPantalla = 616;  // a view of 800 × 600 over a work area of 1150 × 950
  v->resize(G.Entorno.AnchoPantalla, G.Entorno.AltoPantalla);
  Disponer(950, 750);
  // The button bar lies over the view's top right, as in the game.
  G.Ajustes.BotonSiempre.fill(true);
  DibujaBotonesSiempre(*v);
  v->show();
  const QPoint muestraEnVentana = v->Pic_Muestra->mapTo(v.get(), QPoint(0, 0));
  const Rect muestra = Muestra();

  // Single steps as a drag at an edge makes them, then jumps.
  const struct {
    int hv, vv;
  } posiciones[] = {{0, 0}, {1, 0}, {1, 1}, {0, 2}, {350, 0}, {35, 350}, {350, 350}, {0, 1}};
  for (const auto& p : posiciones) {
    SCOPED_TRACE(testing::Message() << "scrolled to " << p.hv << ", " << p.vv);
    v->BarraHor->setValue(p.hv);
    v->BarraVer->setValue(p.vv);
    EXPECT_EQ(v->Pic_Trabajo->left(), -p.hv);
    EXPECT_EQ(v->Pic_Trabajo->top(), -p.vv);
    EXPECT_EQ(Muestra(), muestra);
    EXPECT_EQ(v->Pic_Muestra->mapTo(v.get(), QPoint(0, 0)), muestraEnVentana - QPoint(p.hv, p.vv));
    EsperaPantallaIgualAImagen();
  }
}

// The wheel, the touchpad and the keys move the view through the bars, never beyond their ends; the
// screen then shows the work area from there, as after any scroll.
TEST_F(VistaTest, TheWheelTheTouchpadAndTheKeysScrollTheViewWithinTheBars) {
  G.Entorno.AnchoPantalla = 816;
  G.Entorno.AltoPantalla = 616;  // a view of 800 × 600 over a work area of 1150 × 950: ranges 0..350
  v->resize(G.Entorno.AnchoPantalla, G.Entorno.AltoPantalla);
  Disponer(950, 750);
  v->show();
  ScrollBar& hor = *v->BarraHor;
  ScrollBar& ver = *v->BarraVer;
  ASSERT_EQ(ver.largeChange(), 35);
  const int notch = 16 * QApplication::wheelScrollLines();
  // Over the work area, through the window.
  auto rueda = [&](QPoint pixels, QPoint angulo, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    vxtest::Wheel(*v, QPoint(300, 300), pixels, angulo, mods);
  };
  auto tecla = [&](int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent e(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(v->Pic_Trabajo, &e);
  };
  const struct {
    const char* paso;
    std::function<void()> haz;
    int hv, vv;
  } pasos[] = {
      {"a notch down",
       [&] {
         rueda({}, {0, -120});
       },
       0, notch},
      {"a notch up, then above the top",
       [&] {
         rueda({}, {0, 360});
       },
       0, 0},
      {"eight eighths of a notch",
       [&] {
         for (int i = 0; i < 8; ++i) rueda({}, {0, -15});
       },
       0, notch},
      {"the touchpad's own pixels",
       [&] {
         rueda({0, -7}, {0, -56});
       },
       0, notch + 7},
      {"shift turns the wheel sideways",
       [&] {
         rueda({}, {0, -120}, Qt::ShiftModifier);
       },
       notch, notch + 7},
      {"a sideways wheel",
       [&] {
         rueda({}, {120, 0});
       },
       0, notch + 7},
      {"two fingers sideways past the left",
       [&] {
         rueda({30, 0}, {});
       },
       0, notch + 7},
      {"page down, past the end of a range shorter than a page", [&] { tecla(Qt::Key_PageDown); }, 0, 350},
      {"page up, past the top", [&] { tecla(Qt::Key_PageUp); }, 0, 0},
      {"the arrows, three lines each",
       [&] {
         tecla(Qt::Key_Down);
         tecla(Qt::Key_Right);
         tecla(Qt::Key_Right);
       },
       96, 48},
      {"left and up",
       [&] {
         tecla(Qt::Key_Left);
         tecla(Qt::Key_Up);
       },
       48, 0},
      {"end", [&] { tecla(Qt::Key_End); }, 48, 350},
      {"below the bottom",
       [&] {
         rueda({0, -100}, {});
         tecla(Qt::Key_PageDown);
       },
       48, 350},
      {"shift+home", [&] { tecla(Qt::Key_Home, Qt::ShiftModifier); }, 0, 350},
      {"shift+end", [&] { tecla(Qt::Key_End, Qt::ShiftModifier); }, 350, 350},
      {"home", [&] { tecla(Qt::Key_Home); }, 350, 0},
      {"shift+home", [&] { tecla(Qt::Key_Home, Qt::ShiftModifier); }, 0, 0},
  };
  for (const auto& p : pasos) {
    SCOPED_TRACE(p.paso);
    p.haz();
    EXPECT_EQ(hor.value(), p.hv);
    EXPECT_EQ(ver.value(), p.vv);
    EXPECT_EQ(v->Pic_Trabajo->left(), -p.hv);
    EXPECT_EQ(v->Pic_Trabajo->top(), -p.vv);
    EsperaPantallaIgualAImagen();
  }
}

// On a view smaller than the work area by more than a page: Page Up and Down move by the visible size
// less an arrow's 48 pixels, sideways with Shift, and follow the view when its size changes.
TEST_F(VistaTest, APageIsTheVisibleSizeLessAnArrowsStep) {
  G.Entorno.AnchoPantalla = 500;
  G.Entorno.AltoPantalla = 400;  // a view of 484 × 384 over a work area of 1150 × 950
  v->resize(G.Entorno.AnchoPantalla, G.Entorno.AltoPantalla);
  Disponer(950, 750);
  const ScrollBar& hor = *v->BarraHor;
  const ScrollBar& ver = *v->BarraVer;
  ASSERT_EQ(hor.max(), 666);
  ASSERT_EQ(ver.max(), 566);
  const struct {
    const char* paso;
    int tecla, shift, ancho, alto;  // the view's size at the press
    int hv, vv;
  } pasos[] = {
      {"page down", kKeyPageDown, 0, 484, 384, 0, 336},
      {"page down to the end", kKeyPageDown, 0, 484, 384, 0, 566},
      {"page up", kKeyPageUp, 0, 484, 384, 0, 230},
      {"shift+page down", kKeyPageDown, kShift, 484, 384, 436, 230},
      {"down", kKeyDown, 0, 484, 384, 436, 278},
      {"left", kKeyLeft, 0, 484, 384, 388, 278},
      {"the view made smaller: page up", kKeyPageUp, 0, 300, 200, 388, 126},
      {"shift+page up", kKeyPageUp, kShift, 300, 200, 136, 126},
      {"a view of less than two arrows still pages by one", kKeyPageUp, 0, 300, 60, 136, 78},
  };
  for (const auto& p : pasos) {
    SCOPED_TRACE(p.paso);
    v->Vista_Trabajo->setSize(p.ancho, p.alto);
    Vista_KeyDown(*v, p.tecla, p.shift);
    EXPECT_EQ(hor.value(), p.hv);
    EXPECT_EQ(ver.value(), p.vv);
  }
}

TEST_F(VistaTest, DraggingTheModelWindowDrawsAClampedOutlineAndMovesItOnRelease) {
  Disponer(800, 600);  // model 400 × 300 at (312, 424); visible work area x 0..1007, y 0..723
  v->show();
  ASSERT_EQ(Muestra(), (Rect{312, 424, 712, 724}));

  // A move with the button held but pressed elsewhere draws nothing.
  Arrastra(QPoint(-50, -50));
  EXPECT_EQ(DiferenciasFueraDeMuestra(v->Pic_Imagen), 0);

  Pulsa(QPoint(20, 20));
  EXPECT_EQ(v->Pic_Muestra->pointer(), kPointerMove);

  const struct {
    const char* paso;
    QPoint raton;
    int marcoX, marcoY;
  } pasos[] = {
      {"up and left", {-100, -50}, 192, 354},
      {"overlapping the window", {40, -10}, 332, 394},
      {"beyond the right edge keeps x", {400, -30}, 332, 374},
      {"above the top keeps y", {-200, -500}, 92, 374},
      {"below the bottom keeps y", {-60, 100}, 232, 374},
      {"to the far left", {-292, 0}, 0, 404},
  };
  for (const auto& p : pasos) {
    SCOPED_TRACE(p.paso);
    Arrastra(p.raton);
    EXPECT_EQ(G.Arrastre.MarcoX, p.marcoX);
    EXPECT_EQ(G.Arrastre.MarcoY, p.marcoY);
    EXPECT_EQ(DiferenciasFueraDeMuestra(ConMarco(p.marcoX, p.marcoY)), 0);
    EXPECT_EQ(Muestra(), (Rect{312, 424, 712, 724})) << "the window itself stays until the release";
  }

  Suelta(QPoint(-292, 0));
  EXPECT_EQ(Muestra(), (Rect{0, 404, 400, 704}));
  EXPECT_EQ(v->Pic_Muestra->pointer(), kPointerDefault);
  EXPECT_EQ(v->Pic_Trabajo->canvas().drawMode, DrawMode::Copy);
  // No outline pixel anywhere, also where the window was and where it is now.
  EXPECT_EQ(TrabajoDistintoDeImagen(), 0);
  EsperaPantallaIgualAImagen();
}

TEST_F(VistaTest, APressAndReleaseWithoutMovingLeavesEverythingAsItWas) {
  Disponer(800, 600);
  Pulsa(QPoint(5, 5));
  Suelta(QPoint(5, 5));
  EXPECT_EQ(Muestra(), (Rect{312, 424, 712, 724}));
  EXPECT_EQ(TrabajoDistintoDeImagen(), 0);
}

TEST_F(VistaTest, ReleasingInTheBandOfTheButtonBarMovesTheWindowLeftOfTheBar) {
  Disponer(800, 600);  // vertical range 0..76
  v->Pic_BotonesSiempre->setSize(300, 80);
  v->Pic_BotonesSiempre->moveTo(1008 - 300, 0);

  const struct {
    const char* caso;
    int vv;
    int destinoX, destinoY;  // where the outline is dropped, work-area pixels
    int esperadoX;
  } casos[] = {
      {"in the band, right edge", 0, 608, 10, 308},
      {"in the band, under the bar's left half", 0, 500, 79, 308},
      {"left of the bar already", 0, 300, 10, 300},
      {"just below the band", 0, 608, 80, 608},
      {"in the band of a scrolled view", 50, 608, 129, 308},
      {"below the band of a scrolled view", 50, 608, 130, 608},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    Disponer(800, 600);
    v->BarraVer->setValue(c.vv);
    const Rect m = Muestra();
    const QPoint agarre(30, 30);
    Pulsa(agarre);
    const QPoint destino(c.destinoX - m.left + agarre.x(), c.destinoY - m.top + agarre.y());
    Arrastra(destino);
    ASSERT_EQ(G.Arrastre.MarcoX, c.destinoX);
    ASSERT_EQ(G.Arrastre.MarcoY, c.destinoY);
    Suelta(destino);
    EXPECT_EQ(v->Pic_Muestra->left(), c.esperadoX);
    EXPECT_EQ(v->Pic_Muestra->top(), c.destinoY);
  }
}

TEST_F(VistaTest, HoveringWithoutAButtonShowsTheWhiteHandOnce) {
  Disponer(800, 600);
  ASSERT_EQ(v->Pic_Muestra->pointer(), kPointerDefault);
  Raton(v->Pic_Muestra, QEvent::MouseMove, QPoint(10, 10), Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(v->Pic_Muestra->pointer(), kPointerCustom);

  // While it is dragged the move pointer stays; after the release the hand comes back on the next move.
  Pulsa(QPoint(10, 10));
  Suelta(QPoint(10, 10));
  ASSERT_EQ(v->Pic_Muestra->pointer(), kPointerDefault);
  Raton(v->Pic_Muestra, QEvent::MouseMove, QPoint(12, 10), Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(v->Pic_Muestra->pointer(), kPointerCustom);
}

TEST_F(VistaTest, OnlyTheLeftButtonDragsTheModelWindow) {
  Disponer(800, 600);
  Raton(v->Pic_Muestra, QEvent::MouseButtonPress, QPoint(20, 20), Qt::RightButton, Qt::RightButton);
  EXPECT_EQ(v->Pic_Trabajo->canvas().drawMode, DrawMode::Copy);
  Raton(v->Pic_Muestra, QEvent::MouseMove, QPoint(-100, -100), Qt::NoButton, Qt::RightButton);
  Raton(v->Pic_Muestra, QEvent::MouseButtonRelease, QPoint(-100, -100), Qt::RightButton, Qt::NoButton);
  EXPECT_EQ(Muestra(), (Rect{312, 424, 712, 724}));
  EXPECT_EQ(DiferenciasFueraDeMuestra(v->Pic_Imagen), 0);
}

}  // namespace
