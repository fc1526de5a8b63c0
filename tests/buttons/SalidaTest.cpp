// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Leaving the game: the window's close request and Alt+F4 ask the exit question; the termination
// signals save the game in the event loop and end without asking; nothing is saved before start-up
// has restored the session.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <csignal>
#include <functional>
#include <optional>

#include "buttons/Botones.h"
#include "buttons/Comandos.h"
#include "buttons/Salida.h"
#include "core/NumerosComando.h"
#include "dialogs/FormMensajes.h"
#include "dialogs/Mensajes.h"
#include "play/Arrastre.h"
#include "play/Colocacion.h"
#include "settings/AbrirFic.h"
#include "settings/FormAbrirFic.h"
#include "tests/controls/Input.h"
#include "tests/pieces/Puzzle.h"
#include "tests/services/TempFolder.h"

using namespace vx;

namespace {

class Salida : public Puzzle {
 protected:
  void SetUp() override {
    Puzzle::SetUp();
    G.Ajustes.BotonSiempre.fill(true);
    G.Entorno.DirTrabajo = carpeta.path();
    Corta(1024, 768, 4, 1);
    DibujaBotonesSiempre(*v);
    PreparaSalida(*v);
    SetFinProcesoForTesting([this](int status) { fin = status; });
    carpeta.write("VOLDRIX.INI", "anterior");
    SesionEnCurso = true;
  }
  void TearDown() override {
    SetFinProcesoForTesting({});
    AlMostrarMensaje = nullptr;
    SesionEnCurso = false;
    Puzzle::TearDown();
  }

  bool EsperaFin() {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!fin && std::chrono::steady_clock::now() < limite)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return fin.has_value();
  }

  void Contesta(bool acepta) {
    AlMostrarMensaje = [this, acepta](const std::string& titulo, const std::string&, Form& f) {
      ++preguntas;
      EXPECT_EQ(titulo, "SALIR DE VOLDERIX");
      auto& m = dynamic_cast<Mensajes&>(f);
      vxtest::Click(m, (acepta ? m.Pic_Si : m.Pic_No)->geometry().center());
      if (m.isVisible()) m.closeForm();
    };
  }

  // Every piece away from home in a heap, drawn as a restored session is.
  void Aparta() {
    for (int k = 1; k <= G.Ajustes.NroPiezas; ++k) {
      G.Tablero.Pieza[k].X = 900 + 5 * k;
      G.Tablero.Pieza[k].Y = 600;
    }
    Redibuja();
  }

  // Picks piece `numero` up by the middle of its cell and carries it until its cell is at (x, y).
  void Levanta(int numero, Long x, Long y) {
    PiezaPrioritaria(Profundidad(numero));
    const DatosPieza& p = G.Tablero.Pieza[numero];
    const Long px = p.X + G.Tablero.AnchoPieza / 2, py = p.Y + G.Tablero.AltoPieza / 2;
    const Long dx = x - p.X, dy = y - p.Y;
    LevantaPieza(*v, px, py);
    MuevePieza(*v, static_cast<Single>(px + dx), static_cast<Single>(py + dy));
  }

  int LineasHistorico() const {
    int n = 0;
    for (char c : carpeta.read("VOLDRIX.HIS")) n += c == '\n';
    return n;
  }

  TempFolder carpeta;
  std::optional<int> fin;
  int preguntas = 0;
};

// The handler only wakes the loop: nothing is written until events run, then the game is saved.
TEST_F(Salida, SignalsSaveInTheEventLoopAndEnd) {
  for (int senal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(senal);
    carpeta.write("VOLDRIX.INI", "anterior");
    fin.reset();
    ASSERT_EQ(std::raise(senal), 0);
    EXPECT_FALSE(fin.has_value());
    EXPECT_EQ(carpeta.read("VOLDRIX.INI"), "anterior");
    ASSERT_TRUE(EsperaFin());
    EXPECT_EQ(*fin, 0);
    EXPECT_EQ(preguntas, 0);
    const std::string ini = carpeta.read("VOLDRIX.INI");
    const DatosPieza& p = G.Tablero.Pieza[1];
    EXPECT_NE(ini.find(std::to_string(p.X) + "," + std::to_string(p.Y) + "," + std::to_string(p.XOrigen)),
              std::string::npos);
  }
}

