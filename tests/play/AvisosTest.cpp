// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The notices play gives the layers above it: every listener hears each one once, in the order it
// subscribed, at the moment the bars and the commands need it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/NumerosComando.h"
#include "play/Avisos.h"
#include "play/Ordenar.h"
#include "play/Resolver.h"
#include "tests/play/Tablero.h"

namespace {

std::vector<std::string> gOido;
int gMensajes = 0;

// A notice as a listener sees it, with the state it is told about.
std::string Texto(const Aviso& a) {
  switch (a.que) {
    case QueAviso::Colocadas:
      return "Colocadas " + std::to_string(G.Tablero.PiezasColocadas) + "/" +
             std::to_string(G.Ajustes.NroPiezas);
    case QueAviso::FinComando:
      return "FinComando " + std::to_string(a.comando) +
             (G.Tablero.BotonPulsado[a.comando] ? " pulsado" : " suelto");
    case QueAviso::BarraDerecha:
      return "BarraDerecha " + std::to_string(a.X) + "," + std::to_string(a.Y);
    case QueAviso::FinColocadas:
      return "FinColocadas";
    case QueAviso::Resuelto:
      return "Resuelto tras " + std::to_string(gMensajes) + " mensaje";
    case QueAviso::Pistas:
      return "Pistas";
  }
  return "?";
}

void Anota(Volderix&, const Aviso& a) { gOido.push_back(Texto(a)); }
void AnotaOtro(Volderix&, const Aviso& a) { gOido.push_back("otro " + Texto(a)); }

class Avisos : public Tablero {
 protected:
  void SetUp() override {
    Tablero::SetUp();
    G.Ajustes.Velocidad = 100;  // no pauses in the animations
    gOido.clear();
    gMensajes = 0;
    SuscribeAvisos(Anota);
  }
  void TearDown() override {
    RetiraAvisos(Anota);
    RetiraAvisos(AnotaOtro);
    Tablero::TearDown();
  }

  // Every piece home but `sueltas`, which lie apart below the puzzle; the board drawn, nothing heard.
  void Prepara(std::initializer_list<int> sueltas) {
    Corta(480, 360, 4, 1);
    TodasEnCasa();
    int i = 0;
    for (int k : sueltas) Coloca(k, 600 + 40 * i++, 450);
    Redibuja();
    gOido.clear();
  }

  static std::string Cuenta() {
    return "Colocadas " + std::to_string(PiezasEnCasa()) + "/" + std::to_string(G.Ajustes.NroPiezas);
  }
};

TEST_F(Avisos, EveryListenerHearsEachNoticeOnceInTheOrderItSubscribed) {
  SuscribeAvisos(AnotaOtro);
  SuscribeAvisos(Anota);  // already there: still told once, and before the other
  DaAviso(*v, {QueAviso::BarraDerecha, 0, 12, 34});
  EXPECT_EQ(gOido, (std::vector<std::string>{"BarraDerecha 12,34", "otro BarraDerecha 12,34"}));

  gOido.clear();
  RetiraAvisos(Anota);
  DaAviso(*v, {QueAviso::FinComando, kComandoOrdenar});
  EXPECT_EQ(gOido, (std::vector<std::string>{"otro FinComando 7 suelto"}));
}

// A drop tells the count once it is recounted; the last piece home tells the completion only once
// its message has closed, after the count.
TEST_F(Avisos, ADropTellsTheCountAndTheLastOneTheCompletionAfterItsMessage) {
  Prepara({5});
  G.Tablero.PartidaValida = kFalse;
  AlMostrarMensaje = [](const std::string&, const std::string&, vx::Form& dialogo) {
    ++gMensajes;
    dialogo.closeForm();
  };
  Arrastra(5, 30, 20);
  EXPECT_EQ(gOido, (std::vector<std::string>{"Colocadas 15/16"}));

  gOido.clear();
  Arrastra(5, P(5).XOrigen - P(5).X, P(5).YOrigen - P(5).Y);
  EXPECT_EQ(gOido, (std::vector<std::string>{"Colocadas 16/16", "Resuelto tras 1 mensaje"}));
}

TEST_F(Avisos, APressOnTheWorkAreaTellsWhatTheBarsAndCommandsDo) {
  Prepara({5});
  Pulsa(123, 45, vx::kRightButton);
  EXPECT_EQ(gOido, (std::vector<std::string>{"BarraDerecha 123,45"}));

  gOido.clear();
  G.Tablero.MostrarColocadas = true;
  Pulsa(5, 5);
  EXPECT_EQ(gOido, (std::vector<std::string>{"FinColocadas"}));
  EXPECT_FALSE(G.Tablero.MostrarColocadas);  // the commands, told first, ended the display
}

// The shuffle tells the count last; arrange and solve tell their end with the button already up,
// and the solve tells the count after each piece it carries home.
TEST_F(Avisos, ShuffleArrangeAndSolveTellTheCountAndTheirEnd) {
  Prepara({});
  Barajar(*v);
  ASSERT_FALSE(gOido.empty());
  EXPECT_EQ(gOido.back(), Cuenta());

  const struct {
    int comando;
    bool* modo;
    void (*corre)(Volderix&);
    std::vector<std::string> oido;
  } casos[] = {
      {kComandoOrdenar, &G.Tablero.ModoOrdenar, OrdenarPiezas, {"FinComando 7 suelto"}},
      {kComandoResolver,
       &G.Tablero.ModoResolver,
       ResuelvePuzzle,
       {"Colocadas 15/16", "Colocadas 16/16", "FinComando 9 suelto"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.comando);
    Prepara({5, 9});
    *c.modo = true;
    G.Tablero.BotonPulsado[c.comando] = true;
    c.corre(*v);
    EXPECT_EQ(gOido, c.oido);
  }
}

}  // namespace
