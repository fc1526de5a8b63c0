// Leaving the game: the window's close request and Alt+F4 ask the exit question; the termination
// signals save the game in the event loop and end without asking; nothing is saved before start-up
// has restored the session.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <csignal>
#include <optional>

#include "buttons/Botones.h"
#include "buttons/Salida.h"
#include "dialogs/FormMensajes.h"
#include "dialogs/Mensajes.h"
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
    G.BotonSiempre.fill(true);
    G.DirTrabajo = carpeta.path();
    Corta(1024, 768, 4, 1);
    DibujaBotonesSiempre(*v);
    PreparaSalidaSegura(*v);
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
    const DatosPieza& p = G.Pieza[1];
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
  const Integer lado = G.PiezasLado, piezas = G.NroPiezas;
  AlMostrarAbrirFic = [&](AbrirFic& d) {
    G.PiezasLado = static_cast<Integer>(lado + 4);  // what choosing another grid writes
    G.ColorFondo = static_cast<Integer>((G.ColorFondo + 1) % 6);
    ASSERT_EQ(std::raise(SIGTERM), 0);
    EXPECT_TRUE(EsperaFin());
    d.closeForm();
  };
  const Integer fondo = G.ColorFondo;
  MuestraAbrirFic(*v);
  AlMostrarAbrirFic = nullptr;
  ASSERT_TRUE(fin.has_value());
  EXPECT_EQ(G.PiezasLado, lado);
  EXPECT_EQ(G.ColorFondo, fondo);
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
  EXPECT_FALSE(G.BotonPulsado[11]);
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
