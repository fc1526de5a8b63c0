// The eleven commands as PulsaBoton runs them: the modes the preamble ends, the refusals while the
// finished picture is shown, the commands done in full here, and the exit with the session file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "buttons/Botones.h"
#include "buttons/Comandos.h"
#include "buttons/Salida.h"
#include "core/NumerosComando.h"
#include "core/Redondeo.h"
#include "dialogs/FormMensajes.h"
#include "dialogs/Mensajes.h"
#include "platform/controls/HelpViewer.h"
#include "platform/services/Files.h"
#include "play/Barajar.h"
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
    G.BotonSiempre.fill(true);
    G.DirTrabajo = carpeta.path();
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

  // Redraws every piece where it is now, as the restore of a session does.
  void Redibuja() {
    G.RecuperandoSesion = true;
    Barajar(*v);
    G.RecuperandoSesion = false;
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
    EXPECT_EQ(G.Orden, antes.Orden);
    EXPECT_EQ(G.BotonPulsado, antes.BotonPulsado);
    EXPECT_FALSE(G.MostrarColocadas || G.ModoOrdenar || G.ModoResolver);
    EXPECT_TRUE(Iguales(v->Pic_Trabajo->canvas(), pantalla));
    EXPECT_FALSE(DibujadoPulsado(*v->Pic_BotonSiempre[c]));
  }
  for (int k = 1; k <= G.NroPiezas; ++k) EXPECT_EQ(G.Pieza[k].X, antes.Pieza[k].X);
  EXPECT_EQ(ScreenPointer(), kPointerDefault);
}

// The modes of the other commands end before a command runs; the command's own mode does not.
TEST_F(Comandos, PreambleEndsTheOtherModes) {
  Juego(4, 0);
  for (Integer c : {Integer{4}, Integer{8}, Integer{0}, Integer{12}}) {
    SCOPED_TRACE(c);
    G.ModoResolver = G.ModoOrdenar = true;
    G.BotonPulsado[kComandoOrdenar] = G.BotonPulsado[kComandoResolver] = true;
    DibuBot(*v, kComandoOrdenar, *v->Pic_BotonSiempre[kComandoOrdenar]);
    DibuBot(*v, kComandoResolver, *v->Pic_BotonSiempre[kComandoResolver]);
    PulsaBoton(*v, c);
    EXPECT_FALSE(G.ModoResolver);
    EXPECT_FALSE(G.ModoOrdenar);
    EXPECT_FALSE(G.BotonPulsado[kComandoOrdenar] || G.BotonPulsado[kComandoResolver]);
    EXPECT_FALSE(DibujadoPulsado(*v->Pic_BotonSiempre[kComandoOrdenar]));
    EXPECT_FALSE(DibujadoPulsado(*v->Pic_BotonSiempre[kComandoResolver]));
  }
}

TEST_F(Comandos, ShuffleScattersAndRecounts) {
  Juego(4, 1);
  TodasEnCasa();
  ActualizaBSInfo(*v);
  ASSERT_EQ(G.PiezasColocadas, 16);
  const std::vector<Integer> orden = G.Orden;
  PulsaBoton(*v, kComandoBarajar);
  EXPECT_NE(G.Orden, orden);
  EXPECT_LT(G.PiezasColocadas, 16);
  EXPECT_FALSE(G.BotonPulsado[kComandoBarajar]);
  EXPECT_EQ(ScreenPointer(), kPointerDefault);
}

