// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The button bars: their layout on the screen, the pressed and raised drawing, the information
// strip, the tool tips, the hover pointers and what a press does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "buttons/Atajos.h"
#include "buttons/Botones.h"
#include "core/NumerosComando.h"
#include "platform/media/Fonts.h"
#include "platform/media/Resources.h"
#include "platform/media/Sound.h"
#include "platform/services/Format.h"
#include "play/Arrastre.h"
#include "play/Barajar.h"
#include "play/Ordenar.h"
#include "play/Resolver.h"
#include "support/PuzzBas.h"
#include "support/Recursos.h"
#include "tests/controls/Input.h"
#include "tests/pieces/Puzzle.h"

using namespace vx;

namespace {

// Colours carry blue in the highest byte, so this is a dark blue. It is the shadow colour of the
// icons, which a pressed button must not show.
constexpr Color kMarino = 0x800000;
constexpr Color kGrisClaro = vx::kFaceGrey;

// Counts exact matches only; a blended or neighbouring shade is not included.
int Contar(const Surface& s, Color c) {
  int n = 0;
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x) n += s.pixel(x, y) == c;
  return n;
}

// Index 0 stays false because commands are numbered from 1. The numbers given must lie within the
// 12 entries.
std::vector<bool> Solo(std::initializer_list<int> comandos) {
  std::vector<bool> b(12, false);
  for (int c : comandos) b[c] = true;
  return b;
}

std::vector<bool> Todos() { return Solo({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}); }

// Every test starts with all eleven commands in the always-visible bar and a 62 × 39 chronometer
// at x 800, far enough left that no bar tested from this start has to push it. Tests that need
// another bar overwrite the settings and draw again.
class Botones : public Puzzle {
 protected:
  void SetUp() override {
    // The base comes first: the lines after it already use the form v.
    Puzzle::SetUp();
    v->Pic_Cronome->setSize(62, 39);
    v->Pic_Cronome->moveTo(800, 0);
    Asigna(G.Ajustes.BotonSiempre, Todos());
  }
  // Copies all 12 entries, so a command missing from b is switched off, not left as it was. b must
  // hold at least 12.
  void Asigna(std::array<bool, 12>& barra, const std::vector<bool>& b) {
    for (int i = 0; i < 12; ++i) barra[i] = b[i];
  }
};

// One layout to check: the commands chosen and the screen height go in, the sizes of the bar and
// its strip come out. The strip is 6 pixels narrower than the bar, 3 on each side.
struct CasoBarra {
  const char* nombre;
  std::vector<bool> botones;
  int altoPantalla;
  int ancho, alto, anchoInfo;
  int columnaUno;  // buttons in the first column
};

// GoogleTest finds this by the argument's type and prints the case by name in its messages instead
// of as raw bytes.
void PrintTo(const CasoBarra& c, std::ostream* os) { *os << c.nombre; }

class BarraSiempre : public Botones, public ::testing::WithParamInterface<CasoBarra> {};

