// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Arrange and solve, as their buttons start them: where the pieces end, what stays, and how a press
// handled between two pieces stops the animation after the piece in motion.
#include <gtest/gtest.h>

#include <QTimer>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "buttons/Botones.h"
#include "buttons/Comandos.h"
#include "core/NumerosComando.h"
#include "play/Arrastre.h"
#include "play/Barajar.h"
#include "play/Crono.h"
#include "tests/pieces/Puzzle.h"

namespace {

class Animaciones : public Puzzle {
 protected:
  void SetUp() override {
    Puzzle::SetUp();
    G.Ajustes.BotonSiempre.fill(true);
    Corta(1024, 768, 8, 0);  // pieces of 128 x 96 on a work area of 1224 x 968
    DibujaBotonesSiempre(*v);
    TodasEnCasa();
  }

  // Piece k lies away from home, somewhere in the free band below the puzzle.
  void Suelta(int k, int i) {
    G.Tablero.Pieza[k].X = 20 + 37 * i;
    G.Tablero.Pieza[k].Y = G.Tablero.AltoPuzzle + 30 + 3 * i;
  }
  void Redibuja() {
    Puzzle::Redibuja();
    ActualizaBSInfo(*v);
  }
  // The loose pieces from the bottom of the stack up: the order in which the commands visit them.
  std::vector<Integer> SueltasDesdeAbajo() const {
    std::vector<Integer> r;
    for (int i = G.Ajustes.NroPiezas; i >= 1; --i) {
      const DatosPieza& p = G.Tablero.Pieza[G.Tablero.Orden[i]];
      if (p.X != p.XOrigen || p.Y != p.YOrigen) r.push_back(G.Tablero.Orden[i]);
    }
    return r;
  }
  // Presses button c as soon as the running command lets events run.
  void PulsaEnCurso(Integer c) {
    QTimer::singleShot(0, v.get(), [this, c] { PulsaBoton(*v, c); });
  }
  // Every loose piece's box, tabs included, on the work area: none is out of the player's reach. (At
  // home the tabs of the edge pieces go past the puzzle's edge.)
  static void CompruebaCajasEnTrabajo(const vx::Canvas& trabajo) {
    for (int k = 1; k <= G.Ajustes.NroPiezas; ++k) {
      const DatosPieza& p = G.Tablero.Pieza[k];
      if (p.X == p.XOrigen && p.Y == p.YOrigen) continue;
      const Long izq = p.X - G.Tablero.MargenX, arr = p.Y - G.Tablero.MargenY;
      EXPECT_TRUE(izq >= 0 && arr >= 0 && izq + G.Tablero.AnchoPiezaTotal <= trabajo.width() &&
                  arr + G.Tablero.AltoPiezaTotal <= trabajo.height())
          << "piece " << k << " at (" << p.X << ", " << p.Y << ") on " << trabajo.width() << "x"
          << trabajo.height();
    }
  }
  bool TrabajoIgualImagen() const {
    const vx::Canvas& t = v->Pic_Trabajo->canvas();
    for (int y = 0; y < t.height(); y += 3)
      for (int x = 0; x < t.width(); x += 3)
        if (t.pixel(x, y) != v->Pic_Imagen.pixel(x, y)) return false;
    return true;
  }
};

// Twelve loose pieces: nine down the column left of the bar, then left along the bottom row.
TEST_F(Animaciones, ArrangeLaysTheLoosePiecesInAnL) {
  for (int i = 0; i < 12; ++i) Suelta(5 + 4 * i, i);
  Redibuja();
  const std::vector<Integer> orden = SueltasDesdeAbajo();
  ASSERT_EQ(orden.size(), 12u);
  const std::vector<std::pair<Long, Long>> sitios = {{1034, 0},   {1034, 105}, {1034, 210}, {1034, 315},
                                                     {1034, 420}, {1034, 525}, {1034, 630}, {1034, 735},
                                                     {1034, 840}, {894, 840},  {754, 840},  {614, 840}};
  PulsaBoton(*v, kComandoOrdenar);
  for (std::size_t i = 0; i < orden.size(); ++i) {
    const DatosPieza& p = G.Tablero.Pieza[orden[i]];
    EXPECT_EQ(std::make_pair(p.X, p.Y), sitios[i]) << "loose piece " << i << " (piece " << orden[i] << ")";
  }
  for (int k = 1; k <= G.Ajustes.NroPiezas; ++k)
    if (!(k >= 5 && k <= 49 && (k - 5) % 4 == 0)) {
      EXPECT_EQ(G.Tablero.Pieza[k].X, G.Tablero.Pieza[k].XOrigen) << k;
      EXPECT_EQ(G.Tablero.Pieza[k].Y, G.Tablero.Pieza[k].YOrigen) << k;
    }
  EXPECT_FALSE(G.Tablero.ModoOrdenar);
  EXPECT_FALSE(G.Tablero.BotonPulsado[kComandoOrdenar]);
  EXPECT_FALSE(G.Arrastre.Arrastrando);
  EXPECT_EQ(v->Pic_Trabajo->pointer(), vx::kPointerDefault);
  EXPECT_TRUE(TrabajoIgualImagen());
  CompruebaCajasEnTrabajo(v->Pic_Trabajo->canvas());
}

// More loose pieces than the edges' grid first holds, pressed from either bar, alone or while a solve
// runs: every piece is set down on the work area, and the pieces at home stay.
TEST_F(Animaciones, ArrangeKeepsEveryLoosePieceOnTheWorkArea) {
  const struct {
    int ancho, alto, lado, tipo, casa;
    bool enResolver;
  } casos[] = {
      {800, 600, 6, 1, 6, false},    // 30 loose knobbed pieces: five went past the left edge
      {800, 600, 6, 1, 6, true},     // pressed in the pop-up bar between two pieces of a solve
      {1024, 768, 10, 2, 0, false},  // 200 frames and circles
      {320, 240, 20, 1, 0, false},   // 400 small pieces
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.ancho) + "x" + std::to_string(c.alto) + " cut " + std::to_string(c.lado) +
                 " family " + std::to_string(c.tipo) + (c.enResolver ? " during a solve" : ""));
    Corta(c.ancho, c.alto, c.lado, c.tipo);
    DibujaBotonesSiempre(*v);
    for (int k = 1; k <= c.casa; ++k) {
      G.Tablero.Pieza[k].X = G.Tablero.Pieza[k].XOrigen;
      G.Tablero.Pieza[k].Y = G.Tablero.Pieza[k].YOrigen;
    }
    Redibuja();
    const EstadoJuego antes = G;
    if (c.enResolver) {
      QTimer::singleShot(0, v.get(), [this] { Pic_BotonDerecho_MouseDown(*v, kComandoOrdenar); });
      PulsaBoton(*v, kComandoResolver);
    } else {
      PulsaBoton(*v, kComandoOrdenar);
    }
    EXPECT_FALSE(G.Tablero.ModoOrdenar || G.Tablero.ModoResolver);
    CompruebaCajasEnTrabajo(v->Pic_Trabajo->canvas());
    for (int k = 1; k <= c.casa; ++k) EXPECT_EQ(G.Tablero.Pieza[k].X, antes.Tablero.Pieza[k].X) << k;
    EXPECT_TRUE(TrabajoIgualImagen());
  }
}