// The pieces away from home come above the pieces at home, each group in its former order.
TEST_F(Comandos, ShowHiddenPiecesLiftsTheMisplacedOnes) {
  Juego(4, 1);
  TodasEnCasa();
  std::vector<Integer> fuera;
  for (int k : {3, 7, 8, 12}) {
    G.Pieza[k].X = G.AnchoPuzzle + 20 + k;
    G.Pieza[k].Y = 10 * k;
  }
  Redibuja();
  std::vector<Integer> esperado, enCasa;
  for (int i = 1; i <= G.NroPiezas; ++i) {
    const DatosPieza& p = G.Pieza[G.Orden[i]];
    (p.X == p.XOrigen && p.Y == p.YOrigen ? enCasa : esperado).push_back(G.Orden[i]);
  }
  esperado.insert(esperado.end(), enCasa.begin(), enCasa.end());
  esperado.insert(esperado.begin(), 0);
  PulsaBoton(*v, kComandoOcultas);
  EXPECT_EQ(G.Orden, esperado);
  EXPECT_TRUE(Iguales(v->Pic_Trabajo->canvas(), v->Pic_Imagen));
  EXPECT_FALSE(G.BotonPulsado[kComandoOcultas]);

  // Every piece at home: nothing changes order.
  TodasEnCasa();
  Redibuja();
  const std::vector<Integer> orden = G.Orden;
  PulsaBoton(*v, kComandoOcultas);
  EXPECT_EQ(G.Orden, orden);
}

// The tutor inverts the top piece's place and its home four times visibly and leaves no trace.
TEST_F(Comandos, TutorFlashesPlaceAndHome) {
  Juego(4, 0);
  G.Velocidad = 99;
  const Integer top = G.Orden[1];
  G.Pieza[top].X = G.AnchoPuzzle + 40;
  G.Pieza[top].Y = 40;
  Redibuja();
  const DatosPieza p = G.Pieza[top];
  const int ax = p.X + G.AnchoPieza / 2, ay = p.Y + G.AltoPieza / 2;
  const int bx = p.XOrigen + G.AnchoPieza / 2, by = p.YOrigen + G.AltoPieza / 2;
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
  EXPECT_FALSE(G.BotonPulsado[kComandoTutor]);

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
  G.MostrarModelo = false;
  v->Pic_Muestra->hide();
  v->BarraHor->setValue(100);
  v->BarraVer->setValue(60);
  PulsaBoton(*v, kComandoModelo);
  const PictureBox& m = *v->Pic_Muestra;
  EXPECT_TRUE(G.MostrarModelo);
  EXPECT_FALSE(m.isHidden());
  EXPECT_EQ(m.left(), Redondea((1024 - m.width()) / 2.0) + 100);
  EXPECT_EQ(m.top(), v->BarraHor->top() - m.height() + 60);
  EXPECT_FALSE(G.BotonPulsado[kComandoModelo]);
  PulsaBoton(*v, kComandoModelo);
  EXPECT_FALSE(G.MostrarModelo);
  EXPECT_TRUE(m.isHidden());
  EXPECT_EQ(ScreenPointer(), kPointerDefault);
}

// Green at home, red elsewhere: whole rectangles for Rectángulos, only inside the outline otherwise.
TEST_F(Comandos, ShowPlacedPaintsPiecesByPlace) {
  for (int tipo : {0, 1, 3}) {
    SCOPED_TRACE(tipo);
    Juego(8, tipo);
    TodasEnCasa();
    const Integer suelta = G.Orden[1];
    G.Pieza[suelta].X = G.AnchoPuzzle + 40;
    G.Pieza[suelta].Y = 60;
    Redibuja();
    const Canvas normal = v->Pic_Imagen;
    const Color fondo = Fondo();

    PulsaBoton(*v, kComandoColocadas);
    EXPECT_TRUE(G.MostrarColocadas);
    EXPECT_FALSE(G.BotonPulsado[kComandoColocadas]);
    const DatosPieza& p = G.Pieza[suelta];
    const Canvas& img = v->Pic_Imagen;
    int rojos = 0, fondos = 0;
    for (int y = p.Y - G.MargenY; y < p.Y - G.MargenY + G.AltoPiezaTotal; ++y)
      for (int x = p.X - G.MargenX; x < p.X - G.MargenX + G.AnchoPiezaTotal; ++x) {
        const Color c = img.pixel(x, y);
        ASSERT_TRUE(c == kRojo || c == fondo) << x << "," << y;
        rojos += c == kRojo;
        fondos += c == fondo;
      }
    if (tipo == 0)
      EXPECT_EQ(fondos, 0);
    else
      EXPECT_GT(fondos, 0);
    EXPECT_GT(rojos, G.AnchoPieza * G.AltoPieza / 10);
    // The puzzle area, where every other piece lies at home, is green but for the loose piece's gap.
    int verdes = 0;
    for (int y = 0; y < G.AltoPuzzle; ++y)
      for (int x = 0; x < G.AnchoPuzzle; ++x) {
        const Color c = img.pixel(x, y);
        ASSERT_TRUE(c == kVerde || c == fondo) << x << "," << y;
        verdes += c == kVerde;
      }
    EXPECT_GE(verdes, G.AnchoPuzzle * G.AltoPuzzle * (G.NroPiezas - 2) / G.NroPiezas);
    EXPECT_TRUE(Iguales(v->Pic_Trabajo->canvas(), img));

    // Any other command first brings the pictures back.
    PulsaBoton(*v, kComandoTutor);
    EXPECT_FALSE(G.MostrarColocadas);
    EXPECT_TRUE(Iguales(v->Pic_Imagen, normal));
  }
}