TEST_P(BarraSiempre, LaysOutColumnsStripAndFrame) {
  const CasoBarra& c = GetParam();
  // Set before drawing, because the height decides between one column and two.
  G.Entorno.AltoPantalla = static_cast<Integer>(c.altoPantalla);
  Asigna(G.Ajustes.BotonSiempre, c.botones);
  DibujaBotonesSiempre(*v);
  const PictureBox& barra = *v->Pic_BotonesSiempre;
  EXPECT_EQ(barra.width(), c.ancho);
  EXPECT_EQ(barra.height(), c.alto);
  // The right edge is at 1008, leaving 16 pixels for the scroll bar; a bar 62 wide therefore
  // starts at 946.
  EXPECT_EQ(barra.left(), 1024 - 16 - c.ancho);
  EXPECT_EQ(barra.top(), 0);
  EXPECT_FALSE(barra.isHidden());
  EXPECT_EQ(v->Pic_BSInfo->width(), c.anchoInfo);
  EXPECT_EQ(v->Pic_BSInfo->height(), 23);
  EXPECT_EQ(v->Pic_BSInfo->left(), 3);
  // The strip is 23 high with 3 pixels below it. The bar's height is thus 3 + 58 per row + 26:
  // eleven rows give 667, none gives 29.
  EXPECT_EQ(v->Pic_BSInfo->top(), c.alto - 26);

  // visto counts the visible buttons met so far. Hidden ones leave no gap, so a button's place
  // depends on this count and not on its command number.
  int enPrimera = 0, visto = 0;
  for (int i = 1; i <= kNroComandos; ++i) {
    const PictureBox& b = *v->Pic_BotonSiempre[i];
    EXPECT_EQ(!b.isHidden(), static_cast<bool>(c.botones[i])) << "button " << i;
    if (b.isHidden()) continue;
    // The second column starts again at row 0: with six in the first, the seventh visible button
    // stands at (61, 3).
    const int fila = visto < c.columnaUno ? visto : visto - c.columnaUno;
    EXPECT_EQ(b.left(), visto < c.columnaUno ? 3 : 61) << "button " << i;
    EXPECT_EQ(b.top(), 3 + 58 * fila) << "button " << i;
    // Guards the strip from being covered by the last row: in the column of eleven the last button
    // starts at 583 and ends at 639, above the strip at 641.
    EXPECT_LE(b.top() + 56, v->Pic_BSInfo->top()) << "button " << i;
    enPrimera += b.left() == 3;
    ++visto;
  }
  EXPECT_EQ(enPrimera, c.columnaUno);
  // Raised frame: white top and left, grey bottom and right.
  const Canvas& m = barra.canvas();
  EXPECT_EQ(m.pixel(c.ancho / 2, 0), kWhite);
  EXPECT_EQ(m.pixel(0, c.alto / 2), kWhite);
  EXPECT_EQ(m.pixel(c.ancho / 2, c.alto - 1), Color{0x808080});
  EXPECT_EQ(m.pixel(c.ancho - 1, c.alto / 2), Color{0x808080});
  // Just inside the corner the face colour returns, so the frame is one pixel thick.
  EXPECT_EQ(m.pixel(1, 1), kGrisClaro);
  // The chronometer is pushed left of the bar.
  EXPECT_EQ(v->Pic_Cronome->left(), std::min(800, barra.left() - 62));
}

