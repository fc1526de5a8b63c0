// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The board by keys: the focus from loose piece to loose piece, its frame and its name for the screen
// reader, and a held piece carried through the pointer's own lift, steps and drop, or put back.
#include <gtest/gtest.h>

#include <QWidget>
#include <string>
#include <utility>
#include <vector>

#include "core/Tablero.h"
#include "platform/controls/FocusFrame.h"
#include "play/Teclado.h"
#include "tests/play/Tablero.h"

using namespace vx;

namespace {

class Teclado : public Tablero {
 protected:
  void SetUp() override {
    Tablero::SetUp();
    // Sixteen rectangles of 64 × 64: all home but four, which lie in the free room, overlapping.
    Corta(256, 256, 4, kRectangulos);
    ASSERT_EQ(G.Tablero.AnchoPieza, 64);
    TodasEnCasa();
    Coloca(3, 400, 300);
    Coloca(7, 430, 310);
    Coloca(12, 600, 100);
    Coloca(14, 410, 330);
    for (int k = 1; k <= 16; ++k) G.Tablero.Orden[k] = static_cast<Integer>(k);
    Redibuja();
  }
  // What the screen reader reads of the work area: the name of what has the focus in it.
  std::string Nombre() const { return v->Pic_Trabajo->accessibleName().toStdString(); }

  bool Tecla(int tecla, int shift = 0) { return Tablero_KeyDown(*v, tecla, shift); }
  void Teclas(int tecla, int veces, int shift = 0) {
    for (int i = 0; i < veces; ++i) Tecla(tecla, shift);
  }
  // Tab until piece `numero` has the focus.
  void Enfoca(int numero) {
    for (int i = 0; i < 16 && G.Arrastre.PiezaFoco != numero; ++i) Tecla(kKeyTab);
    ASSERT_EQ(G.Arrastre.PiezaFoco, numero);
  }
  const FocusFrame* Marco() const {
    return v->Pic_Trabajo->findChild<FocusFrame*>(QString(), Qt::FindDirectChildrenOnly);
  }
  // The frame stands around the piece's box, on the work area.
  void MarcoEn(int numero) {
    const FocusFrame* marco = Marco();
    ASSERT_NE(marco, nullptr);
    EXPECT_TRUE(marco->isVisibleTo(v->Pic_Trabajo));
    const Rect caja = CajaPieza(P(numero));
    const int fuera = 1 + FocusFrame::kWidth;
    EXPECT_EQ(marco->geometry(), QRect(caja.left - fuera, caja.top - fuera, caja.width() + 2 * fuera,
                                       caja.height() + 2 * fuera));
  }
};

TEST_F(Teclado, TabGoesFromLoosePieceToLoosePieceInStackingOrderNamingEach) {
  EXPECT_TRUE(Marco() == nullptr || !Marco()->isVisibleTo(v->Pic_Trabajo)) << "no frame before a key";
  std::vector<std::pair<int, std::string>> visitas;
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(Tecla(kKeyTab));
    visitas.emplace_back(G.Arrastre.PiezaFoco, Nombre());
    MarcoEn(G.Arrastre.PiezaFoco);
  }
  const std::vector<std::pair<int, std::string>> esperadas{{3, "Pieza 3, suelta"},
                                                           {7, "Pieza 7, suelta"},
                                                           {12, "Pieza 12, suelta"},
                                                           {14, "Pieza 14, suelta"},
                                                           {3, "Pieza 3, suelta"}};
  EXPECT_EQ(visitas, esperadas) << "from the top down, round the stack, placed pieces passed over";
  Tecla(kKeyTab, kShift);
  EXPECT_EQ(G.Arrastre.PiezaFoco, 14) << "Shift+Tab goes back up";
  // Space and Return without a focused piece, and Tab without a loose one, change nothing.
  TerminaTeclado(*v);
  EXPECT_FALSE(Marco()->isVisibleTo(v->Pic_Trabajo));
  const std::vector<Integer> orden = G.Tablero.Orden;
  Tecla(kKeySpace);
  Tecla(kKeyReturn);
  EXPECT_FALSE(G.Arrastre.Arrastrando);
  EXPECT_EQ(G.Tablero.Orden, orden);
  TodasEnCasa();
  Tecla(kKeyTab);
  EXPECT_EQ(G.Arrastre.PiezaFoco, 0);
  EXPECT_EQ(Nombre(), "Ninguna pieza suelta");
}

TEST_F(Teclado, APlacedPieceIsNamedByItsRowAndColumn) {
  // Piece n·n − (n·r + c) of a 4 × 4 grid: piece 7 is row 2, column 1 counted from 0.
  EXPECT_EQ(NombrePieza(7), "Pieza 7, suelta");
  Coloca(7, P(7).XOrigen, P(7).YOrigen);
  EXPECT_EQ(NombrePieza(7), "Pieza 7, colocada: fila 3, columna 2");
  EXPECT_EQ(NombrePieza(1), "Pieza 1, colocada: fila 4, columna 4");
  EXPECT_EQ(NombrePieza(16), "Pieza 16, colocada: fila 1, columna 1");
}