TEST_F(Salida, SignalBeforeTheSessionIsRestoredKeepsTheFile) {
  SesionEnCurso = false;
  ASSERT_EQ(std::raise(SIGTERM), 0);
  ASSERT_TRUE(EsperaFin());
  EXPECT_EQ(carpeta.read("VOLDRIX.INI"), "anterior");
}

// A signal while the settings dialog is open saves the settings the game was playing with, not the
// dialog's unaccepted grid over the old cut (that session would read back as damaged pieces).
TEST_F(Salida, SignalDuringTheSettingsDialogSavesTheSettingsInPlay) {
  const Integer lado = G.Ajustes.PiezasLado, piezas = G.Ajustes.NroPiezas;
  AlMostrarAbrirFic = [&](AbrirFic& d) {
    G.Ajustes.PiezasLado = static_cast<Integer>(lado + 4);  // what choosing another grid writes
    G.Ajustes.ColorFondo = static_cast<Integer>((G.Ajustes.ColorFondo + 1) % 6);
    ASSERT_EQ(std::raise(SIGTERM), 0);
    EXPECT_TRUE(EsperaFin());
    d.closeForm();
  };
  const Integer fondo = G.Ajustes.ColorFondo;
  MuestraAbrirFic(*v);
  AlMostrarAbrirFic = nullptr;
  ASSERT_TRUE(fin.has_value());
  EXPECT_EQ(G.Ajustes.PiezasLado, lado);
  EXPECT_EQ(G.Ajustes.ColorFondo, fondo);
  const std::string ini = carpeta.read("VOLDRIX.INI");
  EXPECT_NE(ini.find("," + std::to_string(piezas) + "," + std::to_string(lado) + ","), std::string::npos)
      << ini;
}

// The window system's close request is the exit command: declined, the window stays.
TEST_F(Salida, CloseRequestAsksAndADeclineKeepsTheGame) {
  ASSERT_TRUE(vxtest::ShowExposed(*v));
  Contesta(false);
  v->windowHandle()->close();
  QCoreApplication::processEvents();
  EXPECT_EQ(preguntas, 1);
  EXPECT_TRUE(v->isVisible());
  vxtest::Key(*v, Qt::Key_F4, Qt::AltModifier);
  EXPECT_EQ(preguntas, 2);
  EXPECT_TRUE(v->isVisible());
  EXPECT_EQ(carpeta.read("VOLDRIX.INI"), "anterior");
  EXPECT_FALSE(G.Tablero.BotonPulsado[kComandoSalir]);
}