// A height of 683 leaves 667 above the scroll bar, exactly one full column; 682 is one short and
// gives columns of six and five. Seven buttons would need 435 on a screen of 300, so they split
// into four and three. The case names become test names, hence only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Casos, BarraSiempre,
                         ::testing::Values(CasoBarra{"all_one_column", Todos(), 768, 62, 667, 56, 11},
                                           CasoBarra{"all_exactly_667_usable", Todos(), 683, 62, 667, 56, 11},
                                           CasoBarra{"all_two_columns", Todos(), 682, 120, 377, 114, 6},
                                           CasoBarra{"none_strip_only", Solo({}), 768, 62, 29, 56, 0},
                                           CasoBarra{"two_of_them", Solo({4, 11}), 768, 62, 145, 56, 2},
                                           CasoBarra{"seven_on_a_low_screen", Solo({1, 3, 5, 7, 8, 9, 11}),
                                                     300, 120, 261, 114, 4}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The empty bar is still 62 wide for its strip and starts at 946, so the chronometer may start at
// 884 at most. At 100 it stays put; at 990 it is pulled back to 884.
TEST_F(Botones, ChronometerIsNeverMovedBackRight) {
  G.Ajustes.BotonSiempre = {};
  v->Pic_Cronome->moveTo(100, 0);
  DibujaBotonesSiempre(*v);
  EXPECT_EQ(v->Pic_Cronome->left(), 100);
  v->Pic_Cronome->moveTo(990, 0);
  DibujaBotonesSiempre(*v);
  EXPECT_EQ(v->Pic_Cronome->left(), 1024 - 16 - 62 - 62);
}

// Corner clicks of the pop-up bar: pulled up and left to end at the scroll bars, never pushed.
TEST_F(Botones, PopUpBarFitsTheVisibleWorkArea) {
  Corta(1024, 768, 8, 0);
  // The click (x, y) and the scroll position go in; the corrected corner and the size come out.
  // Both points are in work area coordinates, not screen ones.
  struct Caso {
    const char* nombre;
    std::vector<bool> botones;
    int altoPantalla;
    Long x, y;
    int scrollX, scrollY;
    Long xFinal, yFinal;
    int ancho, alto;
  };
  // The view is 1008 × 752 and two buttons need 61 × 119, as this bar has no strip. On the 600
  // screen eleven buttons need 641 but only 584 is left, so they take two columns. Scrolled by
  // 200, the view ends at 1208 and 952, and a click at (1150, 900) moves to (1147, 833).
  const Caso casos[] = {
      {"top_left_at_the_click", Solo({4, 7}), 768, 10, 20, 0, 0, 10, 20, 61, 119},
      {"bottom_right_corner", Solo({4, 7}), 768, 1000, 740, 0, 0, 1008 - 61, 752 - 119, 61, 119},
      {"all_two_columns", Todos(), 600, 900, 500, 0, 0, 1008 - 119, 584 - 351, 119, 351},
      {"scrolled_view", Solo({4, 7}), 768, 1150, 900, 200, 200, 1208 - 61, 952 - 119, 61, 119},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    G.Entorno.AltoPantalla = static_cast<Integer>(c.altoPantalla);
    v->BarraHor->setSize(1024 - 16, 16);
    // The ranges are set before the values, so that a scroll of 200 lies within them.
    v->BarraHor->setMax(400);
    v->BarraVer->setMax(400);
    v->BarraHor->setValue(c.scrollX);
    v->BarraVer->setValue(c.scrollY);
    Asigna(G.Ajustes.BotonDerecho, c.botones);
    // Copies, because the drawing takes them by reference and writes back the corner it settled
    // on.
    Long x = c.x, y = c.y;
    DibujaBotonesDerecho(*v, x, y);
    EXPECT_EQ(x, c.xFinal);
    EXPECT_EQ(y, c.yFinal);
    const PictureBox& barra = *v->Pic_BotonesDerecho;
    EXPECT_FALSE(barra.isHidden());
    // As a child of the work area the bar scrolls with it, and its position can be compared
    // directly with x and y.
    EXPECT_EQ(barra.parentWidget(), v->Pic_Trabajo);
    EXPECT_EQ(barra.left(), c.xFinal);
    EXPECT_EQ(barra.top(), c.yFinal);
    EXPECT_EQ(barra.width(), c.ancho);
    EXPECT_EQ(barra.height(), c.alto);
    for (int i = 1; i <= kNroComandos; ++i)
      EXPECT_EQ(!v->Pic_BotonDerecho[i]->isHidden(), static_cast<bool>(c.botones[i])) << i;
  }
}

// The always-visible bar and the chronometer stand above the work area: a pop-up bar that would
// lie under either goes to the nearest place beside them where it is wholly in view.
TEST_F(Botones, PopUpBarStaysClearOfTheAlwaysVisibleBarAndTheChronometer) {
  // Each case draws the always-visible bar first, which may push the chronometer, and only then
  // the pop-up bar, which must avoid both where they now stand.
  Corta(1024, 768, 8, 0);
  Asigna(G.Ajustes.BotonDerecho, Solo({1, 4, 7}));  // 61 × 177
  // With the bar at 946, a pop-up 61 wide goes to 885. If the chronometer covers 880 to 942 there,
  // it also drops to 39, the chronometer's lower edge. Beside the short bar a chronometer at 884
  // blocks the move to the left, so the pop-up goes below the bar, at 87. A click at y 200 is
  // already lower than the bar and needs only the correction at the right edge.
  const struct {
    const char* nombre;
    std::vector<bool> siempre;
    int cronoX;
    Long x, y;
    Long xFinal, yFinal;
  } casos[] = {
      // Every command in the always-visible bar: one column, 62 × 667 at x 946.
      {"near_the_right_edge", Todos(), 800, 1000, 20, 946 - 61, 20},
      {"bottom_right_corner", Todos(), 800, 1000, 740, 946 - 61, 752 - 177},
      {"beside_the_bar_under_the_chronometer", Todos(), 880, 1000, 20, 946 - 61, 39},
      // Only the exit command: 62 × 87. The chronometer beside it is pushed to 884.
      {"beside_a_short_bar", Solo({11}), 800, 960, 10, 946 - 61, 10},
      {"below_a_short_bar_with_the_chronometer_beside_it", Solo({11}), 900, 960, 10, 1008 - 61, 87},
      {"lower_than_a_short_bar", Solo({11}), 800, 1000, 200, 1008 - 61, 200},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Asigna(G.Ajustes.BotonSiempre, c.siempre);
    v->Pic_Cronome->moveTo(c.cronoX, 0);
    v->Pic_Cronome->show();
    DibujaBotonesSiempre(*v);
    Long x = c.x, y = c.y;
    DibujaBotonesDerecho(*v, x, y);
    EXPECT_EQ(x, c.xFinal);
    EXPECT_EQ(y, c.yFinal);
    const PictureBox& barra = *v->Pic_BotonesDerecho;
    // Right and bottom are one past the last pixel, so windows that merely touch, such as a pop-up
    // ending at 946 beside a bar starting there, do not overlap.
    const Rect emergente{barra.left(), barra.top(), barra.left() + barra.width(),
                         barra.top() + barra.height()};
    // Cutting a rectangle to the view leaves it unchanged only when it lies wholly inside.
    EXPECT_EQ(emergente.intersected({0, 0, 1008, 752}), emergente) << "out of view";
    for (const PictureBox* encima : {v->Pic_BotonesSiempre, v->Pic_Cronome}) {
      const Rect r{encima->left(), encima->top(), encima->left() + encima->width(),
                   encima->top() + encima->height()};
      EXPECT_TRUE(emergente.intersected(r).empty()) << "under a window at " << r.left << "," << r.top;
    }
  }
}

// With nothing to show there is nothing to place either, so the click position must come back
// untouched.
TEST_F(Botones, PopUpBarWithoutCommandsShowsNothing) {
  G.Ajustes.BotonDerecho = {};
  Long x = 30, y = 40;
  DibujaBotonesDerecho(*v, x, y);
  EXPECT_TRUE(v->Pic_BotonesDerecho->isHidden());
  EXPECT_EQ(x, 30);
  EXPECT_EQ(y, 40);
}

// Pressed: the icon two pixels further, every shadow region grey; raised: the icon as in the strip.
TEST_F(Botones, PressedButtonLosesItsShadowRaisedKeepsIt) {
  // One button's box serves for every command: DibuBot takes the picture from the command number
  // and draws it on whatever box it is given.
  PictureBox& b = *v->Pic_BotonSiempre[kComandoBarajar];
  for (int c = 1; c <= kNroComandos; ++c) {
    SCOPED_TRACE(c);
    // The icons are 48 wide and stand 49 apart from column 1 of the strip: command 1 starts at 1,
    // command 3 at 99.
    const int sx = (c - 1) * 49 + 1;
    G.Tablero.BotonPulsado[c] = true;
    DibuBot(*v, c, b);
    EXPECT_EQ(Contar(b.canvas(), kMarino), 0);
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 48; ++x) {
        const Color icono = v->Pic_BmpBoton.pixel(sx + x, 1 + y);
        const Color visto = b.canvas().pixel(5 + x, 5 + y);
        // Compares pixel by pixel, with dark blue expected as face grey. The assertion ends the
        // test at the first difference instead of reporting up to 2304 of them.
        ASSERT_EQ(visto, icono == kMarino ? kGrisClaro : icono) << x << "," << y;
      }
    // Pixel (4, 4) belongs to the raised icon but not to the pressed one, so it shows whether the
    // earlier drawing was cleared.
    EXPECT_EQ(b.canvas().pixel(4, 4), kGrisClaro);
    G.Tablero.BotonPulsado[c] = false;
    DibuBot(*v, c, b);
    // Proves that each icon does have a shadow; without this the zero expected for the pressed
    // button would mean nothing.
    EXPECT_GT(Contar(b.canvas(), kMarino), 20);
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 48; ++x)
        ASSERT_EQ(b.canvas().pixel(3 + x, 3 + y), v->Pic_BmpBoton.pixel(sx + x, 1 + y));
    // The opposite check: (52, 52) is the last pixel of the pressed icon and lies outside the
    // raised one, which ends at 50.
    EXPECT_EQ(b.canvas().pixel(52, 52), kGrisClaro);
  }
}