TEST_F(Animaciones, ArrangeStopsAfterThePieceInMotion) {
  for (int i = 0; i < 6; ++i) Suelta(10 + i, i);
  // The bottom piece is loose, so that the first piece visited moves.
  Suelta(G.Tablero.Orden[G.Ajustes.NroPiezas], 7);
  Redibuja();
  const std::vector<Integer> orden = SueltasDesdeAbajo();
  const EstadoJuego antes = G;
  PulsaEnCurso(kComandoOrdenar);
  PulsaBoton(*v, kComandoOrdenar);
  EXPECT_EQ(G.Tablero.Pieza[orden[0]].X, 1034);
  EXPECT_EQ(G.Tablero.Pieza[orden[0]].Y, 0);
  for (std::size_t i = 1; i < orden.size(); ++i)
    EXPECT_EQ(G.Tablero.Pieza[orden[i]].X, antes.Tablero.Pieza[orden[i]].X);
  EXPECT_FALSE(G.Tablero.ModoOrdenar);
  EXPECT_FALSE(G.Tablero.BotonPulsado[kComandoOrdenar]);
  EXPECT_TRUE(TrabajoIgualImagen());
}

TEST_F(Animaciones, ArrangeWithEveryPieceHomeMovesNothing) {
  Redibuja();
  const EstadoJuego antes = G;
  PulsaBoton(*v, kComandoOrdenar);
  for (int k = 1; k <= G.Ajustes.NroPiezas; ++k) EXPECT_EQ(G.Tablero.Pieza[k].X, antes.Tablero.Pieza[k].X);
  EXPECT_EQ(G.Tablero.Orden, antes.Tablero.Orden);
  EXPECT_FALSE(G.Tablero.ModoOrdenar || G.Tablero.BotonPulsado[kComandoOrdenar]);
}