TEST_F(Salida, AltF4AcceptedSavesAndEndsTheLoop) {
  ASSERT_TRUE(vxtest::ShowExposed(*v));
  Contesta(true);
  QTimer seguro;
  seguro.setSingleShot(true);
  QObject::connect(&seguro, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  seguro.start(10000);
  QTimer::singleShot(0, v.get(), [this] { vxtest::Key(*v->Pic_Trabajo, Qt::Key_F4, Qt::AltModifier); });
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_EQ(preguntas, 1);
  EXPECT_NE(carpeta.read("VOLDRIX.INI"), "anterior");
  EXPECT_FALSE(v->isVisible());
}

// A close request in the middle of a drag: the button comes up over the question, so answering it
// first drops the piece where it is, as a release there would (here: pulled home); after "no" the
// pointer moves alone.
TEST_F(Salida, AnsweringACloseRequestDuringADragDropsThePieceFirst) {
  ASSERT_TRUE(vxtest::ShowExposed(*v));
  const DatosPieza& p = G.Tablero.Pieza[1];
  const Long cx = p.XOrigen + G.Tablero.AnchoPieza / 2, cy = p.YOrigen + G.Tablero.AltoPieza / 2;
  for (bool acepta : {false, true}) {
    SCOPED_TRACE(acepta ? "yes" : "no");
    Aparta();
    Levanta(1, p.XOrigen + 10, p.YOrigen - 10);
    ASSERT_TRUE(G.Arrastre.Arrastrando);
    Contesta(acepta);
    v->windowHandle()->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(G.Arrastre.Arrastrando);
    EXPECT_EQ(p.X, p.XOrigen);
    EXPECT_EQ(p.Y, p.YOrigen);
    EXPECT_EQ(G.Tablero.PiezasColocadas, 1);
    EXPECT_EQ(v->Pic_Imagen.pixel(cx, cy), v->Pic_Bitmap.pixel(cx, cy)) << "the piece is not set down";
    if (!acepta) {
      Pic_Trabajo_MouseMove(*v, 0, 0, static_cast<Single>(cx + 300), static_cast<Single>(cy + 200));
      EXPECT_EQ(p.X, p.XOrigen);
      EXPECT_TRUE(v->isVisible());
      EXPECT_EQ(carpeta.read("VOLDRIX.INI"), "anterior");
    } else {
      const std::string casa = std::to_string(p.XOrigen) + "," + std::to_string(p.YOrigen);
      EXPECT_NE(carpeta.read("VOLDRIX.INI").find("\r\n" + casa + "," + casa + ","), std::string::npos);
      EXPECT_FALSE(v->isVisible());
    }
  }
  EXPECT_EQ(preguntas, 2);
}

// The program ends while "Ha conseguido resolver el puzzle" is open (a close request waits for the
// message): the completed game is recorded once, by the ending, and the session saved no longer
// counts it, so a restart records nothing.
TEST_F(Salida, AnEndingDuringTheCompletionMessageRecordsTheGameOnce) {
  auto senal = [this](int s) {
    return [this, s] {
      ASSERT_EQ(std::raise(s), 0);
      ASSERT_TRUE(EsperaFin());
    };
  };
  const struct {
    const char* nombre;
    std::function<void()> termina;
  } finales[] = {
      {"SIGTERM", senal(SIGTERM)},
      {"SIGHUP", senal(SIGHUP)},
      {"end of the desktop session", [] { FinDeSesion(); }},
  };
  for (const auto& final : finales) {
    SCOPED_TRACE(final.nombre);
    carpeta.write("VOLDRIX.HIS", "");
    carpeta.write("VOLDRIX.INI", "anterior");
    G.Historia.NroHistoricos = 0;
    fin.reset();
    TodasEnCasa();
    const int ultima = G.Tablero.Orden[1];
    G.Tablero.Pieza[ultima].X = 1000;
    G.Tablero.Pieza[ultima].Y = 700;
    Redibuja();
    G.Tablero.PartidaValida = kTrue;
    int lineasAlTerminar = -1;
    AlMostrarMensaje = [&](const std::string& titulo, const std::string&, Form& f) {
      EXPECT_EQ(titulo, "VOLDERIX");
      final.termina();
      lineasAlTerminar = LineasHistorico();
      f.closeForm();
    };
    Levanta(ultima, G.Tablero.Pieza[ultima].XOrigen, G.Tablero.Pieza[ultima].YOrigen);
    Pic_Trabajo_MouseUp(*v, kLeftButton, 0, G.Arrastre.RatonX, G.Arrastre.RatonY);
    EXPECT_EQ(lineasAlTerminar, 1);
    EXPECT_EQ(LineasHistorico(), 1);
    EXPECT_EQ(G.Historia.NroHistoricos, 1);
    EXPECT_EQ(G.Tablero.PartidaValida, kFalse);
    // Line 13: the picture's name, 16 pieces of 4 a side, the picture shown whole, Irregulares, and
    // a game that no longer counts.
    EXPECT_NE(carpeta.read("VOLDRIX.INI").find(",16,4,-1,1,0,"), std::string::npos);
  }
}

// The end of the desktop session saves the game; the session's quit then closes without a question.
TEST_F(Salida, SessionEndSavesAndClosesWithoutAsking) {
  ASSERT_TRUE(vxtest::ShowExposed(*v));
  Contesta(false);
  FinDeSesion();
  EXPECT_NE(carpeta.read("VOLDRIX.INI"), "anterior");
  EXPECT_TRUE(v->close());
  EXPECT_EQ(preguntas, 0);
  EXPECT_FALSE(v->isVisible());
}

}  // namespace
