// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The eleven commands as PulsaBoton runs them: the modes the preamble ends, the refusals while the
// finished picture is shown, the commands done in full here, and the exit with the session file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "buttons/Atajos.h"
#include "buttons/Botones.h"
#include "buttons/Comandos.h"
#include "buttons/Salida.h"
#include "core/Constantes.h"
#include "core/NumerosComando.h"
#include "core/Redondeo.h"
#include "dialogs/FormMensajes.h"
#include "dialogs/Mensajes.h"
#include "platform/controls/HelpDocument.h"
#include "platform/controls/HelpViewer.h"
#include "platform/services/Files.h"
#include "play/Arrastre.h"
#include "play/Colocacion.h"
#include "play/Crono.h"
#include "settings/AbrirFic.h"
#include "support/PuzzBas.h"
#include "tests/controls/Input.h"
#include "tests/pieces/Puzzle.h"
#include "tests/services/TempFolder.h"

using namespace vx;

namespace {

constexpr Color kVerde = 0x00FF00;
constexpr Color kRojo = 0x0000FF;
constexpr Color kMarino = 0x800000;

bool DibujadoPulsado(const PictureBox& b) {
  for (int y = 0; y < b.canvas().height(); ++y)
    for (int x = 0; x < b.canvas().width(); ++x)
      if (b.canvas().pixel(x, y) == kMarino) return false;
  return true;
}

class Comandos : public Puzzle {
 protected:
  void SetUp() override {
    Puzzle::SetUp();
    G.Ajustes.BotonSiempre.fill(true);
    G.Entorno.DirTrabajo = carpeta.path();
    RespuestaMensaje = false;
  }
  void TearDown() override {
    AlMostrarMensaje = nullptr;
    SetSleepForTesting({});
    Puzzle::TearDown();
  }

  // A cut and shuffled game with its bar, as after start-up.
  void Juego(int n, int tipo) {
    Corta(1024, 768, n, tipo);
    DibujaBotonesSiempre(*v);
  }

  // Answers the exit question with the dialog's own buttons.
  void Contesta(bool acepta) {
    AlMostrarMensaje = [this, acepta](const std::string& titulo, const std::string& texto, Form& f) {
      ++preguntas;
      EXPECT_EQ(titulo, "SALIR DE VOLDERIX");
      EXPECT_EQ(texto, "¿Desea abandonar el programa?");
      auto& m = dynamic_cast<Mensajes&>(f);
      vxtest::Click(m, (acepta ? m.Pic_Si : m.Pic_No)->geometry().center());
      if (m.isVisible()) m.closeForm();
    };
  }

