// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The chronometer: its panel, the running and stopped drawings, the tick and the time text, the
// segment presses and the drag of its window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "buttons/Botones.h"
#include "buttons/Comandos.h"
#include "core/NumerosComando.h"
#include "platform/media/Sound.h"
#include "platform/services/Clock.h"
#include "play/Crono.h"
#include "support/Recursos.h"
#include "tests/play/Tablero.h"

using namespace vx;

namespace {

constexpr Color kVerde = 0x008000, kRojo = 0x0000FF, kGris = vx::kFaceGrey;

class Crono : public Tablero {
 protected:
  void SetUp() override {
    vx::SetClockForTesting({}, [this] { return reloj; });
    SetSleepForTesting([this](double s) { reloj += s; });
    Tablero::SetUp();
    Corta(480, 360, 4, 0);
    v->Pic_Cronome->moveTo(700, 100);
  }
  void TearDown() override {
    vx::SetClockForTesting({}, {});
    SetSleepForTesting({});
    Tablero::TearDown();
  }
  Canvas& Panel() { return v->Pic_Cronome->canvas(); }
  // A second passes on the clock and the timer ticks.
  void Tic() {
    reloj += 1;
    Timer1_Timer(*v);
  }
  double reloj = 500;  // the monotonic clock, moved by the test and by the pauses' sleeps
  void Encima(Single x, Single y) { Pic_Cronome_MouseMove(*v, 0, 0, x, y); }
  // The display field's pixels, which hold the printed time.
  std::vector<Color> Campo() {
    std::vector<Color> r;
    for (int y = 19; y <= 34; ++y)
      for (int x = 4; x <= 57; ++x) r.push_back(Panel().pixel(x, y));
    return r;
  }
  // What the field shows for a count of `segundos`.
  std::vector<Color> CampoCon(Long segundos) {
    const Long antes = G.Crono.TiempoJuego;
    G.Crono.TiempoJuego = segundos;
    MuestraTiempo(*v);
    G.Crono.TiempoJuego = antes;
    return Campo();
  }
  static bool Vacio(const std::vector<Color>& campo) {
    return std::all_of(campo.begin(), campo.end(), [](Color c) { return c == kGris; });
  }
};

TEST(CronoPanel, HasTheSegmentsAndTheDisplayFieldWhereTheCodeDrawsThem) {
  Surface panel;
  ASSERT_TRUE(LoadImageResource("Cronome", panel));
  ASSERT_EQ(panel.width(), 62);
  ASSERT_EQ(panel.height(), 39);
  for (int y = 0; y < 39; ++y)
    for (int x = 0; x < 62; ++x) {
      const Color c = panel.pixel(x, y);
      const bool fila = y >= 5 && y <= 13;
      if (fila && x >= 5 && x <= 29) {
        ASSERT_EQ(c, kVerde) << x << "," << y;
      } else if (fila && x >= 32 && x <= 56) {
        ASSERT_EQ(c, kRojo) << x << "," << y;
      } else if (x >= 4 && x <= 57 && y >= 19 && y <= 34) {
        ASSERT_EQ(c, kGris) << x << "," << y;
      } else {
        ASSERT_NE(c, kVerde) << x << "," << y;
        ASSERT_NE(c, kRojo) << x << "," << y;
      }
    }
  // The frames of the segments and of the field are sunken: dark above, light below.
  EXPECT_EQ(panel.pixel(20, 3), 0x808080u);
  EXPECT_EQ(panel.pixel(20, 15), kWhite);
  EXPECT_EQ(panel.pixel(20, 18), 0x808080u);
  EXPECT_EQ(panel.pixel(20, 35), kWhite);
}

// Running: the green segment pressed in (dark top and left, light bottom and right), the red one raised.
TEST_F(Crono, TheSegmentsShowWhetherItRuns) {
  const struct {
    int x, y;
    bool oscuroEnMarcha;
  } bordes[] = {
      {10, 4, true},  {4, 9, true},   {10, 14, false}, {31, 9, false},  // green: top, left, bottom, right
      {45, 4, false}, {31, 4, false}, {58, 9, true},   {45, 14, true},  // red: top, left, right, bottom
  };
  for (bool enMarcha : {true, false}) {
    enMarcha ? ArrancaCrono(*v) : ParaCrono(*v);
    EXPECT_EQ(G.Crono.CronoEnMarcha, enMarcha);
    for (const auto& b : bordes)
      EXPECT_EQ(Panel().pixel(b.x, b.y), b.oscuroEnMarcha == enMarcha ? kBlack : kWhite)
          << (enMarcha ? "running " : "stopped ") << b.x << "," << b.y;
    EXPECT_EQ(Panel().pixel(15, 9), kVerde);
    EXPECT_EQ(Panel().pixel(45, 9), kRojo);
  }
}

TEST_F(Crono, TheTimeReadsAsHoursMinutesSecondsAndDaysBeforeThem) {
  const struct {
    Long segundos;
    const char* texto;
  } casos[] = {{0, "0:00:00"},      {59, "0:00:59"},       {125, "0:02:05"},      {3600, "1:00:00"},
               {86399, "23:59:59"}, {86405, "1d 0:00:05"}, {90061, "1d 1:01:01"}, {864000, "10d 0:00:00"}};
  for (const auto& c : casos) EXPECT_EQ(TextoCrono(c.segundos), c.texto) << c.segundos;
}

TEST_F(Crono, ATickCountsOnlyWhileItRunsAndRedrawsOnlyTheDisplayField) {
  auto tinta = [&] {
    int n = 0;
    for (int y = 19; y <= 34; ++y)
      for (int x = 4; x <= 57; ++x) n += Panel().pixel(x, y) != kGris;
    return n;
  };
  G.Crono.TiempoJuego = 58;
  ParaCrono(*v);
  Panel().cls();  // a stopped tick draws nothing on the bare panel
  Tic();
  EXPECT_EQ(G.Crono.TiempoJuego, 58);
  EXPECT_EQ(tinta(), 0);

  ArrancaCrono(*v);
  const Surface enMarcha = Panel();
  Tic();
  EXPECT_EQ(G.Crono.TiempoJuego, 59);
  EXPECT_GT(tinta(), 20);
  int cambios = 0;
  for (int y = 0; y < 39; ++y)
    for (int x = 0; x < 62; ++x)
      if (!(x >= 4 && x <= 57 && y >= 19 && y <= 34)) cambios += Panel().pixel(x, y) != enMarcha.pixel(x, y);
  EXPECT_EQ(cambios, 0);
}

// Past a day the text grows; up to the largest count it stays whole inside the display field: no ink
// on the field's outermost pixels (where a cut text would end), and still digits to be read.
TEST_F(Crono, EveryCountFitsTheDisplayField) {
  const Long casos[] = {
      0, 59, 86399, 86401, 9 * 86400 + 86399, 99 * 86400 + 86399, 999 * 86400, 24854 * 86400, 2147483647};
  ArrancaCrono(*v);
  const Surface enMarcha = Panel();
  for (Long segundos : casos) {
    SCOPED_TRACE(TextoCrono(segundos));
    G.Crono.TiempoJuego = segundos;
    MuestraTiempo(*v);
    int izquierda = 62, derecha = -1, arriba = 39, abajo = -1, cambios = 0;
    for (int y = 0; y < 39; ++y)
      for (int x = 0; x < 62; ++x) {
        const bool campo = x >= 4 && x <= 57 && y >= 19 && y <= 34;
        if (!campo) {
          cambios += Panel().pixel(x, y) != enMarcha.pixel(x, y);
        } else if (Panel().pixel(x, y) != kGris) {
          izquierda = std::min(izquierda, x);
          derecha = std::max(derecha, x);
          arriba = std::min(arriba, y);
          abajo = std::max(abajo, y);
        }
      }
    EXPECT_EQ(cambios, 0);
    EXPECT_GT(izquierda, 4);
    EXPECT_LT(derecha, 57);
    EXPECT_GT(arriba, 19);
    EXPECT_LT(abajo, 34);
    EXPECT_GE(abajo - arriba + 1, 6) << "too small to read";
    EXPECT_GE(derecha - izquierda + 1, 30);
  }
}

// A press on a segment acts on the state; the click sounds only when it changes it. Anywhere else,
// the 2-pixel gap between the segments included, starts a drag of the window.
TEST_F(Crono, SegmentPressesStartAndStopAndTheRestOfTheWindowDrags) {
  G.Ajustes.Sonido = 1;
  const struct {
    const char* nombre;
    bool antes;
    Single x, y;
    bool suena, despues, arrastra;
  } casos[] = {
      {"start while stopped", false, 15, 9, true, true, false},
      {"start while running", true, 15, 9, false, true, false},
      {"stop while running", true, 45, 9, true, false, false},
      {"stop while stopped", false, 45, 9, false, false, false},
      {"gap at x 30", true, 30, 9, false, true, true},
      {"gap at x 31", false, 31, 9, false, false, true},
      {"segment edge at y 4", true, 15, 4, false, true, true},
      {"display field", false, 20, 25, false, false, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    G.Arrastre.MoviendoCrono = false;
    v->Pic_Trabajo->canvas().drawMode = DrawMode::Copy;
    c.antes ? ArrancaCrono(*v) : ParaCrono(*v);
    Encima(c.x, c.y);
    DatosSonido.clear();
    const int sonidos = SoundsStartedForTesting();
    Pic_Cronome_MouseDown(*v, kLeftButton, 0, c.x, c.y);
    EXPECT_EQ(SoundsStartedForTesting() - sonidos, c.suena ? 1 : 0);
    if (c.suena) {
      EXPECT_EQ(DatosSonido, LoadSoundResource(kSonidoClic));
    }
    EXPECT_EQ(G.Crono.CronoEnMarcha, c.despues);
    EXPECT_EQ(G.Arrastre.MoviendoCrono, c.arrastra);
    EXPECT_EQ(v->Pic_Trabajo->canvas().drawMode == DrawMode::Invert, c.arrastra);
    if (c.arrastra) {
      EXPECT_EQ(v->Pic_Cronome->pointer(), kPointerMove);
      Pic_Cronome_MouseUp(*v, kLeftButton, 0, c.x, c.y);
    }
  }
}

TEST_F(Crono, HoverGivesTheHandOverWhatActsAndTheArrowOverWhatDoesNot) {
  ArrancaCrono(*v);
  const struct {
    Single x, y;
    Integer zona;
    int puntero;
  } pasos[] = {{20, 25, kZonaArrastre, kPointerCustom},
               {45, 9, kZonaActiva, kPointerCustom},
               {15, 9, kZonaInactiva, kPointerDefault},
               {30, 9, kZonaArrastre, kPointerCustom}};
  for (const auto& p : pasos) {
    Encima(p.x, p.y);
    EXPECT_EQ(v->ZonaCrono, p.zona) << p.x << "," << p.y;
    EXPECT_EQ(v->CursorCrono, p.zona);
    EXPECT_EQ(v->Pic_Cronome->pointer(), p.puntero) << p.x << "," << p.y;
  }
}

// The outline follows the pointer inside the visible work area; the release moves the window there,
// left of the always-visible bar when in its band, and leaves the work area as it was.
TEST_F(Crono, DraggingTheWindowMovesItWhereTheOutlineWasDropped) {
  v->Pic_BotonesSiempre->moveTo(800, 0);
  v->Pic_BotonesSiempre->setSize(208, 300);
  const struct {
    const char* nombre;
    Single hastaX, hastaY;
    int left, top;
  } casos[] = {
      {"below the bar's band", -500, 300, 200, 400},
      {"into the bar's band", 200, -60, 738, 40},
      {"past the right edge", 400, 300, 900, 400},
      {"past the bottom edge", 0, 700, 700, 450},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    v->Pic_Cronome->moveTo(700, 100);
    Pic_Cronome_MouseDown(*v, kLeftButton, 0, 10, 25);
    ASSERT_TRUE(G.Arrastre.MoviendoCrono);
    // Halfway first, then the rest: only the last outline is left on the work area.
    Pic_Cronome_MouseMove(*v, kLeftButton, 0, 10 + c.hastaX / 2, 25 + c.hastaY / 2);
    Pic_Cronome_MouseMove(*v, kLeftButton, 0, 10 + c.hastaX, 25 + c.hastaY);
    const Canvas& trabajo = v->Pic_Trabajo->canvas();
    EXPECT_EQ(trabajo.pixel(G.Arrastre.MarcoX, G.Arrastre.MarcoY),
              v->Pic_Imagen.pixel(G.Arrastre.MarcoX, G.Arrastre.MarcoY) ^ 0xFFFFFF);
    EXPECT_EQ(Distintos(trabajo, v->Pic_Imagen), 2 * 62 + 2 * 39 - 4) << "one outline, inverted";
    Pic_Cronome_MouseUp(*v, kLeftButton, 0, 10 + c.hastaX, 25 + c.hastaY);
    EXPECT_FALSE(G.Arrastre.MoviendoCrono);
    EXPECT_EQ(v->Pic_Cronome->left(), c.left);
    EXPECT_EQ(v->Pic_Cronome->top(), c.top);
    EXPECT_EQ(v->CursorCrono, kCursorNinguno);
    EXPECT_EQ(trabajo.drawMode, DrawMode::Copy);
    EXPECT_EQ(Distintos(trabajo, v->Pic_Imagen), 0);
  }
}

TEST_F(Crono, AtStartUpItShowsTheRestoredCountLeftOfTheButtonBarUnlessTheSettingsHideIt) {
  v->Pic_BotonesSiempre->moveTo(830, 0);
  v->Pic_Cronome->moveTo(5, 17);
  const std::vector<Color> restaurado = CampoCon(125);
  ASSERT_FALSE(Vacio(restaurado));
  for (Integer cronometro : {1, 2}) {
    G.Ajustes.Cronometro = cronometro;
    G.Crono.TiempoJuego = 125;
    Panel().cls();
    ColocaCrono(*v);
    // The restored count shows before the first tick.
    EXPECT_EQ(Campo(), restaurado) << "Cronometro " << cronometro;
    EXPECT_EQ(v->Pic_Cronome->left(), 830 - 62);
    EXPECT_EQ(v->Pic_Cronome->top(), 17);
    EXPECT_EQ(v->Pic_Cronome->isVisibleTo(v.get()), cronometro == 1) << "Cronometro " << cronometro;
  }
}

TEST_F(Crono, AShuffleRestartsTheCountFromZero) {
  ParaCrono(*v);
  G.Crono.TiempoJuego = 500;
  ArrancaCrono(*v);
  Tic();
  EXPECT_EQ(G.Crono.TiempoJuego, 501);
  G.Ajustes.Velocidad = 0;  // the shuffle's own seconds belong to no game
  const double antes = reloj;
  Barajar(*v);
  EXPECT_GT(reloj - antes, 0.1);
  EXPECT_EQ(G.Crono.TiempoJuego, 0);
  EXPECT_TRUE(G.Crono.CronoEnMarcha);
  // The new game's 0:00:00 at once, the old time gone.
  const std::vector<Color> tras = Campo();
  EXPECT_FALSE(Vacio(tras));
  EXPECT_NE(tras, CampoCon(501));
  EXPECT_EQ(tras, CampoCon(0));
  EXPECT_EQ(Panel().pixel(10, 4), kBlack);
  Tic();
  EXPECT_EQ(G.Crono.TiempoJuego, 1);
}

// Ticks held back by a pause are not lost: the count is the whole seconds the clock has run, the
// fraction carried to the next tick; stopping counts the seconds since the last tick and shows them.
TEST_F(Crono, TheCountFollowsTheClockThroughLateTicks) {
  auto campo = [&] {
    std::vector<Color> r;
    for (int y = 19; y <= 34; ++y)
      for (int x = 4; x <= 57; ++x) r.push_back(Panel().pixel(x, y));
    return r;
  };
  ParaCrono(*v);
  G.Crono.TiempoJuego = 10;
  ArrancaCrono(*v);
  const struct {
    double pasa;
    Long tiempo;
  } tics[] = {{2.6, 12}, {0.5, 13}, {0, 13}, {0.85, 13}, {0.1, 14}};
  for (const auto& t : tics) {
    reloj += t.pasa;
    Timer1_Timer(*v);
    EXPECT_EQ(G.Crono.TiempoJuego, t.tiempo) << "at " << reloj;
  }
  reloj += 4.7;  // 8.75 s since the start
  ParaCrono(*v);
  EXPECT_EQ(G.Crono.TiempoJuego, 18);
  const std::vector<Color> mostrado = campo();
  ArrancaCrono(*v);
  Timer1_Timer(*v);  // no time has passed: the same count drawn again
  EXPECT_EQ(campo(), mostrado) << "stopping did not show the count";
  ParaCrono(*v);
  reloj += 30;
  Tic();
  EXPECT_EQ(G.Crono.TiempoJuego, 18) << "a stopped chronometer counts nothing";
  ArrancaCrono(*v);
  reloj += 0.9;
  Timer1_Timer(*v);
  EXPECT_EQ(G.Crono.TiempoJuego, 18);
  reloj += 0.2;
  Timer1_Timer(*v);
  EXPECT_EQ(G.Crono.TiempoJuego, 19);
}

// An arrange at speed 0 blocks for many seconds with the ticks held back; the first tick after it
// brings the count up to the clock.
TEST_F(Crono, AnArrangeLosesNoSeconds) {
  G.Ajustes.BotonSiempre.fill(true);
  DibujaBotonesSiempre(*v);
  G.Ajustes.Velocidad = 0;
  ArrancaCrono(*v);
  const double inicio = reloj;
  const Long antes = G.Crono.TiempoJuego;
  PulsaBoton(*v, kComandoOrdenar);
  Timer1_Timer(*v);
  EXPECT_GT(reloj - inicio, 5);
  EXPECT_EQ(G.Crono.TiempoJuego, antes + static_cast<Long>(reloj - inicio));
}

}  // namespace
