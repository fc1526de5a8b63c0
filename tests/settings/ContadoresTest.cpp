// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The spinners held and released as a player does, their bounds, the zoom limits, and the
// attraction demonstration frame by frame.
#include <QTimer>
#include <filesystem>

#include "platform/media/Resources.h"
#include "platform/services/Clock.h"
#include "tests/settings/Dialogo.h"

namespace {

// Points in panel coordinates. (114, 25) is the corner of the up arrow's image, which is grey and
// does not step, so the offset of 12 and 7 brings the press onto the arrow; the down arrow lies 15
// pixels lower.
const QPoint kArriba(114 + 12, 25 + 7), kAbajo(114 + 12, 40 + 7);

class ContadoresTest : public DialogoTest {
 protected:
  // Holds a spinner button down; `mientras` runs once per round of the repeat loop and returns
  // false to release the button. Returns the rounds seen.
  int Mantiene(AbrirFic& d, vx::PictureBox& panel, QPoint boton, const std::function<bool(int)>& mientras) {
    int rondas = 0;
    bool suelto = false;
    QTimer reloj;
    // Pulsa does not come back while the button repeats, so the release has to come from inside.
    // The zero-interval timer fires whenever the repeat loop lets events through, and each firing
    // counts as one round.
    QObject::connect(&reloj, &QTimer::timeout, [&] {
      // The timer can fire again between the release and the end of the loop; without this guard
      // the button would be released twice.
      if (suelto) return;
      if (!mientras(++rondas)) {
        suelto = true;
        Suelta(d, panel, boton);
      }
    });
    reloj.start(0);
    Pulsa(d, panel, boton);
    reloj.stop();
    // If the press came back while `mientras` still wanted to hold, the release is sent here, so
    // that no caller leaves a button down.
    if (!suelto) Suelta(d, panel, boton);
    return rondas;
  }
};

TEST_F(ContadoresTest, HeldArrowRepeatsUntilReleasedAndStopsAtTheBound) {
  G.Ajustes.FactorPegado = 52;
  Abre([&](AbrirFic& d) {
    // From 52 the steps run 55, 60, 65, 70. Plain additions of five would end at 72, so the exact
    // 70 also shows that values land on multiples of five.
    Mantiene(d, *d.Pic_FactorPegado, kArriba, [](int) { return G.Ajustes.FactorPegado < 70; });
    EXPECT_EQ(G.Ajustes.FactorPegado, 70);
    EXPECT_FALSE(d.ContadorFactor.repiteArriba);
    // Six steps lead from 70 to 100; the other rounds press against the bound, and the count shows
    // that reaching it does not end the repetition.
    const int rondas = Mantiene(d, *d.Pic_FactorPegado, kArriba, [](int r) { return r < 30; });
    EXPECT_GE(rondas, 30);
    EXPECT_EQ(G.Ajustes.FactorPegado, 100) << "held past the maximum, it stays there";
    // A condition that fails in round 1 releases at once and leaves a single step, here from the
    // fixture's 100 to 95.
    Mantiene(d, *d.Pic_Velocidad, kAbajo, [](int r) { return r < 1; });
    EXPECT_EQ(G.Ajustes.Velocidad, 95);
  });
}

TEST_F(ContadoresTest, StepsFromValuesOffTheGridAndTheLowerBound) {
  G.Ajustes.Velocidad = 52;
  G.Ajustes.FactorPegado = 3;
  Abre([&](AbrirFic& d) {
    Mantiene(d, *d.Pic_Velocidad, kArriba, [](int) { return false; });
    EXPECT_EQ(G.Ajustes.Velocidad, 55);
    G.Ajustes.Velocidad = 52;
    // Both directions count from 50, the multiple of five below 52: up gives 55, and down gives
    // 45, not 50.
    Mantiene(d, *d.Pic_Velocidad, kAbajo, [](int) { return false; });
    EXPECT_EQ(G.Ajustes.Velocidad, 45);
    G.Ajustes.Velocidad = 100;
    // From 3 a full step would go below zero; the value stops at 0 and stays there for the
    // remaining rounds.
    Mantiene(d, *d.Pic_FactorPegado, kAbajo, [](int r) { return r < 5; });
    EXPECT_EQ(G.Ajustes.FactorPegado, 0);
    // The value box shows it: "0%" in blue.
    int azules = 0;
    const vx::Canvas& caja = d.Pic_PorcFactorPegado->canvas();
    for (int y = 0; y < caja.height(); ++y)
      for (int x = 0; x < caja.width(); ++x) azules += caja.pixel(x, y) == 0xFF0000;
    // A handful of blue pixels proves that text was drawn without tying the test to the exact
    // shapes of a font.
    EXPECT_GT(azules, 10);
  });
}

TEST_F(ContadoresTest, GreyCornersOfTheArrowsAndSlidingOffDoNotStep) {
  Abre([&](AbrirFic& d) {
    Mantiene(d, *d.Pic_FactorPegado, {114, 25}, [](int r) { return r < 3; });
    EXPECT_EQ(G.Ajustes.FactorPegado, 50) << "the grey corner of the arrow image";
    int rondas = 0;
    QTimer reloj;
    QObject::connect(&reloj, &QTimer::timeout, [&] {
      // (60, 30) is left of both arrows. The button stays down, so it is the move alone that has
      // to end the repetition.
      if (++rondas == 2) vxtest::Move(d, Qt::LeftButton, d.Pic_FactorPegado->mapTo(&d, QPoint(60, 30)));
      if (rondas == 200) Suelta(d, *d.Pic_FactorPegado, kArriba);  // a fault must not hang the test
    });
    reloj.start(0);
    Pulsa(d, *d.Pic_FactorPegado, kArriba);
    reloj.stop();
    EXPECT_LT(rondas, 200) << "leaving the button ended the repetition";
    // One to three steps from 50 are accepted, because the number of steps taken before the second
    // round's move is not fixed.
    EXPECT_GE(G.Ajustes.FactorPegado, 55);
    EXPECT_LE(G.Ajustes.FactorPegado, 65);
  });
}

TEST_F(ContadoresTest, ZoomBeyondTheLimitsIsRefusedAndTheSourceIsRebuiltOnRelease) {
  EnUso("GRANDE.BMP", 1000, 750);
  Abre([&](AbrirFic& d) {
    // Notices given while the dialog opened are dropped, so the count below belongs to the
    // spinner.
    avisos.lista.clear();
    Mantiene(d, *d.Pic_Zoom, kArriba, [](int r) { return r < 50; });
    EXPECT_EQ(G.Ajustes.Zoom, 100);
    // The button is held for up to 50 rounds, yet the refused step is told once and not again in
    // each round.
    ASSERT_EQ(avisos.lista.size(), 1u);
    EXPECT_EQ(avisos.lista[0].titulo, "Imagen fuera de límites");
    EXPECT_EQ(avisos.lista[0].lineas, 6);
    Mantiene(d, *d.Pic_Zoom, kAbajo, [](int r) { return r < 1; });
    EXPECT_EQ(G.Ajustes.Zoom, 95);
    EXPECT_EQ(v->Pic_Origin.width(), 950);
    // 750 x 95 / 100 is 712.5, and the fraction is cut off.
    EXPECT_EQ(v->Pic_Origin.height(), 712);
    d.Pic_No_MouseDown();
  });
  // Rejecting the dialog brings back the zoom and also rebuilds the source picture at its earlier
  // size.
  EXPECT_EQ(G.Ajustes.Zoom, 100);
  EXPECT_EQ(v->Pic_Origin.width(), 1000);

  EnUso("MINIMA.BMP", 320, 240);
  Abre([&](AbrirFic& d) {
    avisos.lista.clear();
    // A step down to 95 would make the picture 304 x 228, which is refused.
    Mantiene(d, *d.Pic_Zoom, kAbajo, [](int r) { return r < 50; });
    EXPECT_EQ(G.Ajustes.Zoom, 100);
    EXPECT_EQ(avisos.lista.size(), 1u);
    // A press away from the arrows still rebuilds the source picture and the piece-count list.
    G.Ajustes.Zoom = 150;
    // The zoom was written straight into the settings, so nothing has been rebuilt yet. The press
    // does not step, and its release makes the picture 320 x 150 / 100 = 480 wide.
    Mantiene(d, *d.Pic_Zoom, {20, 10}, [](int) { return false; });
    EXPECT_EQ(v->Pic_Origin.width(), 480);
    EXPECT_EQ(d.Lis_NroPiezas->list(0).substr(0, 2), " 4");
    EXPECT_EQ(d.Lis_NroPiezas->listCount(), 12) << "n = 4..15 for 480 x 360";
  });
}

TEST_F(ContadoresTest, ZoomOfAPictureTheBrowserDoesNotListStillKnowsItsSize) {
  EnUso("GRANDE.BMP", 1000, 750);
  G.Ajustes.FicheroImagen = "GRANDE.BMP";  // as the shipped session names its picture: in the working folder
  std::filesystem::create_directory(carpeta / "vacia");
  // The browser opens on an empty folder, so no entry of the file list can supply the picture's
  // size.
  G.Ajustes.DirectorioImagen = carpeta / "vacia";
  Abre([&](AbrirFic& d) {
    EXPECT_EQ(d.File1->listCount(), 0);
    Mantiene(d, *d.Pic_Zoom, kArriba, [](int r) { return r < 50; });
    EXPECT_EQ(G.Ajustes.Zoom, 100) << "1050 x 787 is refused";
    Mantiene(d, *d.Pic_Zoom, kAbajo, [](int r) { return r < 1; });
    EXPECT_EQ(v->Pic_Origin.width(), 950);
  });
}

// With no picture admitted there is no size for the zoom to keep in the limits: it does not move.
TEST_F(ContadoresTest, WithoutAnAdmittedPictureTheZoomDoesNotMove) {
  // The order matters: the folder outlives each pass, so the empty case has to run before TIRA.BMP
  // is written into it.
  for (const bool rechazada : {false, true}) {
    SCOPED_TRACE(rechazada ? "a refused picture chosen" : "an empty folder");
    G.Tablero.ImagenValida = false;
    G.Ajustes.Zoom = 100;
    if (rechazada) Imagen("TIRA.BMP", 3000, 500);
    Abre([&](AbrirFic& d) {
      EXPECT_FALSE(G.Tablero.ImagenValida);
      // Opening on the refused picture may give its own notice; what counts below is that the
      // spinner adds none.
      avisos.lista.clear();
      Mantiene(d, *d.Pic_Zoom, kArriba, [](int r) { return r < 5; });
      EXPECT_EQ(G.Ajustes.Zoom, 100);
      Mantiene(d, *d.Pic_Zoom, kAbajo, [](int r) { return r < 5; });
      EXPECT_EQ(G.Ajustes.Zoom, 100);
      EXPECT_TRUE(avisos.lista.empty());
    });
  }
}

TEST_F(ContadoresTest, DemonstrationCreepsBlinksAndJumpsHome) {
  G.Ajustes.Velocidad = 50;
  G.Ajustes.FactorPegado = 50;
  double ahora = 1000;
  // Both clock functions read `ahora`, which moves only when the sleep hook adds the pause asked
  // for. The animation thus runs without real waiting and gives the same frames each time.
  vx::SetClockForTesting([&] { return ahora; }, [&] { return ahora; });
  struct Cuadro {
    int x, y;
    bool visible;
  };
  std::vector<Cuadro> cuadros;
  // The sleep hook follows this pointer without a check, so it has to be set before the first
  // pause.
  AbrirFic* dialogo = nullptr;
  SetSleepForTesting([&](double s) {
    ahora += s;
    cuadros.push_back({dialogo->Pic_PruebaPeq->left(), dialogo->Pic_PruebaPeq->top(),
                       dialogo->Pic_PruebaPeq->isVisibleTo(dialogo->Pic_Prueba)});
  });
  Abre([&](AbrirFic& d) {
    dialogo = &d;
    EXPECT_EQ(d.Pic_PruebaPeq->left(), 97);
    EXPECT_EQ(d.Pic_PruebaPeq->top(), 4);
    d.Bot_Prueba_Click();
    EXPECT_EQ(d.Pic_PruebaPeq->left(), 97) << "home again";
    EXPECT_EQ(d.Pic_PruebaPeq->top(), 4);
    EXPECT_TRUE(d.Pic_PruebaPeq->isVisibleTo(d.Pic_Prueba));
  });
  // The clock functions refer to local variables, so they are taken off before the assertion
  // below, which can leave the test early.
  vx::SetClockForTesting({}, {});
  ASSERT_EQ(cuadros.size(), 28u + 12u) << "28 creeping steps (d = 13), then six blinks of two pauses";
  // The piece goes from (57, 44) to (84, 17), one pixel right and one up per frame. Home is (97,
  // 4), so it starts 41 away in each direction, and after 28 steps 13 remain, the d of the message
  // above.
  for (int i = 1; i <= 28; ++i) {
    EXPECT_EQ(cuadros[i - 1].x, 56 + i);
    EXPECT_EQ(cuadros[i - 1].y, 45 - i);
  }
  for (int k = 0; k < 6; ++k) {
    // Each blink takes two frames, hidden and then shown: frames 28 and 29 for the first, 38 and
    // 39 for the last. The jump home follows without a pause and leaves no frame.
    EXPECT_FALSE(cuadros[28 + 2 * k].visible);
    EXPECT_TRUE(cuadros[29 + 2 * k].visible);
    EXPECT_EQ(cuadros[28 + 2 * k].x, 84) << "it blinks where it was let go";
  }
}

}  // namespace