// The strip shows "placed / total" centred inside its border, in blue on white.
TEST_F(Botones, InformationStripCountsPlacedPieces) {
  Corta(1024, 768, 8, 1);
  DibujaBotonesSiempre(*v);
  // Draws the expected inside of the strip independently: a 2-pixel border on each side leaves 52
  // × 19 of a strip 56 wide and 110 × 19 of one 114 wide.
  auto esperado = [&](const std::string& texto, int ancho) {
    Canvas c(ancho - 4, 19, kWhite);
    c.font = &EmbeddedFont(11);
    c.foreColor = 0xFF0000;
    c.currentY = 3;
    c.currentX = (ancho - 4 - c.textWidth(texto)) / 2;
    c.print(texto);
    return c;
  };
  // One pixel off in x is enough for a piece not to count, so the strip starts from 0 with every y
  // already home.
  for (int k = 1; k <= G.Ajustes.NroPiezas; ++k) {
    G.Tablero.Pieza[k].X = G.Tablero.Pieza[k].XOrigen + 1;
    G.Tablero.Pieza[k].Y = G.Tablero.Pieza[k].YOrigen;
  }
  ActualizaBSInfo(*v);
  EXPECT_EQ(G.Tablero.PiezasColocadas, 0);
  EXPECT_TRUE(Iguales(v->Pic_BSInfo->canvas(), esperado("0 / 64", 56)));
  // Makes sure that text was really drawn, since two blank canvases would also be equal.
  EXPECT_GT(Contar(v->Pic_BSInfo->canvas(), 0xFF0000), 10);
  // Piece 5 needs only its x restored and becomes the one placed piece.
  G.Tablero.Pieza[5].X = G.Tablero.Pieza[5].XOrigen;
  G.Tablero.Pieza[9].X = G.Tablero.Pieza[9].XOrigen;
  G.Tablero.Pieza[9].Y = G.Tablero.Pieza[9].YOrigen + 1;  // one coordinate home is not home
  ActualizaBSInfo(*v);
  EXPECT_EQ(G.Tablero.PiezasColocadas, 1);
  TodasEnCasa();
  ActualizaBSInfo(*v);
  EXPECT_EQ(G.Tablero.PiezasColocadas, 64);
  EXPECT_TRUE(Iguales(v->Pic_BSInfo->canvas(), esperado("64 / 64", 56)));
  // Two columns: the wider strip centres the same text further right.
  G.Entorno.AltoPantalla = 600;
  // On a 600 screen the eleven buttons take two columns and the strip grows to 114. Drawing the
  // bar must also refresh the strip, as the test does not call ActualizaBSInfo here.
  DibujaBotonesSiempre(*v);
  EXPECT_TRUE(Iguales(v->Pic_BSInfo->canvas(), esperado("64 / 64", 114)));
}