struct CasoLlevar {
  const char* nombre;
  int largas, cortas, arriba;  // presses of Shift+Left, of Left and of Up
  bool enCasa;
};

void PrintTo(const CasoLlevar& c, std::ostream* os) { *os << c.nombre; }

class Llevar : public Teclado, public ::testing::WithParamInterface<CasoLlevar> {};

// Piece 12 lies at 600,100, its home at 0,64 (row 1, column 0 counted from 0): the keys carry it there.
TEST_P(Llevar, TheKeysCarryAPieceThroughThePointersDrop) {
  const CasoLlevar& c = GetParam();
  G.Ajustes.Sonido = 1;
  ASSERT_EQ(P(12).XOrigen, 0);
  ASSERT_EQ(P(12).YOrigen, 64);
  Enfoca(12);
  AutoguardadoJuego().escritoAparte();
  EXPECT_TRUE(Tecla(kKeySpace));
  ASSERT_TRUE(G.Arrastre.Arrastrando);
  EXPECT_TRUE(G.Arrastre.PorTeclado);
  EXPECT_EQ(G.Tablero.Orden[1], 12) << "lifted to the top";
  EXPECT_EQ(UltimoSonido(), 5);
  EXPECT_TRUE(G.Crono.CronoEnMarcha);
  EXPECT_EQ(Nombre(), "Pieza 12, levantada");
  // The pointer moving meanwhile leaves a piece the keys hold alone.
  Mueve(50, 50, 0);
  EXPECT_EQ(P(12).X, 600);
  Teclas(kKeyLeft, c.largas, kShift);
  Teclas(kKeyLeft, c.cortas);
  Teclas(kKeyUp, c.arriba);
  const Long x = 600 - 48 * c.largas - 8 * c.cortas;
  const Long y = 100 - 8 * c.arriba;
  EXPECT_EQ(P(12).X, x);
  EXPECT_EQ(P(12).Y, y);
  MarcoEn(12);
  EXPECT_EQ(Distintos(v->Pic_Trabajo->canvas(),
                      [&] {
                        // The screen: the work area without the piece, the piece over it at its new place.
                        vx::Surface s = Composicion(2);
                        Compone(s, 1);
                        return s;
                      }()),
            0);
  EXPECT_TRUE(Tecla(kKeyReturn));
  EXPECT_FALSE(G.Arrastre.Arrastrando);
  EXPECT_FALSE(G.Arrastre.PorTeclado);
  EXPECT_EQ(EnCasa(P(12)), c.enCasa);
  if (!c.enCasa) {
    EXPECT_EQ(P(12).X, x);
    EXPECT_EQ(P(12).Y, y);
  }
  EXPECT_EQ(UltimoSonido(), c.enCasa ? 6 : 10);
  EXPECT_EQ(G.Tablero.PiezasColocadas, 12 + c.enCasa);
  EXPECT_TRUE(AutoguardadoJuego().pendiente()) << "a drop changes the session";
  EXPECT_EQ(Distintos(v->Pic_Imagen, Composicion()), 0);
  EXPECT_EQ(Distintos(v->Pic_Trabajo->canvas(), v->Pic_Imagen), 0);
  EXPECT_EQ(Nombre(), c.enCasa ? "Pieza 12, colocada: fila 2, columna 1" : "Pieza 12, suelta");
  MarcoEn(12);
}

INSTANTIATE_TEST_SUITE_P(Pasos, Llevar,
                         ::testing::Values(
                             // 600 left (12 × 48 + 3 × 8) and 32 up ends 0,4 off home
                             CasoLlevar{"NearHomeIsPulledIn", 12, 3, 4, true},
                             // 48 off to the right: beyond the attraction of a 64-pixel cell at 50
                             CasoLlevar{"FarFromHomeStays", 11, 3, 4, false}),
                         [](const ::testing::TestParamInfo<CasoLlevar>& i) {
                           return std::string(i.param.nombre);
                         });

TEST_F(Teclado, EscapePutsThePieceBackInItsPlaceOfTheStackWithoutADrop) {
  Enfoca(7);  // under piece 3, over piece 14
  const std::vector<Integer> orden = G.Tablero.Orden;
  const vx::Surface antes = Composicion();
  ASSERT_EQ(Distintos(v->Pic_Imagen, antes), 0);
  Tecla(kKeySpace);
  ASSERT_EQ(G.Tablero.Orden[1], 7);
  Teclas(kKeyRight, 5, kShift);
  Teclas(kKeyDown, 3);
  AutoguardadoJuego().escritoAparte();
  G.Ajustes.Sonido = 1;
  DatosSonido.clear();
  EXPECT_TRUE(Tecla(kKeyEscape));
  EXPECT_FALSE(G.Arrastre.Arrastrando);
  EXPECT_EQ(P(7).X, 430);
  EXPECT_EQ(P(7).Y, 310);
  EXPECT_EQ(G.Tablero.Orden, orden);
  EXPECT_EQ(Distintos(v->Pic_Imagen, antes), 0);
  EXPECT_EQ(Distintos(v->Pic_Trabajo->canvas(), antes), 0);
  EXPECT_FALSE(AutoguardadoJuego().pendiente()) << "nothing the session keeps has changed";
  EXPECT_EQ(UltimoSonido(), 0) << "no drop sound";
  EXPECT_EQ(G.Arrastre.PiezaFoco, 7);
  MarcoEn(7);
  // Without a held piece Escape is not the board's (it closes the pop-up bar).
  EXPECT_FALSE(Tecla(kKeyEscape));
}

