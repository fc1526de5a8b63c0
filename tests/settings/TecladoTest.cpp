// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The dialog from the keyboard alone: Tab's round of the controls, Space, the arrows in the grids
// and the spinners, Return and Escape, and the frame that shows where the keys go.
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <cmath>
#include <filesystem>

#include "core/FamiliasPieza.h"
#include "platform/controls/FocusFrame.h"
#include "tests/controls/ScreenGrab.h"
#include "tests/settings/Dialogo.h"

namespace {

class TecladoTest : public DialogoTest {
 protected:
  void SetUp() override {
    DialogoTest::SetUp();
    EnUso("BUENA.BMP", 640, 480);
    Imagen("OTRA.BMP", 800, 600, 0x30A050);
  }

  // A key pressed where the player's keys go: the focused widget, else the dialog.
  static void Tecla(AbrirFic& d, int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
                    const QString& text = {}) {
    QWidget* foco = d.focusWidget();
    vxtest::Key(foco ? *foco : static_cast<QWidget&>(d), key, mods, text);
  }
  static void Tab(AbrirFic& d, bool atras = false) {
    Tecla(d, atras ? Qt::Key_Backtab : Qt::Key_Tab, atras ? Qt::ShiftModifier : Qt::NoModifier);
  }
  // The name of the stop that has the focus: the control itself, its wrapper or its grid.
  static std::string Parada(AbrirFic& d) {
    const QWidget* p = d.focusedStop();
    return p ? p->objectName().toStdString() : "(none)";
  }
  // Tabs from wherever the focus is until `nombre` has it; false after a whole round without it.
  static bool TabHasta(AbrirFic& d, const std::string& nombre) {
    for (int i = 0; i < 40 && Parada(d) != nombre; ++i) Tab(d);
    return Parada(d) == nombre;
  }
};

const std::vector<std::string> kOrden = {"Drive1",         "Dir1",         "File1",        "Bot_Portapapeles",
                                         "Pic_Zoom",       "Pic_TiposPuz", "Pic_Colorfon", "Pic_FactorPegado",
                                         "Bot_Prueba",     "Bot_Botones",  "Bot_QueEs",    "Lis_NroPiezas",
                                         "Pic_Cronometro", "Pic_Sonido",   "Pic_Pistas",   "Pic_Velocidad",
                                         "Pic_No",         "Pic_Si"};

TEST_F(TecladoTest, TabVisitsEveryControlInReadingOrderBothWays) {
  Abre([&](AbrirFic& d) {
    d.Bot_Portapapeles->setEnabled(true);  // as with a picture on the clipboard
    d.Drive1->setFocus();
    std::vector<std::string> adelante{Parada(d)};
    for (std::size_t i = 1; i < kOrden.size(); ++i) {
      Tab(d);
      adelante.push_back(Parada(d));
    }
    EXPECT_EQ(adelante, kOrden);
    Tab(d);
    EXPECT_EQ(Parada(d), "Drive1") << "the round starts again";
    std::vector<std::string> atras;
    for (std::size_t i = 0; i < kOrden.size(); ++i) {
      Tab(d, true);
      atras.push_back(Parada(d));
    }
    EXPECT_EQ(atras, std::vector<std::string>(kOrden.rbegin(), kOrden.rend()));

    // A disabled control is passed over; a grid takes the focus on its chosen cell.
    d.Bot_Portapapeles->setEnabled(false);
    d.File1->setFocus();
    Tab(d);
    EXPECT_EQ(Parada(d), "Pic_Zoom");
    Tab(d);
    EXPECT_EQ(d.focusWidget(), d.Pic_TipPuz[G.Ajustes.TipoPieza]);
  });
}

TEST_F(TecladoTest, TheButtonPlacementHasItsOwnRoundAndReturnOrEscapeLeaveIt) {
  Abre([&](AbrirFic& d) {
    ASSERT_TRUE(TabHasta(d, "Bot_Botones"));
    Tecla(d, Qt::Key_Space, Qt::NoModifier, " ");
    ASSERT_TRUE(d.Pic_LugarBotones->isVisibleTo(&d));
    EXPECT_EQ(Parada(d), "Opt_Siempre1") << "the keys go on in the panel";
    Tab(d);
    EXPECT_EQ(Parada(d), "Opt_Derecho1");
    // Space chooses the pop-up bar for command 1; the round goes through the panel only.
    Tecla(d, Qt::Key_Space, Qt::NoModifier, " ");
    EXPECT_TRUE(d.Opt_Derecho[1]->value());
    EXPECT_FALSE(d.Opt_Siempre[1]->value());
    std::vector<std::string> vistas;
    for (int i = 0; i < 22; ++i) {
      Tab(d);
      vistas.push_back(Parada(d));
    }
    EXPECT_EQ(vistas[20], "Pic_SalirPicBotones");
    EXPECT_EQ(vistas[21], "Opt_Siempre1");
    for (const std::string& n : vistas)
      EXPECT_EQ(n.rfind("Opt_", 0) == 0 || n == "Pic_SalirPicBotones", true) << n;
    Tecla(d, Qt::Key_Escape, Qt::NoModifier, "\x1b");
    EXPECT_FALSE(d.Cerrado()) << "Escape leaves the panel, not the dialog";
    EXPECT_FALSE(d.Pic_LugarBotones->isVisibleTo(&d));
    EXPECT_TRUE(G.Ajustes.BotonDerecho[1]);
    EXPECT_EQ(Parada(d), "Bot_Botones");
  });
}

TEST_F(TecladoTest, SpaceAndTheArrowsChooseAShapeAndAColour) {
  G.Ajustes.TipoPieza = kRectangulos;
  G.Ajustes.ColorFondo = 0;
  Abre([&](AbrirFic& d) {
    ASSERT_TRUE(TabHasta(d, "Pic_TiposPuz"));
    ASSERT_EQ(d.focusWidget(), d.Pic_TipPuz[0]);
    Tecla(d, Qt::Key_Left);
    EXPECT_EQ(d.focusWidget(), d.Pic_TipPuz[0]) << "the edge of the grid";
    Tecla(d, Qt::Key_Down);
    Tecla(d, Qt::Key_Right);
    EXPECT_EQ(d.focusWidget(), d.Pic_TipPuz[4]);
    EXPECT_EQ(G.Ajustes.TipoPieza, 0) << "moving is no choice";
    Tecla(d, Qt::Key_Space, Qt::NoModifier, " ");
    EXPECT_EQ(G.Ajustes.TipoPieza, 4);
    // A shape the picture does not allow is passed over.
    d.Pic_TipPuz[5]->setEnabled(false);
    Tecla(d, Qt::Key_Up);
    Tecla(d, Qt::Key_Right);
    EXPECT_EQ(d.focusWidget(), d.Pic_TipPuz[2]);
    d.Pic_TipPuz[5]->setEnabled(true);

    Tab(d);
    ASSERT_EQ(d.focusWidget(), d.Pic_ColFon[0]);
    Tecla(d, Qt::Key_Right);
    Tecla(d, Qt::Key_Right);
    Tecla(d, Qt::Key_Right);
    Tecla(d, Qt::Key_Space, Qt::NoModifier, " ");
    EXPECT_EQ(G.Ajustes.ColorFondo, 2) << "right stays in its row";
  });
}

TEST_F(TecladoTest, TheArrowsStepTheSpinnersAndSpaceWorksTheSelectors) {
  G.Ajustes.FactorPegado = 50;
  G.Ajustes.Velocidad = 100;
  G.Ajustes.Sonido = 1;
  Abre([&](AbrirFic& d) {
    ASSERT_TRUE(TabHasta(d, "Pic_FactorPegado"));
    Tecla(d, Qt::Key_Up);
    Tecla(d, Qt::Key_Up);
    EXPECT_EQ(G.Ajustes.FactorPegado, 60);
    Tecla(d, Qt::Key_Down);
    EXPECT_EQ(G.Ajustes.FactorPegado, 55);
    ASSERT_TRUE(TabHasta(d, "Pic_Velocidad"));
    Tecla(d, Qt::Key_Up);
    EXPECT_EQ(G.Ajustes.Velocidad, 100) << "never beyond the maximum";
    // The zoom: a step, and the source picture rebuilt for it.
    ASSERT_TRUE(TabHasta(d, "Pic_Zoom"));
    Tecla(d, Qt::Key_Down);
    EXPECT_EQ(G.Ajustes.Zoom, 95);
    EXPECT_EQ(v->Pic_Origin.width(), 608);
    ASSERT_TRUE(TabHasta(d, "Pic_Sonido"));
    Tecla(d, Qt::Key_Space, Qt::NoModifier, " ");
    EXPECT_EQ(G.Ajustes.Sonido, 2);
  });
}

TEST_F(TecladoTest, ArrowsChooseInTheListsAndReturnOpensAFolderWithoutLeaving) {
  std::filesystem::create_directory(std::filesystem::path(carpeta.ruta) / "sub");
  Abre([&](AbrirFic& d) {
    ASSERT_TRUE(TabHasta(d, "File1"));
    const int antes = d.File1->listIndex();
    Tecla(d, Qt::Key_Down);
    EXPECT_EQ(d.File1->listIndex(), antes + 1);
    EXPECT_EQ(G.Ajustes.NombreImagen, d.File1->fileNameAt(antes + 1));
    ASSERT_TRUE(TabHasta(d, "Lis_NroPiezas"));
    const Integer lado = G.Ajustes.PiezasLado;
    Tecla(d, Qt::Key_Down);
    EXPECT_EQ(G.Ajustes.PiezasLado, lado + 1);

    ASSERT_TRUE(TabHasta(d, "Dir1"));
    QListWidget* carpetas = d.Dir1->widget();
    carpetas->setCurrentRow(carpetas->count() - 1);
    Tecla(d, Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_EQ(d.Dir1->path(), carpeta / "sub");
    EXPECT_FALSE(d.Cerrado()) << "the folder list used the key itself";
  });
}

struct CasoSalida {
  const char* nombre;
  int key;
  Qt::KeyboardModifiers mods;
  const char* foco;  // the stop that has the focus
  bool acepta;
};

void PrintTo(const CasoSalida& c, std::ostream* os) { *os << c.nombre << " on " << c.foco; }

class SalidaTecladoTest : public TecladoTest, public testing::WithParamInterface<CasoSalida> {};

// Return accepts and Escape rejects from any control that does not use the key itself; Return on
// the reject button rejects; Alt+F4 closes as the window system does, that is rejecting.
TEST_P(SalidaTecladoTest, ReturnAcceptsEscapeRejects) {
  const CasoSalida& c = GetParam();
  const Integer lado = G.Ajustes.PiezasLado;
  G.Ajustes.ColorFondo = 0;
  const bool cerrado = Abre([&](AbrirFic& d) {
    d.Pic_ColFon_Click(3);
    ASSERT_TRUE(TabHasta(d, c.foco));
    Tecla(d, c.key, c.mods, c.key == Qt::Key_Return ? "\r" : c.key == Qt::Key_Escape ? "\x1b" : "");
  });
  EXPECT_TRUE(cerrado);
  EXPECT_EQ(G.Ajustes.ColorFondo, c.acepta ? 3 : 0);
  EXPECT_EQ(G.Tablero.RehacerPuzzle, c.acepta);
  EXPECT_EQ(G.Ajustes.PiezasLado, lado);
}

INSTANTIATE_TEST_SUITE_P(
    Teclas, SalidaTecladoTest,
    testing::Values(CasoSalida{"ReturnInTheFileList", Qt::Key_Return, {}, "File1", true},
                    CasoSalida{"ReturnOnAShape", Qt::Key_Return, {}, "Pic_TiposPuz", true},
                    CasoSalida{"EnterOnASelector", Qt::Key_Enter, {}, "Pic_Sonido", true},
                    CasoSalida{"ReturnOnReject", Qt::Key_Return, {}, "Pic_No", false},
                    CasoSalida{"EscapeInTheDriveList", Qt::Key_Escape, {}, "Drive1", false},
                    CasoSalida{"EscapeOnAccept", Qt::Key_Escape, {}, "Pic_Si", false},
                    CasoSalida{"SpaceOnAccept", Qt::Key_Space, {}, "Pic_Si", true},
                    CasoSalida{"AltF4", Qt::Key_F4, Qt::AltModifier, "Lis_NroPiezas", false}),
    [](const testing::TestParamInfo<CasoSalida>& i) { return std::string(i.param.nombre); });

TEST_F(TecladoTest, EscapeLeavesWhatsThisModeAndSpaceAsksForTheFocusedControlsTopic) {
  std::vector<int> temas;
  vx::SetHelpHandler([&](int t) { temas.push_back(t); });
  Abre([&](AbrirFic& d) {
    ASSERT_TRUE(TabHasta(d, "Bot_QueEs"));
    Tecla(d, Qt::Key_Space, Qt::NoModifier, " ");
    ASSERT_TRUE(d.ModoQueEs);
    Tecla(d, Qt::Key_Escape, Qt::NoModifier, "\x1b");
    EXPECT_FALSE(d.ModoQueEs);
    EXPECT_FALSE(d.Cerrado()) << "Escape left the mode only";
    d.Bot_QueEs_Click();
    ASSERT_TRUE(TabHasta(d, "Pic_Colorfon"));
    Tecla(d, Qt::Key_Space, Qt::NoModifier, " ");
    EXPECT_FALSE(d.ModoQueEs);
  });
  vx::SetHelpHandler(nullptr);
  EXPECT_EQ(temas, std::vector<int>{1236});
}

// Relative luminance of a colour, for the contrast between the frame and the grey face.
double Luminancia(vx::Color c) {
  auto canal = [](int v) {
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * canal(c & 0xFF) + 0.7152 * canal((c >> 8) & 0xFF) + 0.0722 * canal((c >> 16) & 0xFF);
}

// The focused control is framed two pixels wide, in a colour that stands out from the grey face,
// and the frame goes with the focus.
TEST_F(TecladoTest, TheFocusedControlShowsAFrameThatStandsOut) {
  Abre([&](AbrirFic& d) {
    ASSERT_TRUE(vxtest::ShowExposed(d));
    QApplication::setActiveWindow(&d);  // the frame follows the application's focus
    for (const char* nombre : {"File1", "Pic_TiposPuz", "Pic_Zoom", "Pic_Si"}) {
      SCOPED_TRACE(nombre);
      ASSERT_TRUE(TabHasta(d, nombre));
      vx::FlushDrawing();
      QCoreApplication::processEvents();
      const QImage pantalla = vxtest::OnScreen(d);
      QWidget* foco = d.focusWidget();
      const QRect r(foco->mapTo(&d, QPoint(0, 0)), foco->size());
      const vx::Color marco = vxtest::PixelAt(pantalla, r.center().x(), r.top() - 4);
      const double contraste = (Luminancia(vx::kFaceGrey) + 0.05) / (Luminancia(marco) + 0.05);
      EXPECT_GE(std::max(contraste, 1 / contraste), 3.0) << std::hex << marco;
      // Two pixels wide on every side, all round.
      int fuera = 0;
      for (int k = 0; k < vx::FocusFrame::kWidth; ++k) {
        const int o = 4 + k;  // the gap of three pixels, then the frame
        for (int x = r.left() - o; x <= r.right() + o; ++x)
          fuera += (vxtest::PixelAt(pantalla, x, r.top() - o) != marco) +
                   (vxtest::PixelAt(pantalla, x, r.bottom() + o) != marco);
        for (int y = r.top() - o; y <= r.bottom() + o; ++y)
          fuera += (vxtest::PixelAt(pantalla, r.left() - o, y) != marco) +
                   (vxtest::PixelAt(pantalla, r.right() + o, y) != marco);
      }
      EXPECT_EQ(fuera, 0);
    }
  });
}

}  // namespace