TEST_F(Botones, ToolTipsFollowTheOptionWithoutPadding) {
  G.Ajustes.Pistas = 1;
  ActualizaToolTips(*v);
  for (int i = 1; i <= kNroComandos; ++i) {
    const std::string sinRelleno =
        G.Tablas.TextoBoton[i].substr(0, G.Tablas.TextoBoton[i].find_last_not_of(' ') + 1);
    // The caption, then the command's key.
    EXPECT_EQ(v->Pic_BotonSiempre[i]->toolTip().toStdString(), sinRelleno + " (" + TextoAtajo(i) + ")");
    EXPECT_EQ(v->Pic_BotonDerecho[i]->toolTip(), v->Pic_BotonSiempre[i]->toolTip());
  }
  EXPECT_EQ(v->Pic_BotonSiempre[kComandoAyuda]->toolTip().toStdString(), "Ayuda de la aplicación (Ctrl+A)");
  EXPECT_EQ(v->Pic_BotonDerecho[kComandoSalir]->toolTip().toStdString(), "Salir de la aplicación (Ctrl+Q)");
  G.Ajustes.Pistas = 2;
  ActualizaToolTips(*v);
  for (int i = 1; i <= kNroComandos; ++i) {
    EXPECT_TRUE(v->Pic_BotonSiempre[i]->toolTip().isEmpty()) << i;
    EXPECT_TRUE(v->Pic_BotonDerecho[i]->toolTip().isEmpty()) << i;
  }
}