  TempFolder carpeta;
  int preguntas = 0;
};

TEST_F(Comandos, RefusedWhileTheFinishedPictureIsShown) {
  Juego(4, 1);
  RestauraBitmap(*v);
  const EstadoJuego antes = G;
  const Canvas pantalla = v->Pic_Trabajo->canvas();
  for (Integer c = kComandoOcultas; c <= kComandoResolver; ++c) {
    SCOPED_TRACE(c);
    PulsaBoton(*v, c);
    EXPECT_EQ(G.Tablero.Orden, antes.Tablero.Orden);
    EXPECT_EQ(G.Tablero.BotonPulsado, antes.Tablero.BotonPulsado);
    EXPECT_FALSE(G.Tablero.MostrarColocadas || G.Tablero.ModoOrdenar || G.Tablero.ModoResolver);
    EXPECT_TRUE(Iguales(v->Pic_Trabajo->canvas(), pantalla));
    EXPECT_FALSE(DibujadoPulsado(*v->Pic_BotonSiempre[c]));
  }
  for (int k = 1; k <= G.Ajustes.NroPiezas; ++k) EXPECT_EQ(G.Tablero.Pieza[k].X, antes.Tablero.Pieza[k].X);
  EXPECT_EQ(ScreenPointer(), kPointerDefault);
}

// The modes of the other commands end before a command runs; the command's own mode does not.
TEST_F(Comandos, PreambleEndsTheOtherModes) {
  Juego(4, 0);
  for (Integer c : {Integer{4}, Integer{8}, Integer{0}, Integer{12}}) {
    SCOPED_TRACE(c);
    G.Tablero.ModoResolver = G.Tablero.ModoOrdenar = true;
    G.Tablero.BotonPulsado[kComandoOrdenar] = G.Tablero.BotonPulsado[kComandoResolver] = true;
    DibuBot(*v, kComandoOrdenar, *v->Pic_BotonSiempre[kComandoOrdenar]);
    DibuBot(*v, kComandoResolver, *v->Pic_BotonSiempre[kComandoResolver]);
    PulsaBoton(*v, c);
    EXPECT_FALSE(G.Tablero.ModoResolver);
    EXPECT_FALSE(G.Tablero.ModoOrdenar);
    EXPECT_FALSE(G.Tablero.BotonPulsado[kComandoOrdenar] || G.Tablero.BotonPulsado[kComandoResolver]);
    EXPECT_FALSE(DibujadoPulsado(*v->Pic_BotonSiempre[kComandoOrdenar]));
    EXPECT_FALSE(DibujadoPulsado(*v->Pic_BotonSiempre[kComandoResolver]));
  }
}

TEST_F(Comandos, ShuffleScattersAndRecounts) {
  Juego(4, 1);
  TodasEnCasa();
  ActualizaBSInfo(*v);
  ASSERT_EQ(G.Tablero.PiezasColocadas, 16);
  const std::vector<Integer> orden = G.Tablero.Orden;
  PulsaBoton(*v, kComandoBarajar);
  EXPECT_NE(G.Tablero.Orden, orden);
  EXPECT_LT(G.Tablero.PiezasColocadas, 16);
  EXPECT_FALSE(G.Tablero.BotonPulsado[kComandoBarajar]);
  EXPECT_EQ(ScreenPointer(), kPointerDefault);
}

// The pieces away from home come above the pieces at home, each group in its former order.
TEST_F(Comandos, ShowHiddenPiecesLiftsTheMisplacedOnes) {
  Juego(4, 1);
  TodasEnCasa();
  std::vector<Integer> fuera;
  for (int k : {3, 7, 8, 12}) {
    G.Tablero.Pieza[k].X = G.Tablero.AnchoPuzzle + 20 + k;
    G.Tablero.Pieza[k].Y = 10 * k;
  }
  Redibuja();
  std::vector<Integer> esperado, enCasa;
  for (int i = 1; i <= G.Ajustes.NroPiezas; ++i) {
    const DatosPieza& p = G.Tablero.Pieza[G.Tablero.Orden[i]];
    (p.X == p.XOrigen && p.Y == p.YOrigen ? enCasa : esperado).push_back(G.Tablero.Orden[i]);
  }
  esperado.insert(esperado.end(), enCasa.begin(), enCasa.end());
  esperado.insert(esperado.begin(), 0);
  PulsaBoton(*v, kComandoOcultas);
  EXPECT_EQ(G.Tablero.Orden, esperado);
  EXPECT_TRUE(Iguales(v->Pic_Trabajo->canvas(), v->Pic_Imagen));
  EXPECT_FALSE(G.Tablero.BotonPulsado[kComandoOcultas]);

  // Every piece at home: nothing changes order.
  TodasEnCasa();
  Redibuja();
  const std::vector<Integer> orden = G.Tablero.Orden;
  PulsaBoton(*v, kComandoOcultas);
  EXPECT_EQ(G.Tablero.Orden, orden);
}

// The tutor inverts the top piece's place and its home four times visibly and leaves no trace.
TEST_F(Comandos, TutorFlashesPlaceAndHome) {
  Juego(4, 0);
  G.Ajustes.Velocidad = 99;
  const Integer top = G.Tablero.Orden[1];
  G.Tablero.Pieza[top].X = G.Tablero.AnchoPuzzle + 40;
  G.Tablero.Pieza[top].Y = 40;
  Redibuja();
  const DatosPieza p = G.Tablero.Pieza[top];
  const int ax = p.X + G.Tablero.AnchoPieza / 2, ay = p.Y + G.Tablero.AltoPieza / 2;
  const int bx = p.XOrigen + G.Tablero.AnchoPieza / 2, by = p.YOrigen + G.Tablero.AltoPieza / 2;
  const Canvas& t = v->Pic_Trabajo->canvas();
  const Color a0 = t.pixel(ax, ay), b0 = t.pixel(bx, by);
  std::vector<std::pair<bool, bool>> vistos;
  SetSleepForTesting([&](double s) {
    const std::pair<bool, bool> ahora{t.pixel(ax, ay) != a0, t.pixel(bx, by) != b0};
    if (vistos.empty() || vistos.back() != ahora) vistos.push_back(ahora);
    std::this_thread::sleep_for(std::chrono::duration<double>(s));
  });
  const Canvas antes = t;
  PulsaBoton(*v, kComandoTutor);
  const std::vector<std::pair<bool, bool>> alterna = {{true, true},   {false, false}, {true, true},
                                                      {false, false}, {true, true},   {false, false},
                                                      {true, true},   {false, false}};
  EXPECT_EQ(vistos, alterna);
  EXPECT_TRUE(Iguales(t, antes));
  EXPECT_EQ(t.drawMode, DrawMode::Copy);
  EXPECT_FALSE(G.Tablero.BotonPulsado[kComandoTutor]);

  // The top piece at home: no flash at all.
  TodasEnCasa();
  Redibuja();
  vistos.clear();
  const Canvas quieto = t;
  PulsaBoton(*v, kComandoTutor);
  EXPECT_TRUE(vistos.empty());
  EXPECT_TRUE(Iguales(t, quieto));
}

// The model is centred on the view as it is scrolled, its bottom on the horizontal scroll bar.
TEST_F(Comandos, ModelShownAtTheViewAndHidden) {
  Juego(8, 1);
  G.Ajustes.MostrarModelo = false;
  v->Pic_Muestra->hide();
  v->BarraHor->setValue(100);
  v->BarraVer->setValue(60);
  PulsaBoton(*v, kComandoModelo);
  const PictureBox& m = *v->Pic_Muestra;
  EXPECT_TRUE(G.Ajustes.MostrarModelo);
  EXPECT_FALSE(m.isHidden());
  EXPECT_EQ(m.left(), Redondea((1024 - m.width()) / 2.0) + 100);
  EXPECT_EQ(m.top(), v->BarraHor->top() - m.height() + 60);
  EXPECT_FALSE(G.Tablero.BotonPulsado[kComandoModelo]);
  PulsaBoton(*v, kComandoModelo);
  EXPECT_FALSE(G.Ajustes.MostrarModelo);
  EXPECT_TRUE(m.isHidden());
  EXPECT_EQ(ScreenPointer(), kPointerDefault);
}

// Green at home, red elsewhere: whole rectangles for Rectángulos, only inside the outline otherwise.
TEST_F(Comandos, ShowPlacedPaintsPiecesByPlace) {
  for (int tipo : {0, 1, 3}) {
    SCOPED_TRACE(tipo);
    Juego(8, tipo);
    TodasEnCasa();
    const Integer suelta = G.Tablero.Orden[1];
    G.Tablero.Pieza[suelta].X = G.Tablero.AnchoPuzzle + 40;
    G.Tablero.Pieza[suelta].Y = 60;
    Redibuja();
    const Canvas normal = v->Pic_Imagen;
    const Color fondo = Fondo();

    PulsaBoton(*v, kComandoColocadas);
    EXPECT_TRUE(G.Tablero.MostrarColocadas);
    EXPECT_FALSE(G.Tablero.BotonPulsado[kComandoColocadas]);
    const DatosPieza& p = G.Tablero.Pieza[suelta];
    const Canvas& img = v->Pic_Imagen;
    int rojos = 0, fondos = 0;
    for (int y = p.Y - G.Tablero.MargenY; y < p.Y - G.Tablero.MargenY + G.Tablero.AltoPiezaTotal; ++y)
      for (int x = p.X - G.Tablero.MargenX; x < p.X - G.Tablero.MargenX + G.Tablero.AnchoPiezaTotal; ++x) {
        const Color c = img.pixel(x, y);
        ASSERT_TRUE(c == kRojo || c == fondo) << x << "," << y;
        rojos += c == kRojo;
        fondos += c == fondo;
      }
    if (tipo == 0)
      EXPECT_EQ(fondos, 0);
    else
      EXPECT_GT(fondos, 0);
    EXPECT_GT(rojos, G.Tablero.AnchoPieza * G.Tablero.AltoPieza / 10);
    // The puzzle area, where every other piece lies at home, is green but for the loose piece's gap.
    int verdes = 0;
    for (int y = 0; y < G.Tablero.AltoPuzzle; ++y)
      for (int x = 0; x < G.Tablero.AnchoPuzzle; ++x) {
        const Color c = img.pixel(x, y);
        ASSERT_TRUE(c == kVerde || c == fondo) << x << "," << y;
        verdes += c == kVerde;
      }
    EXPECT_GE(verdes,
              G.Tablero.AnchoPuzzle * G.Tablero.AltoPuzzle * (G.Ajustes.NroPiezas - 2) / G.Ajustes.NroPiezas);
    EXPECT_TRUE(Iguales(v->Pic_Trabajo->canvas(), img));

    // Any other command first brings the pictures back.
    PulsaBoton(*v, kComandoTutor);
    EXPECT_FALSE(G.Tablero.MostrarColocadas);
    EXPECT_TRUE(Iguales(v->Pic_Imagen, normal));
  }
}

TEST_F(Comandos, HelpOpensWithoutWaiting) {
  Juego(3, 0);
  ParaCrono(*v);
  PulsaBoton(*v, kComandoAyuda);
  EXPECT_TRUE(G.Crono.CronoEnMarcha);
  QWidget* ayuda = HelpViewerWindow();
  ASSERT_NE(ayuda, nullptr);
  EXPECT_TRUE(ayuda->isVisible());
  EXPECT_FALSE(ayuda->isModal());
  EXPECT_FALSE(G.Tablero.BotonPulsado[kComandoAyuda]);
  ayuda->close();
}

// F1 opens the topic of the part under the focus, without a command: nothing pressed, nothing stopped.
TEST_F(Comandos, F1ShowsTheTopicOfTheFocusedPart) {
  Juego(3, 0);
  ArrancaCrono(*v);
  SetFoldersForTesting(VX_APP_DIR, "");  // the help file of the built program folder
  const std::pair<QWidget*, const char*> partes[] = {
      {v->Pic_Trabajo, "## La ventana del juego y la zona de trabajo\n"},
      {v->Pic_BotonSiempre[kComandoBarajar], "## Las barras de botones\n"},
      {v->Pic_BSInfo, "## La tira de información\n"},
      {v->Pic_Cronome, "## El cronómetro\n"},
  };
  for (const auto& [parte, titulo] : partes) {
    SCOPED_TRACE(titulo);
    vxtest::Key(*parte, Qt::Key_F1);
    EXPECT_EQ(HelpViewerPage().rfind(titulo, 0), 0u) << HelpViewerPage().substr(0, 60);
    EXPECT_TRUE(G.Crono.CronoEnMarcha);
    EXPECT_FALSE(G.Tablero.BotonPulsado[kComandoAyuda]);
  }
  HelpViewerWindow()->close();
  SetFoldersForTesting("", "");
}

// The dialog (here its callers' stand-in) decides; after it the puzzle is cut again when it asked,
// the bar is laid out for the placement chosen and the chronometer runs again.
TEST_F(Comandos, SettingsCutTheGameAgainWhenAsked) {
  Juego(4, 0);
  int abierto = 0;
  bool crono = true, pulsado = false;
  struct Eleccion {
    Integer lado;
    bool rehacer;
  } eleccion{5, true};
  SustitutoAbrirFic = [&](Volderix&) {
    ++abierto;
    crono = G.Crono.CronoEnMarcha;
    pulsado = G.Tablero.BotonPulsado[kComandoPersonalizar];
    G.Ajustes.PiezasLado = eleccion.lado;
    G.Tablero.RehacerPuzzle = eleccion.rehacer;
    G.Ajustes.BotonSiempre.fill(false);
    G.Ajustes.BotonSiempre[11] = true;
  };
  ArrancaCrono(*v);
  PulsaBoton(*v, kComandoPersonalizar);
  EXPECT_EQ(abierto, 1);
  EXPECT_FALSE(crono);  // stopped while the dialog is open
  EXPECT_TRUE(pulsado);
  EXPECT_EQ(G.Ajustes.NroPiezas, 25);
  EXPECT_TRUE(G.Crono.CronoEnMarcha);
  EXPECT_EQ(v->Pic_BotonesSiempre->height(), 58 + 6 + 23);  // one button left in the bar
  eleccion = {6, false};
  PulsaBoton(*v, kComandoPersonalizar);
  EXPECT_EQ(G.Ajustes.NroPiezas, 25);
  EXPECT_FALSE(G.Tablero.BotonPulsado[kComandoPersonalizar]);
  EXPECT_EQ(ScreenPointer(), kPointerDefault);
  SustitutoAbrirFic = nullptr;
}

TEST_F(Comandos, ExitDeclinedChangesNothingOnDisk) {
  Juego(4, 1);
  carpeta.write("VOLDRIX.INI", "anterior");
  Contesta(false);
  ParaCrono(*v);
  PulsaBoton(*v, kComandoSalir);
  EXPECT_EQ(preguntas, 1);
  EXPECT_TRUE(G.Crono.CronoEnMarcha);  // runs again, though it was stopped before the question
  EXPECT_EQ(carpeta.read("VOLDRIX.INI"), "anterior");
  EXPECT_FALSE(G.Tablero.BotonPulsado[kComandoSalir]);
}

// Accepted, the session file holds every piece where it lies and the program's loop ends with 0.
TEST_F(Comandos, ExitAcceptedSavesAndEndsTheLoop) {
  Juego(4, 1);
  PreparaSalida(*v);
  carpeta.write("VOLDRIX.INI", "anterior");
  Contesta(true);
  QTimer seguro;
  seguro.setSingleShot(true);
  QObject::connect(&seguro, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  seguro.start(10000);
  QTimer::singleShot(0, v.get(), [this] { PulsaBoton(*v, kComandoSalir); });
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_EQ(preguntas, 1);
  const std::string ini = carpeta.read("VOLDRIX.INI");
  for (int k = 1; k <= G.Ajustes.NroPiezas; ++k) {
    const DatosPieza& p = G.Tablero.Pieza[k];
    const std::string linea = std::to_string(p.X) + "," + std::to_string(p.Y) + "," +
                              std::to_string(p.XOrigen) + "," + std::to_string(p.YOrigen) + "," +
                              std::to_string(G.Tablero.Orden[k]) + "\r\n";
    EXPECT_NE(ini.find(linea), std::string::npos) << linea;
  }
  EXPECT_TRUE(v->isHidden());
}

// The commands by keys, pressed on the game window as Qt delivers them: Ctrl and the command's
// letter, and nothing else, runs it as its button does.
TEST_F(Comandos, CtrlAndTheLetterRunTheCommand) {
  Juego(4, 0);
  std::set<std::string> teclas;
  for (int c = 1; c <= kNroComandos; ++c) teclas.insert(TextoAtajo(c));
  EXPECT_EQ(teclas.size(), 11u) << "one key a command";
  G.Ajustes.MostrarModelo = false;
  for (Qt::KeyboardModifiers otras :
       {Qt::KeyboardModifiers(Qt::NoModifier), Qt::ControlModifier | Qt::ShiftModifier,
        Qt::ControlModifier | Qt::AltModifier, Qt::KeyboardModifiers(Qt::AltModifier)})
    vxtest::Key(*v, Qt::Key_M, otras);
  EXPECT_FALSE(G.Ajustes.MostrarModelo);
  vxtest::Key(*v, Qt::Key_M, Qt::ControlModifier);
  EXPECT_TRUE(G.Ajustes.MostrarModelo);
  EXPECT_FALSE(v->Pic_Muestra->isHidden());
  Contesta(false);
  vxtest::Key(*v, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(preguntas, 1);
}

// Tab and Shift+Tab reach the board; a command key drops a piece the keys hold, and waits while the
// pointer drags one.
TEST_F(Comandos, TheWindowsKeysReachTheBoardAndACommandTakesItOver) {
  Juego(4, 0);
  // The top piece in the middle of the view, where a step of the keys is not held back by an edge.
  G.Tablero.Pieza[G.Tablero.Orden[1]].X = 600;
  G.Tablero.Pieza[G.Tablero.Orden[1]].Y = 300;
  Redibuja();
  vxtest::Key(*v, Qt::Key_Tab);
  const Integer primera = G.Arrastre.PiezaFoco;
  EXPECT_EQ(primera, G.Tablero.Orden[1]) << "the top piece, none being home after a shuffle";
  vxtest::Key(*v, Qt::Key_Tab);
  EXPECT_EQ(G.Arrastre.PiezaFoco, G.Tablero.Orden[2]);
  vxtest::Key(*v, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(G.Arrastre.PiezaFoco, primera);
  vxtest::Key(*v, Qt::Key_Space, Qt::NoModifier, " ");
  ASSERT_TRUE(G.Arrastre.Arrastrando);
  const Long y = G.Tablero.Pieza[primera].Y;
  vxtest::Key(*v, Qt::Key_Down);
  EXPECT_EQ(G.Tablero.Pieza[primera].Y, y + 8);
  G.Ajustes.MostrarModelo = false;
  vxtest::Key(*v, Qt::Key_M, Qt::ControlModifier);
  EXPECT_FALSE(G.Arrastre.Arrastrando) << "dropped before the command";
  EXPECT_EQ(G.Tablero.Pieza[primera].Y, y + 8);
  EXPECT_TRUE(G.Ajustes.MostrarModelo);

  const DatosPieza& arriba = G.Tablero.Pieza[G.Tablero.Orden[1]];
  LevantaPieza(*v, arriba.X, arriba.Y);  // the pointer's lift
  vxtest::Key(*v, Qt::Key_M, Qt::ControlModifier);
  EXPECT_TRUE(G.Ajustes.MostrarModelo) << "no command while the pointer drags";
  EXPECT_TRUE(G.Arrastre.Arrastrando);
  SueltaPieza(*v);
}

// The help's page of keys names every command's key as the tool tips do.
TEST(AtajosAyuda, TheHelpsPageOfKeysNamesEachCommandsKey) {
  const HelpDocument ayuda = ReadHelpFile(VX_APP_DIR "/VOLDRIX.HLP");
  ASSERT_EQ(ayuda.error, "");
  const auto tema = ayuda.topics.find(1130);
  ASSERT_NE(tema, ayuda.topics.end());
  LlenaTablasConstantes();
  for (int c = 1; c <= kNroComandos; ++c) {
    const std::string& texto = G.Tablas.TextoBoton[c];
    const std::string nombre = texto.substr(0, texto.find_last_not_of(' ') + 1);
    EXPECT_NE(tema->second.text.find("| " + TextoAtajo(c) + " | [" + nombre + "]"), std::string::npos)
        << nombre;
  }
}

}  // namespace
