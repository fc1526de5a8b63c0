// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Dragging pieces: which piece a press picks, what lifting and moving leave in the back buffer and on
// the screen, the border lines, the scrolling at the view's edges and the hover pointers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <random>
#include <string>

#include "core/FamiliasPieza.h"
#include "core/Tablero.h"
#include "platform/media/Sound.h"
#include "play/Crono.h"
#include "tests/controls/Input.h"
#include "tests/controls/ScreenGrab.h"
#include "tests/play/Tablero.h"

using namespace vx;

namespace {

std::string Familia(int tipo) { return "family " + std::to_string(tipo); }

class Arrastre : public Tablero {
 protected:
  // Whether the work-area point lies inside the shape of piece `numero`, from its own mask.
  bool Dentro(int numero, Long x, Long y) {
    const DatosPieza& p = P(numero);
    if (!CajaPieza(p).contains(x, y)) return false;
    if (G.Ajustes.TipoPieza == kIrregulares) {
      EnmascaraPieza(*v, Profundidad(numero));
      return v->Pic_PiezaMascara.pixel(x - p.X + G.Tablero.MargenX, y - p.Y + G.Tablero.MargenY) == kBlack;
    }
    const Color esperado = numero <= G.Ajustes.PiezasLado * G.Ajustes.PiezasLado ? kWhite : kBlack;
    return v->Pic_Mascara.pixel(x - p.X + p.XOrigen, y - p.Y + p.YOrigen) == esperado;
  }

  // A 4 × 4 cut of the family in a heap, in the shown window, with on top the piece whose home is the
  // top-left corner (far from the heap); its number.
  int MontonEnVentana(int tipo) {
    Corta(480, 360, 4, tipo);
    for (int k = 1; k <= G.Ajustes.NroPiezas; ++k) Coloca(k, 500 + 11 * k, 380 + 7 * k);
    v->setGeometry(0, 0, 1024, 768);
    vxtest::ShowExposed(*v);
    const int numero = 16;
    Coloca(numero, 600, 450);
    PiezaPrioritaria(Profundidad(numero));
    Redibuja();
    return numero;
  }