TEST_F(Comandos, HelpOpensWithoutWaiting) {
  Juego(3, 0);
  ParaCrono(*v);
  PulsaBoton(*v, kComandoAyuda);
  EXPECT_TRUE(G.CronoEnMarcha);
  QWidget* ayuda = HelpViewerWindow();
  ASSERT_NE(ayuda, nullptr);
  EXPECT_TRUE(ayuda->isVisible());
  EXPECT_FALSE(ayuda->isModal());
  EXPECT_FALSE(G.BotonPulsado[kComandoAyuda]);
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
    EXPECT_TRUE(G.CronoEnMarcha);
    EXPECT_FALSE(G.BotonPulsado[kComandoAyuda]);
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
    crono = G.CronoEnMarcha;
    pulsado = G.BotonPulsado[kComandoPersonalizar];
    G.PiezasLado = eleccion.lado;
    G.RehacerPuzzle = eleccion.rehacer;
    G.BotonSiempre.fill(false);
    G.BotonSiempre[11] = true;
  };
  ArrancaCrono(*v);
  PulsaBoton(*v, kComandoPersonalizar);
  EXPECT_EQ(abierto, 1);
  EXPECT_FALSE(crono);  // stopped while the dialog is open
  EXPECT_TRUE(pulsado);
  EXPECT_EQ(G.NroPiezas, 25);
  EXPECT_TRUE(G.CronoEnMarcha);
  EXPECT_EQ(v->Pic_BotonesSiempre->height(), 58 + 6 + 23);  // one button left in the bar
  eleccion = {6, false};
  PulsaBoton(*v, kComandoPersonalizar);
  EXPECT_EQ(G.NroPiezas, 25);
  EXPECT_FALSE(G.BotonPulsado[kComandoPersonalizar]);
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
  EXPECT_TRUE(G.CronoEnMarcha);  // runs again, though it was stopped before the question
  EXPECT_EQ(carpeta.read("VOLDRIX.INI"), "anterior");
  EXPECT_FALSE(G.BotonPulsado[kComandoSalir]);
}

// Accepted, the session file holds every piece where it lies and the program's loop ends with 0.
TEST_F(Comandos, ExitAcceptedSavesAndEndsTheLoop) {
  Juego(4, 1);
  PreparaSalidaSegura(*v);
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
  for (int k = 1; k <= G.NroPiezas; ++k) {
    const DatosPieza& p = G.Pieza[k];
    const std::string linea = std::to_string(p.X) + "," + std::to_string(p.Y) + "," +
                              std::to_string(p.XOrigen) + "," + std::to_string(p.YOrigen) + "," +
                              std::to_string(G.Orden[k]) + "\r\n";
    EXPECT_NE(ini.find(linea), std::string::npos) << linea;
  }
  EXPECT_TRUE(v->isHidden());
}

}  // namespace