// No-drop over the help commands while the finished picture is shown, the hand otherwise.
TEST_F(Botones, HoverPointers) {
  for (int c = 1; c <= kNroComandos; ++c) {
    SCOPED_TRACE(c);
    PictureBox& b = *v->Pic_BotonSiempre[c];
    // Before the mouse has moved over it, a button still has the no-drop pointer.
    EXPECT_EQ(b.pointer(), kPointerNoDrop);
    G.Tablero.ImagenRestaurada = kTrue;
    v->Pic_BotonSiempre[c]->MouseMove(0, 0, 10, 10);
    // Commands 5 to 9 are the help commands that the finished picture rules out.
    const bool ayuda = c >= 5 && c <= 9;
    EXPECT_EQ(b.pointer(), ayuda ? kPointerNoDrop : kPointerCustom);
    // The flag goes off and on again because the pointer must follow its state at every move, in
    // both directions and on both bars.
    G.Tablero.ImagenRestaurada = kFalse;
    v->Pic_BotonDerecho[c]->MouseMove(0, 0, 10, 10);
    v->Pic_BotonSiempre[c]->MouseMove(0, 0, 10, 10);
    EXPECT_EQ(b.pointer(), kPointerCustom);
    EXPECT_EQ(v->Pic_BotonDerecho[c]->pointer(), kPointerCustom);
    G.Tablero.ImagenRestaurada = kTrue;
    v->Pic_BotonDerecho[c]->MouseMove(0, 0, 10, 10);
    EXPECT_EQ(v->Pic_BotonDerecho[c]->pointer(), ayuda ? kPointerNoDrop : kPointerCustom);
  }
}

// A press hides the pop-up bar, plays sound 1 and runs the command (here the refused tutor).
TEST_F(Botones, PressPlaysSoundAndHidesThePopUpBar) {
  Corta(1024, 768, 8, 0);
  G.Ajustes.Sonido = 1;
  // With the finished picture shown the tutor is refused, so the press can be observed without the
  // command itself running on.
  G.Tablero.ImagenRestaurada = kTrue;
  G.Ajustes.BotonDerecho = {};
  G.Ajustes.BotonDerecho[8] = true;
  for (bool derecho : {false, true}) {
    SCOPED_TRACE(derecho ? "pop-up bar" : "always-visible bar");
    Long x = 100, y = 100;
    // Shown again for each pass, since a press on either bar has to hide it.
    DibujaBotonesDerecho(*v, x, y);
    ASSERT_FALSE(v->Pic_BotonesDerecho->isHidden());
    const int sonidos = SoundsStartedForTesting();
    // Emptied so that the later comparison can only succeed with a wave loaded by this press.
    DatosSonido.clear();
    PictureBox& b = derecho ? *v->Pic_BotonDerecho[kComandoTutor] : *v->Pic_BotonSiempre[kComandoTutor];
    b.MouseDown(kRightButton, 0, 5, 5);
    EXPECT_TRUE(v->Pic_BotonesDerecho->isHidden());
    EXPECT_EQ(SoundsStartedForTesting(), sonidos + 1);
    EXPECT_EQ(DatosSonido, LoadSoundResource(kSonidoBoton));
    // A refused command must not leave its button latched.
    EXPECT_FALSE(G.Tablero.BotonPulsado[kComandoTutor]);
  }
}

// Escape closes the pop-up bar and brings back the work area under it; with no bar shown it is the
// view's key as before, and the keys that scroll the view leave the bar where it is.
TEST_F(Botones, EscapeClosesThePopUpBar) {
  Corta(640, 480, 4, 0);
  G.Ajustes.BotonDerecho = {};
  G.Ajustes.BotonDerecho[kComandoBarajar] = true;
  G.Ajustes.BotonDerecho[kComandoSalir] = true;
  Long x = 100, y = 100;
  DibujaBotonesDerecho(*v, x, y);
  ASSERT_FALSE(v->Pic_BotonesDerecho->isHidden());
  v->Pic_Trabajo->canvas().cls();  // what the bar covered, to be painted back
  vxtest::Key(*v, Qt::Key_Down);
  EXPECT_FALSE(v->Pic_BotonesDerecho->isHidden()) << "a key of the view is not the bar's";
  vxtest::Key(*v, Qt::Key_Escape);
  EXPECT_TRUE(v->Pic_BotonesDerecho->isHidden());
  EXPECT_TRUE(Iguales(v->Pic_Trabajo->canvas(), v->Pic_Imagen)) << "the work area under the bar came back";
  EXPECT_FALSE(G.Tablero.BotonPulsado[kComandoSalir]) << "Escape runs no command";
  vxtest::Key(*v, Qt::Key_Escape);
  EXPECT_TRUE(v->Pic_BotonesDerecho->isHidden());
}