  // What the screen must show while piece Orden(1) is lifted: the back buffer with the piece over it.
  Surface ConPiezaLevantada() {
    Surface s = v->Pic_Imagen;
    Compone(s, 1);
    return s;
  }
};

// Two pieces on one place, `arriba` over `abajo`: a point of both shapes picks the upper one, a point
// of the lower shape that the upper one leaves open picks the lower one.
TEST_F(Arrastre, ThePressPicksTheTopmostShapeUnderThePointer) {
  for (int tipo = 0; tipo <= 5; ++tipo) {
    SCOPED_TRACE(Familia(tipo));
    Corta(480, 360, 4, tipo);
    // Irregulares: two neighbours, whose knobs and holes are on opposite sides. The two-piece families:
    // a frame over its own inner shape, which fills the frame's hole.
    const int arriba = 16, abajo = tipo == 1 ? 15 : tipo >= 2 ? 16 + 16 : 12;
    ApartaTodas(20, 20);
    Coloca(arriba, 600, 420);
    Coloca(abajo, 600, 420);
    PiezaPrioritaria(Profundidad(abajo));
    PiezaPrioritaria(Profundidad(arriba));
    Redibuja();

    int ambos = 0, soloAbajo = 0;
    const Rect caja = CajaPieza(P(arriba));
    for (Long y = caja.top; y < caja.bottom; y += 3)
      for (Long x = caja.left; x < caja.right; x += 3) {
        const bool a = Dentro(arriba, x, y), b = Dentro(abajo, x, y);
        const Integer k = PiezaBajoPuntero(*v, x, y);
        if (a) {
          ++ambos;
          ASSERT_EQ(k, 1) << x << "," << y;
        } else if (b) {
          ++soloAbajo;
          ASSERT_EQ(k, 2) << x << "," << y;
        } else {
          ASSERT_EQ(k, 0) << x << "," << y;
        }
      }
    EXPECT_GT(ambos, 0);
    if (tipo != 0) {
      EXPECT_GT(soloAbajo, 0) << "no point where only the lower piece is under the pointer";
    }
  }
}

TEST_F(Arrastre, APressOnAPieceLiftsItStartsTheChronometerAndPlaysSoundFive) {
  Corta(480, 360, 4, 1);
  G.Ajustes.Sonido = 1;
  ParaCrono(*v);
  // Below four others, but nothing above it where it is pressed.
  const int numero = G.Tablero.Orden[5];
  ApartaTodas(20, 20);
  Coloca(numero, 600, 420);
  Redibuja();
  const auto [x, y] = PuntoDe(numero);
  Pulsa(x, y);
  EXPECT_EQ(G.Tablero.Orden[1], numero);
  EXPECT_TRUE(G.Arrastre.Arrastrando);
  EXPECT_TRUE(G.Crono.CronoEnMarcha);
  EXPECT_EQ(UltimoSonido(), 5);
  EXPECT_EQ(v->Pic_Trabajo->pointer(), kPointerMove);
  EXPECT_EQ(v->CursorTrabajo, kCursorFlecha);
}

TEST_F(Arrastre, APressOnTheGroundPicksNothing) {
  Corta(480, 360, 4, 1);
  G.Ajustes.Sonido = 1;
  for (bool enMarcha : {false, true}) {
    enMarcha ? ArrancaCrono(*v) : ParaCrono(*v);
    ApartaTodas(20, 20);
    Redibuja();
    const auto orden = G.Tablero.Orden;
    const int sonidos = SoundsStartedForTesting();
    Pulsa(900, 700);
    EXPECT_FALSE(G.Arrastre.Arrastrando);
    EXPECT_EQ(G.Tablero.Orden, orden);
    EXPECT_EQ(SoundsStartedForTesting(), sonidos);
    EXPECT_EQ(G.Crono.CronoEnMarcha, enMarcha);
  }
}

TEST_F(Arrastre, NoLeftPressPicksAPieceWhileArrangeOrSolveRuns) {
  Corta(480, 360, 4, 0);
  const auto [x, y] = PuntoDe(G.Tablero.Orden[1]);
  for (bool* modo : {&G.Tablero.ModoResolver, &G.Tablero.ModoOrdenar}) {
    *modo = true;
    Pulsa(x, y);
    EXPECT_FALSE(G.Arrastre.Arrastrando);
    *modo = false;
  }
  Pulsa(x, y, kRightButton);
  EXPECT_FALSE(G.Arrastre.Arrastrando);
}

// Any sequence of lifts, moves and drops over a heap of overlapping pieces: while a piece is lifted
// the back buffer is the heap without it and the screen shows the piece whole over it; after each
// drop the back buffer is the heap composed afresh and the screen equals it.
TEST_F(Arrastre, TheBackBufferAndTheScreenStayTrueThroughoutADrag) {
  std::mt19937 azar(7);
  for (int tipo = 0; tipo <= 5; ++tipo) {
    SCOPED_TRACE(Familia(tipo));
    Corta(480, 360, 4, tipo);
    // A heap right of and below the puzzle, across the border lines.
    for (int k = 1; k <= G.Ajustes.NroPiezas; ++k) Coloca(k, 440 + 23 * (k % 7), 330 + 19 * (k % 5));
    Redibuja();
    ASSERT_EQ(Distintos(v->Pic_Imagen, Composicion()), 0);
    std::uniform_int_distribution<int> px(460, 640), py(340, 460), paso(-40, 40);
    int levantadas = 0;
    for (int ronda = 0; ronda < 12; ++ronda) {
      Long x = px(azar), y = py(azar);
      Pulsa(x, y);
      if (!G.Arrastre.Arrastrando) continue;
      ++levantadas;
      ASSERT_EQ(Distintos(v->Pic_Imagen, Composicion(2)), 0) << "lifted at " << x << "," << y;
      for (int i = 0; i < 4; ++i) {
        x += paso(azar);
        y += paso(azar);
        Mueve(x, y);
        ASSERT_EQ(Distintos(v->Pic_Trabajo->canvas(), ConPiezaLevantada()), 0)
            << "moved to " << x << "," << y;
      }
      Suelta(x, y);
      ASSERT_FALSE(G.Arrastre.Arrastrando);
      ASSERT_EQ(Distintos(v->Pic_Imagen, Composicion()), 0) << "dropped at " << x << "," << y;
      ASSERT_EQ(Distintos(v->Pic_Trabajo->canvas(), v->Pic_Imagen), 0);
    }
    EXPECT_GE(levantadas, 6);
  }
}

TEST_F(Arrastre, BorderLinesComeBackWhereAPieceIsLiftedOffThem) {
  for (int tipo : {0, 1, 4}) {
    SCOPED_TRACE(Familia(tipo));
    Corta(480, 360, 4, tipo);
    const int numero = G.Tablero.Orden[1];
    // Its box covers the corner where the two lines meet.
    Coloca(numero, G.Tablero.AnchoPuzzle - G.Tablero.AnchoPieza / 2,
           G.Tablero.AltoPuzzle - G.Tablero.AltoPieza / 2);
    Redibuja();
    const auto [x, y] = PuntoDe(numero);
    Pulsa(x, y);
    ASSERT_TRUE(G.Arrastre.Arrastrando);
    Mueve(x + 200, y + 150);
    Suelta(x + 200, y + 150);
    const Color contraste = static_cast<Color>(G.Tablero.ColorContraste);
    for (int j = 0; j <= G.Tablero.AltoPuzzle; ++j)
      ASSERT_EQ(v->Pic_Imagen.pixel(G.Tablero.AnchoPuzzle, j), contraste) << j;
    for (int i = 0; i <= G.Tablero.AnchoPuzzle; ++i)
      ASSERT_EQ(v->Pic_Imagen.pixel(i, G.Tablero.AltoPuzzle), contraste) << i;
    EXPECT_EQ(Distintos(v->Pic_Trabajo->canvas(), v->Pic_Imagen), 0);
  }
}

// A pointer past the last visible row or column scrolls by one large change per move, a pointer on
// the first visible one scrolls back; neither goes beyond the bar's ends.
TEST_F(Arrastre, DraggingAtTheViewsEdgesScrollsItUpToItsEnds) {
  Corta(1024, 768, 4, 0);
  ScrollBar& hor = *v->BarraHor;
  ScrollBar& ver = *v->BarraVer;
  ASSERT_EQ(ver.max(), 216);
  ASSERT_EQ(ver.largeChange(), 21);
  ASSERT_EQ(hor.max(), 216);
  const auto [x, y] = PuntoDe(G.Tablero.Orden[1]);
  Pulsa(x, y);
  ASSERT_TRUE(G.Arrastre.Arrastrando);

  const int bajando[] = {21, 42, 63, 84, 105, 126, 147, 168, 189, 210, 216, 216};
  for (int esperado : bajando) {
    Mueve(500, ver.top() + ver.height() + ver.value() + 1);
    EXPECT_EQ(ver.value(), esperado);
  }
  EXPECT_EQ(v->Pic_Trabajo->top(), -216);
  const int subiendo[] = {195, 174, 153, 132, 111, 90, 69, 48, 27, 6, 0, 0};
  for (int esperado : subiendo) {
    Mueve(500, ver.value());
    EXPECT_EQ(ver.value(), esperado);
  }
  for (int esperado : bajando) {
    Mueve(hor.left() + hor.width() + hor.value() + 1, 300);
    EXPECT_EQ(hor.value(), esperado);
  }
  EXPECT_EQ(v->Pic_Trabajo->left(), -216);
  for (int esperado : subiendo) {
    Mueve(hor.value(), 300);
    EXPECT_EQ(hor.value(), esperado);
  }
  Suelta(300, 300);
}

TEST_F(Arrastre, HoverShowsGreenOverPlacedRedOverLooseAndTheArrowOverTheGround) {
  Corta(480, 360, 4, 0);
  const int enCasa = G.Tablero.Orden[1], suelta = G.Tablero.Orden[2];
  ApartaTodas(700, 600);
  Coloca(enCasa, P(enCasa).XOrigen, P(enCasa).YOrigen);
  Coloca(suelta, 600, 500);
  Redibuja();
  const auto [cx, cy] = PuntoDe(enCasa);
  const auto [sx, sy] = PuntoDe(suelta);
  const struct {
    Long x, y;
    Integer cursor;
    int puntero;
  } pasos[] = {{cx, cy, kCursorEnCasa, kPointerCustom},
               {sx, sy, kCursorFuera, kPointerCustom},
               {900, 700, kCursorFlecha, kPointerDefault}};
  for (const auto& p : pasos) {
    Mueve(p.x, p.y, 0);
    EXPECT_EQ(v->CursorTrabajo, p.cursor) << p.x << "," << p.y;
    EXPECT_EQ(v->Pic_Trabajo->pointer(), p.puntero) << p.x << "," << p.y;
    EXPECT_EQ(v->CursorCrono, kCursorNinguno);
  }
  // Within one piece the pointer is not given again.
  Mueve(sx, sy, 0);
  v->Pic_Trabajo->setPointer(kPointerArrow);
  Mueve(sx + 1, sy + 1, 0);
  EXPECT_EQ(v->Pic_Trabajo->pointer(), kPointerArrow);
}

// Through the window as the player drags: the screen shows the piece whole at every step.
TEST_F(Arrastre, ARealDragThroughTheWindowMovesThePieceOnTheScreen) {
  const int numero = MontonEnVentana(1);
  ASSERT_TRUE(v->windowHandle() && v->windowHandle()->isExposed());
  const auto [x, y] = PuntoDe(numero);
  const DatosPieza antes = P(numero);
  vxtest::Press(*v, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
  ASSERT_TRUE(G.Arrastre.Arrastrando);
  for (int i = 1; i <= 5; ++i) {
    vxtest::Move(*v, Qt::LeftButton, QPoint(x - 30 * i, y - 20 * i));
    const QImage pantalla = v->grab(QRect(0, 0, 1008, 752)).toImage();
    const Surface esperado = ConPiezaLevantada();
    int distintos = 0;
    for (int j = 0; j < pantalla.height(); ++j)
      for (int i2 = 0; i2 < pantalla.width(); ++i2) {
        const QRgb c = pantalla.pixel(i2, j);
        distintos += static_cast<Color>(qRed(c) | qGreen(c) << 8 | qBlue(c) << 16) != esperado.pixel(i2, j);
      }
    ASSERT_EQ(distintos, 0) << "step " << i;
  }
  vxtest::Release(*v, Qt::LeftButton, Qt::NoModifier, QPoint(x - 150, y - 100));
  EXPECT_FALSE(G.Arrastre.Arrastrando);
  EXPECT_EQ(P(numero).X, antes.X - 150);
  EXPECT_EQ(P(numero).Y, antes.Y - 100);
}

}  // namespace

namespace {

// What the player sees once the piece has a window of its own: the game window's screen with the
// piece's window over it, through its shape.
QImage LoQueSeVe(QWidget& ventana, const FloatingPicture& pieza) {
  QImage pantalla = vxtest::OnScreen(ventana);
  const QPoint en = pieza.position();
  for (const QRect& r : pieza.shown())
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (pantalla.rect().contains(en + QPoint(x, y)))
          pantalla.setPixel(en + QPoint(x, y), pieza.image().pixel(x, y));
  return pantalla;
}

// The piece's own window, taken as available or not whatever the test platform says of its masks.
class VentanasConForma {
 public:
  explicit VentanasConForma(bool si) { FloatingPicture::AvailableForTests = si; }
  ~VentanasConForma() { FloatingPicture::AvailableForTests.reset(); }
  VentanasConForma(const VentanasConForma&) = delete;
  VentanasConForma& operator=(const VentanasConForma&) = delete;
};

// A press through the window at (x, y), then one-pixel steps until the piece has its own window on
// the screen; nothing when the press lifted no piece or the window never came.
const FloatingPicture* LevantaHastaQueFlote(Volderix& v, int x, int y) {
  vxtest::Press(v, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
  if (!G.Arrastre.Arrastrando) return nullptr;
  for (int paso = 1; !v.Pic_Trabajo->floating() && paso <= 100; ++paso) {
    QCoreApplication::processEvents();
    vxtest::Move(v, Qt::LeftButton, QPoint(x + paso, y));
  }
  return v.Pic_Trabajo->floating();
}

// Pixels of the visible work area, the always-visible bar left out, where the screen differs; the
// view shows the work area from `vista` on.
int DistintosEnPantalla(const QImage& pantalla, const Surface& esperado, const QRect& barra,
                        QPoint vista = {}) {
  int n = 0;
  for (int y = 0; y < 752; ++y)
    for (int x = 0; x < 1008; ++x)
      if (!barra.contains(x, y))
        n += vxtest::PixelAt(pantalla, x, y) != esperado.pixel(x + vista.x(), y + vista.y());
  return n;
}

}  // namespace

// Once the piece's own window is on the screen, each step moves that window: the screen is still,
// at every step, the board with the piece lifted over it, also where the bar over the view cuts the
// piece off; when the piece comes down the canvas has caught up and the window is gone.
TEST_F(Arrastre, AFloatingPieceShowsWhatTheCanvasWouldShow) {
  const VentanasConForma conForma(true);
  for (int tipo = 0; tipo <= 5; ++tipo) {
    SCOPED_TRACE(Familia(tipo));
    const int numero = MontonEnVentana(tipo);
    ASSERT_TRUE(v->windowHandle() && v->windowHandle()->isExposed());
    const auto [x, y] = PuntoDe(numero);
    const FloatingPicture* pieza = LevantaHastaQueFlote(*v, x, y);
    ASSERT_NE(pieza, nullptr) << "the piece never took its own window";
    v->Pic_BotonesSiempre->setSize(60, 200);
    v->Pic_BotonesSiempre->moveTo(1008 - 60, 0);
    v->Pic_BotonesSiempre->show();
    v->Pic_BotonesSiempre->raise();
    const QRect barra = v->Pic_BotonesSiempre->geometry();
    const QPoint pasos[] = {{x - 60, y - 40},
                            {x - 150, y - 100},
                            {x + 30, y + 20},
                            {barra.left() - 20, barra.top() + 60},
                            {x - 10, y - 10}};
    bool tapada = false;
    for (const QPoint& a : pasos) {
      vxtest::Move(*v, Qt::LeftButton, a);
      QCoreApplication::processEvents();
      ASSERT_EQ(v->Pic_Trabajo->floating(), pieza);
      const Rect c = CajaPieza(P(numero));
      const QRect caja(c.left, c.top, c.width(), c.height());
      tapada = tapada ||
               (caja.intersects(barra) && !pieza->shown().translated(pieza->position()).intersects(barra));
      ASSERT_EQ(DistintosEnPantalla(LoQueSeVe(*v, *pieza), ConPiezaLevantada(), barra), 0)
          << a.x() << "," << a.y();
    }
    EXPECT_TRUE(tapada) << "no step took the piece under the bar";
    vxtest::Release(*v, Qt::LeftButton, Qt::NoModifier, QPoint(x - 10, y - 10));
    EXPECT_EQ(v->Pic_Trabajo->floating(), nullptr);
    EXPECT_FALSE(pieza->isVisible());
    QCoreApplication::processEvents();
    // Down again: the canvas and the screen show the back buffer, the piece now in it.
    EXPECT_EQ(DistintosEnPantalla(vxtest::OnScreen(*v), v->Pic_Imagen, barra), 0);
    int lienzo = 0;
    for (int j = 0; j < 752; ++j)
      for (int i = 0; i < 1008; ++i)
        lienzo += v->Pic_Trabajo->canvas().pixel(i, j) != v->Pic_Imagen.pixel(i, j);
    EXPECT_EQ(lienzo, 0);
    v->hide();
  }
}

// Dragged against the view's bottom and right edges the view scrolls under the floating piece: the
// screen is still the board with the piece lifted, seen from where the view now is.
TEST_F(Arrastre, AFloatingPieceStaysTrueWhileTheViewScrollsUnderIt) {
  const VentanasConForma conForma(true);
  Corta(1024, 768, 4, 1);
  v->setGeometry(0, 0, 1024, 768);
  ASSERT_TRUE(vxtest::ShowExposed(*v));
  ScrollBar& hor = *v->BarraHor;
  ScrollBar& ver = *v->BarraVer;
  ASSERT_GT(ver.max(), 0);
  const auto [x, y] = PuntoDe(G.Tablero.Orden[1]);
  const FloatingPicture* pieza = LevantaHastaQueFlote(*v, x, y);
  ASSERT_NE(pieza, nullptr) << "the piece never took its own window";
  const QPoint pasos[] = {{500, ver.top() + ver.height() + 1},
                          {500, ver.top() + ver.height() + 1},
                          {hor.left() + hor.width() + 1, 400},
                          {hor.left() + hor.width() + 1, 400},
                          {300, 200}};
  for (const QPoint& a : pasos) {
    vxtest::Move(*v, Qt::LeftButton, a);
    QCoreApplication::processEvents();
    ASSERT_EQ(v->Pic_Trabajo->floating(), pieza);
    const QPoint vista(hor.value(), ver.value());
    ASSERT_EQ(DistintosEnPantalla(LoQueSeVe(*v, *pieza), ConPiezaLevantada(), QRect(), vista), 0)
        << a.x() << "," << a.y() << " seen from " << vista.x() << "," << vista.y();
  }
  EXPECT_GT(ver.value(), 0);
  EXPECT_GT(hor.value(), 0);
  vxtest::Release(*v, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
  QCoreApplication::processEvents();
  EXPECT_EQ(
      DistintosEnPantalla(vxtest::OnScreen(*v), v->Pic_Imagen, QRect(), QPoint(hor.value(), ver.value())), 0);
}

// Where the window system cannot show a window through its mask (Wayland), the piece never takes a
// window of its own: the canvas shows it, whole and shaped, at every step, over the unchanged board.
TEST_F(Arrastre, WithoutShapedWindowsThePieceStaysOnTheCanvasAtEveryStep) {
  const VentanasConForma sinForma(false);
  for (int tipo : {0, 1}) {
    SCOPED_TRACE(Familia(tipo));
    const int numero = MontonEnVentana(tipo);
    const auto [x, y] = PuntoDe(numero);
    vxtest::Press(*v, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    ASSERT_TRUE(G.Arrastre.Arrastrando);
    for (int paso = 1; paso <= 12; ++paso) {
      vxtest::Move(*v, Qt::LeftButton, QPoint(x - 13 * paso, y - 7 * paso));
      QCoreApplication::processEvents();
      ASSERT_EQ(v->Pic_Trabajo->floating(), nullptr) << "step " << paso;
      ASSERT_EQ(DistintosEnPantalla(vxtest::OnScreen(*v), ConPiezaLevantada(), QRect()), 0)
          << "step " << paso;
    }
    vxtest::Release(*v, Qt::LeftButton, Qt::NoModifier, QPoint(x - 13 * 12, y - 7 * 12));
    EXPECT_FALSE(G.Arrastre.Arrastrando);
    v->hide();
  }
}

// Where the window system paints at the compositor's frames (Wayland) and the piece cannot have a
// surface of its own, a move paints nothing at once: the window's next frame shows the steps since
// the last one, in one paint, and the drop reaches the screen at once.
TEST_F(Arrastre, WithoutItsOwnSurfaceThePieceIsPaintedAtTheNextFrameNotAtEachMove) {
  const VentanasConForma sinForma(false);
  FloatingPicture::FramePacedForTests = true;
  struct Deja {
    ~Deja() { FloatingPicture::FramePacedForTests.reset(); }
  } deja;
  struct CuentaPinturas : QObject {
    int n = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      n += e->type() == QEvent::Paint;
      return false;
    }
  } pinturas;
  v->Pic_Trabajo->installEventFilter(&pinturas);
  auto esperaFotograma = [&] {
    return QTest::qWaitFor([&] { return v->Pic_Trabajo->pendingDrawing().isEmpty(); });
  };
  const int numero = MontonEnVentana(1);
  const auto [x, y] = PuntoDe(numero);
  vxtest::Press(*v, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
  ASSERT_TRUE(G.Arrastre.Arrastrando);
  ASSERT_TRUE(esperaFotograma());
  for (int paso = 1; paso <= 6; ++paso) {
    const int antes = pinturas.n;
    // Three moves before the window's next frame.
    for (int k = 1; k <= 3; ++k) vxtest::Move(*v, Qt::LeftButton, QPoint(x - 13 * paso - k, y - 7 * paso));
    EXPECT_EQ(pinturas.n, antes) << "step " << paso << ": painted at the move itself";
    ASSERT_TRUE(esperaFotograma()) << "step " << paso;
    EXPECT_EQ(pinturas.n, antes + 1) << "step " << paso;
    ASSERT_EQ(DistintosEnPantalla(vxtest::OnScreen(*v), ConPiezaLevantada(), QRect()), 0) << "step " << paso;
  }
  vxtest::Move(*v, Qt::LeftButton, QPoint(x - 100, y - 50));
  vxtest::Release(*v, Qt::LeftButton, Qt::NoModifier, QPoint(x - 100, y - 50));
  EXPECT_FALSE(G.Arrastre.Arrastrando);
  EXPECT_TRUE(v->Pic_Trabajo->pendingDrawing().isEmpty());
  EXPECT_EQ(DistintosEnPantalla(vxtest::OnScreen(*v), v->Pic_Imagen, QRect()), 0);
  v->Pic_Trabajo->removeEventFilter(&pinturas);
}

// The wheel during a drag scrolls the view under the held piece, which stays at the pointer: on the
// screen the piece does not move, on the work area it goes as far as the view.
TEST_F(Arrastre, TheWheelScrollsUnderAHeldPieceThatStaysAtThePointer) {
  Corta(1024, 768, 4, 1);
  v->setGeometry(0, 0, 1024, 768);
  ASSERT_TRUE(vxtest::ShowExposed(*v));
  ScrollBar& hor = *v->BarraHor;
  ScrollBar& ver = *v->BarraVer;
  ASSERT_GT(ver.max(), 100);
  const int numero = G.Tablero.Orden[1];
  const auto [x, y] = PuntoDe(numero);
  const FloatingPicture* pieza = LevantaHastaQueFlote(*v, x, y);
  ASSERT_TRUE(G.Arrastre.Arrastrando);
  const QPoint enPantalla = v->Pic_Trabajo->mapTo(v.get(), QPoint(P(numero).X, P(numero).Y));
  const int notch = 16 * QApplication::wheelScrollLines();
  const struct {
    QPoint pixels, angulo;
    Qt::KeyboardModifiers mods;
  } pasos[] = {{{}, {0, -120}, Qt::NoModifier},
               {{0, -9}, {0, -72}, Qt::NoModifier},
               {{}, {0, -120}, Qt::ShiftModifier},
               {{}, {0, 120}, Qt::NoModifier}};
  int vv = 0, hv = 0;
  for (const auto& p : pasos) {
    vxtest::Wheel(*v, QPoint(x, y), p.pixels, p.angulo, p.mods, Qt::LeftButton);
    QCoreApplication::processEvents();
    const int paso = p.pixels.isNull() ? notch : -p.pixels.y();
    if (p.mods & Qt::ShiftModifier)
      hv = std::min(hor.max(), hv + paso);
    else
      vv = std::clamp(vv + (p.angulo.y() > 0 ? -paso : paso), 0, ver.max());
    ASSERT_EQ(ver.value(), vv);
    ASSERT_EQ(hor.value(), hv);
    EXPECT_EQ(v->Pic_Trabajo->mapTo(v.get(), QPoint(P(numero).X, P(numero).Y)), enPantalla);
    const QImage visto = pieza ? LoQueSeVe(*v, *pieza) : vxtest::OnScreen(*v);
    ASSERT_EQ(DistintosEnPantalla(visto, ConPiezaLevantada(), QRect(), QPoint(hv, vv)), 0)
        << "seen from " << hv << "," << vv;
  }
  EXPECT_GT(hv, 0);
  EXPECT_GT(vv, 0);
}