TEST_F(Teclado, WithoutAHeldPieceTheArrowsScrollTheViewAndAHeldOneTakesTheViewAlong) {
  for (int tecla : {kKeyLeft, kKeyRight, kKeyUp, kKeyDown}) EXPECT_FALSE(Tecla(tecla));
  Enfoca(12);
  EXPECT_FALSE(Tecla(kKeyDown)) << "a focused piece not held leaves the arrows to the view";
  Tecla(kKeySpace);
  ASSERT_EQ(v->BarraHor->value(), 0);
  // Right past the view's edge: the view follows until the piece's box is in it, not beyond its end.
  const int derecha = v->Vista_Trabajo->width();
  int pulsaciones = 0;
  while (CajaPieza(P(12)).right <= derecha && pulsaciones++ < 50) Tecla(kKeyRight, kShift);
  EXPECT_EQ(v->BarraHor->value(), std::min(CajaPieza(P(12)).right - derecha, v->BarraHor->max()));
  Teclas(kKeyRight, 50, kShift);
  EXPECT_LE(CajaPieza(P(12)).right, v->Pic_Trabajo->width()) << "the keys keep the piece on the work area";
  EXPECT_EQ(v->BarraHor->value(), v->BarraHor->max());
}

TEST_F(Teclado, APressOfThePointerDropsThePieceTheKeysHoldAndTheFrameGoes) {
  Enfoca(12);
  Tecla(kKeySpace);
  Teclas(kKeyDown, 2);
  Pulsa(5, 700, kRightButton);
  EXPECT_FALSE(G.Arrastre.Arrastrando);
  EXPECT_EQ(P(12).Y, 116) << "dropped where the keys left it";
  EXPECT_EQ(G.Arrastre.PiezaFoco, 0);
  EXPECT_FALSE(Marco()->isVisibleTo(v->Pic_Trabajo));
  EXPECT_EQ(Distintos(v->Pic_Imagen, Composicion()), 0);
}

TEST_F(Teclado, TheLastPieceHomeByKeysCompletesTheGame) {
  for (int k : {3, 7, 14}) Coloca(k, P(k).XOrigen, P(k).YOrigen);
  Redibuja();
  int mensajes = 0;
  AlMostrarMensaje = [&](const std::string& titulo, const std::string& texto, Form& dialogo) {
    mensajes += titulo == "VOLDERIX" && texto == "Ha conseguido resolver el puzzle";
    EXPECT_FALSE(Marco()->isVisibleTo(v->Pic_Trabajo)) << "no frame over the finished picture";
    dialogo.closeForm();
  };
  Enfoca(12);
  Tecla(kKeySpace);
  Teclas(kKeyLeft, 12, kShift);
  Teclas(kKeyLeft, 3);
  Teclas(kKeyUp, 4);
  Tecla(kKeySpace);
  EXPECT_EQ(mensajes, 1);
  EXPECT_EQ(G.Tablero.PiezasColocadas, 16);
  EXPECT_TRUE(G.Tablero.ImagenRestaurada);
  EXPECT_FALSE(G.Crono.CronoEnMarcha);
  EXPECT_EQ(G.Arrastre.PiezaFoco, 0);
  EXPECT_FALSE(Marco()->isVisibleTo(v->Pic_Trabajo));
}

// The pointer's press that drops the last piece the keys hold is spent on that drop: the finished
// picture it brings stays, and no piece of it is lifted.
TEST_F(Teclado, APressThatDropsTheLastPieceLeavesTheFinishedPicture) {
  for (int k : {3, 7, 14}) Coloca(k, P(k).XOrigen, P(k).YOrigen);
  Redibuja();
  AlMostrarMensaje = [&](const std::string&, const std::string&, Form& dialogo) { dialogo.closeForm(); };
  Enfoca(12);
  Tecla(kKeySpace);
  Teclas(kKeyLeft, 12, kShift);
  Teclas(kKeyLeft, 3);
  Teclas(kKeyUp, 4);
  const Rect casa = CajaOrigen(P(12));
  Pulsa(casa.left + 10, casa.top + 10);  // on the finished picture, over a piece at home
  EXPECT_EQ(G.Tablero.PiezasColocadas, 16);
  EXPECT_TRUE(G.Tablero.ImagenRestaurada) << "the press brought the pieces back over the picture";
  EXPECT_FALSE(G.Arrastre.Arrastrando) << "the press lifted a piece of the solved puzzle";
}

}  // namespace