// The bars follow what play tells them: the strip after the shuffle and after each piece the solve
// carries home, the pop-up bar where the work area was pressed with the right button, and a latched
// button raised when its animation ends.
TEST_F(Botones, TheBarsRedrawWhatPlayTellsThem) {
  Corta(1024, 768, 4, 0);
  // At speed 100 the pauses shrink to nothing, so the shuffle and both animations run without
  // waiting.
  G.Ajustes.Velocidad = 100;
  Asigna(G.Ajustes.BotonDerecho, Solo({4, 7}));
  DibujaBotonesSiempre(*v);
  // The strip shows what drawing it afresh now would show.
  auto alDia = [&] {
    // A copy, not a reference: the next line draws on the same canvas, and a reference would be
    // compared with itself.
    const Surface antes = v->Pic_BSInfo->canvas();
    ActualizaBSInfo(*v);
    return Iguales(antes, v->Pic_BSInfo->canvas());
  };

  TodasEnCasa();
  ActualizaBSInfo(*v);
  // The strip with every piece home, kept for the comparison after the shuffle and for the last
  // one, after the solve.
  const Surface completa = v->Pic_BSInfo->canvas();
  Barajar(*v);
  // A shuffle that left every piece home would make the next comparison meaningless, so the test
  // stops here in that case.
  ASSERT_LT(G.Tablero.PiezasColocadas, G.Ajustes.NroPiezas);
  EXPECT_FALSE(Iguales(v->Pic_BSInfo->canvas(), completa));
  EXPECT_TRUE(alDia());

  // Two buttons take 61 × 119, which fits at (200, 150) clear of the bar, so the pop-up opens
  // exactly at the press.
  Pic_Trabajo_MouseDown(*v, kRightButton, 0, 200, 150);
  const PictureBox& emergente = *v->Pic_BotonesDerecho;
  EXPECT_FALSE(emergente.isHidden());
  EXPECT_EQ(emergente.left(), 200);
  EXPECT_EQ(emergente.top(), 150);

  // Each entry pairs a command with its mode flag and the function that runs it. The solve has to
  // come last, because the final check expects every piece home.
  const struct {
    int c;
    bool* modo;
    void (*corre)(Volderix&);
  } animaciones[] = {{kComandoOrdenar, &G.Tablero.ModoOrdenar, OrdenarPiezas},
                     {kComandoResolver, &G.Tablero.ModoResolver, ResuelvePuzzle}};
  for (const auto& [c, modo, corre] : animaciones) {
    SCOPED_TRACE(c);
    PictureBox& boton = *v->Pic_BotonSiempre[c];
    G.Tablero.BotonPulsado[c] = false;
    DibuBot(*v, c, boton);
    // The raised drawing is copied first, then the button is drawn pressed; the assertion below
    // confirms that the two differ, so finding the raised one afterwards proves a redraw.
    const Surface arriba = boton.canvas();
    G.Tablero.BotonPulsado[c] = true;
    DibuBot(*v, c, boton);
    ASSERT_FALSE(Iguales(boton.canvas(), arriba));
    *modo = true;
    // Returns when the animation has ended. The test does not redraw the button, so the raised
    // picture must come from the notice given by play.
    corre(*v);
    EXPECT_TRUE(Iguales(boton.canvas(), arriba));
  }
  // The solve brought every piece home, and the strip says so.
  EXPECT_TRUE(Iguales(v->Pic_BSInfo->canvas(), completa));
}

}  // namespace