TEST_F(Animaciones, SolveCarriesEveryPieceHomeAndShowsThePicture) {
  Barajar(*v);
  ActualizaBSInfo(*v);
  ASSERT_LT(G.Tablero.PiezasColocadas, G.Ajustes.NroPiezas);
  G.Tablero.PartidaValida = kTrue;
  ArrancaCrono(*v);
  PulsaBoton(*v, kComandoResolver);
  for (int k = 1; k <= G.Ajustes.NroPiezas; ++k) {
    EXPECT_EQ(G.Tablero.Pieza[k].X, G.Tablero.Pieza[k].XOrigen) << k;
    EXPECT_EQ(G.Tablero.Pieza[k].Y, G.Tablero.Pieza[k].YOrigen) << k;
  }
  EXPECT_EQ(G.Tablero.PiezasColocadas, G.Ajustes.NroPiezas);
  EXPECT_EQ(G.Tablero.PartidaValida, kFalse);
  EXPECT_EQ(G.Tablero.ImagenRestaurada, kTrue);
  EXPECT_TRUE(G.Crono.CronoEnMarcha);
  EXPECT_FALSE(G.Tablero.ModoResolver || G.Tablero.BotonPulsado[kComandoResolver] || G.Arrastre.Arrastrando ||
               G.Arrastre.Soltando);
  const vx::Canvas& t = v->Pic_Trabajo->canvas();
  for (int y = 0; y < G.Tablero.AltoPuzzle; y += 7)
    for (int x = 0; x < G.Tablero.AnchoPuzzle; x += 7)
      ASSERT_EQ(t.pixel(x, y), v->Pic_Origin.pixel(x, y)) << x << "," << y;
}

TEST_F(Animaciones, SolveWithEveryPieceHomeKeepsTheGameValid) {
  Redibuja();
  G.Tablero.PartidaValida = kTrue;
  PulsaBoton(*v, kComandoResolver);
  EXPECT_EQ(G.Tablero.PartidaValida, kTrue);
  EXPECT_EQ(G.Tablero.ImagenRestaurada, kTrue);
}

// A second press of 9, or a shuffle, handled after the first piece: that piece stays home.
TEST_F(Animaciones, SolveInterruptedKeepsMovedPiecesHome) {
  for (Integer otro : {Integer{9}, Integer{4}}) {
    SCOPED_TRACE(otro);
    TodasEnCasa();
    for (int i = 0; i < 6; ++i) Suelta(20 + i, i);
    Redibuja();
    // The top piece is loose: the first piece visited moves.
    PiezaPrioritaria(static_cast<Integer>(Profundidad(22)));
    Redibuja();
    const EstadoJuego antes = G;
    PulsaEnCurso(otro);
    PulsaBoton(*v, kComandoResolver);
    EXPECT_FALSE(G.Tablero.ModoResolver);
    EXPECT_FALSE(G.Tablero.BotonPulsado[kComandoResolver]);
    if (otro == 9) {
      EXPECT_EQ(G.Tablero.Pieza[22].X, G.Tablero.Pieza[22].XOrigen);
      EXPECT_EQ(G.Tablero.Pieza[22].Y, G.Tablero.Pieza[22].YOrigen);
      for (int k : {20, 21, 23, 24, 25}) EXPECT_EQ(G.Tablero.Pieza[k].X, antes.Tablero.Pieza[k].X) << k;
      EXPECT_EQ(G.Tablero.ImagenRestaurada, kFalse);
      EXPECT_EQ(G.Tablero.PartidaValida, kFalse);
      EXPECT_EQ(G.Tablero.PiezasColocadas, G.Ajustes.NroPiezas - 5);
    } else {
      // The shuffle ran between two pieces, after the preamble had ended the solve.
      EXPECT_LT(G.Tablero.PiezasColocadas, G.Ajustes.NroPiezas / 4);
      EXPECT_EQ(G.Tablero.ImagenRestaurada, kFalse);
    }
  }
}

// A press on the work area while the placed pieces are shown ends the look and lifts the piece.
TEST_F(Animaciones, PressOnTheWorkAreaEndsShowPlacedAndPicks) {
  Suelta(30, 3);
  Redibuja();
  PulsaBoton(*v, kComandoColocadas);
  ASSERT_TRUE(G.Tablero.MostrarColocadas);
  const DatosPieza p = G.Tablero.Pieza[30];
  Pic_Trabajo_MouseDown(*v, vx::kLeftButton, 0, static_cast<Single>(p.X + 10), static_cast<Single>(p.Y + 10));
  EXPECT_FALSE(G.Tablero.MostrarColocadas);
  EXPECT_TRUE(G.Arrastre.Arrastrando);
  EXPECT_EQ(G.Tablero.Orden[1], 30);
  EXPECT_EQ(v->Pic_Imagen.pixel(5, 5), v->Pic_Bitmap.pixel(5, 5));
}

}  // namespace
