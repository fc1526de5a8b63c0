// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The dialog's lifecycle: what accept and reject leave in the game state after each kind of change.
#include <QCloseEvent>
#include <cmath>
#include <filesystem>

#include "buttons/Botones.h"
#include "core/Autoguardado.h"
#include "core/FamiliasPieza.h"
#include "core/NumerosComando.h"
#include "pieces/Cortado.h"
#include "pieces/Medidas.h"
#include "tests/settings/Dialogo.h"

namespace {

// Everything the dialog may change, and what it reports to its caller.
struct Foto {
  std::string FicheroImagen, NombreImagen;
  Integer PiezasLado, TipoPieza, NroPiezas, Sonido, Cronometro, Pistas, ColorFondo, FactorPegado, Velocidad,
      Zoom;
  // Both sets of button choices are compared as whole arrays, so a change to a single button makes
  // two states differ.
  std::array<bool, 12> BotonSiempre, BotonDerecho;
  bool ImagenValida, RehacerPuzzle;
  Integer PartidaValida;
  Long TiempoJuego;
  Single Dificultad;
  // Width and one pixel tell which picture is loaded in Pic_Origin: BUENA.BMP is 640 wide,
  // OTRA.BMP is 800 wide and has the colour 0x00A000.
  int origenW;
  vx::Color origenPixel;
  // Compares member by member, so a new field joins the comparison by itself, but Toma() has to
  // fill it.
  bool operator==(const Foto&) const = default;
};

// Used by the test library to print a mismatch. The full path, the two button arrays and the pixel
// are left out, so two states that print alike may still differ in those.
std::ostream& operator<<(std::ostream& os, const Foto& f) {
  return os << f.NombreImagen << " n=" << f.PiezasLado << " tipo=" << f.TipoPieza << " piezas=" << f.NroPiezas
            << " sonido=" << f.Sonido << " crono=" << f.Cronometro << " pistas=" << f.Pistas
            << " color=" << f.ColorFondo << " factor=" << f.FactorPegado << " vel=" << f.Velocidad
            << " zoom=" << f.Zoom << " valida=" << f.ImagenValida << " rehacer=" << f.RehacerPuzzle
            << " partida=" << f.PartidaValida << " tiempo=" << f.TiempoJuego << " dificultad=" << f.Dificultad
            << " origen=" << f.origenW;
}

class CicloTest : public DialogoTest {
 protected:
  void SetUp() override {
    DialogoTest::SetUp();
    EnUso("BUENA.BMP", 640, 480);
    Imagen("OTRA.BMP", 800, 600, 0x00A000);
    // A valid game with 500 on its clock is under way, so the tests can see whether an exit keeps
    // it, invalidates it or starts the time again.
    G.Tablero.PartidaValida = kTrue;
    G.Crono.TiempoJuego = 500;
    CalculaMedidasPiezas(v->Pic_Origin);
  }
  Foto Toma() const {
    // The values are matched to the fields of Foto by position. Many share a type, so two in the
    // wrong order would still compile. Pixel (5, 400) lies inside both pictures, which are 480 and
    // 600 high.
    return {G.Ajustes.FicheroImagen, G.Ajustes.NombreImagen,  G.Ajustes.PiezasLado,
            G.Ajustes.TipoPieza,     G.Ajustes.NroPiezas,     G.Ajustes.Sonido,
            G.Ajustes.Cronometro,    G.Ajustes.Pistas,        G.Ajustes.ColorFondo,
            G.Ajustes.FactorPegado,  G.Ajustes.Velocidad,     G.Ajustes.Zoom,
            G.Ajustes.BotonSiempre,  G.Ajustes.BotonDerecho,  G.Tablero.ImagenValida,
            G.Tablero.RehacerPuzzle, G.Tablero.PartidaValida, G.Crono.TiempoJuego,
            G.Tablero.Dificultad,    v->Pic_Origin.width(),   v->Pic_Origin.pixel(5, 400)};
  }
  // Finds the list entry for n pieces per side from the first two characters of its text: "5 x 5 x
  // 2" gives "5 " and so 5. The result is -1 if no entry matches.
  static int EntradaLado(AbrirFic& d, int n) {
    for (int i = 0; i < d.Lis_NroPiezas->listCount(); ++i)
      if (std::atoi(d.Lis_NroPiezas->list(i).substr(0, 2).c_str()) == n) return i;
    return -1;
  }
};

TEST_F(CicloTest, AcceptAndRejectAfterEachKindOfChange) {
  // Every case starts from this state and describes only what differs from it afterwards.
  const Foto inicial = Toma();
  const struct Caso {
    const char* nombre;
    std::function<void(AbrirFic&)> cambio;
    bool acepta;
    std::function<void(Foto&)> esperado;  // from the state before the dialog
  } casos[] = {
      {"nothing, reject", [](AbrirFic&) {}, false, [](Foto&) {}},
      {"nothing, accept", [](AbrirFic&) {}, true, [](Foto&) {}},
      {"colour, accept", [](AbrirFic& d) { d.Pic_ColFon_Click(5); }, true,
       [](Foto& f) {
         f.ColorFondo = 5;
         // A new colour asks for the puzzle to be cut again but keeps the playing time, unlike a
         // new count, shape or picture.
         f.RehacerPuzzle = true;
       }},
      {"colour, reject", [](AbrirFic& d) { d.Pic_ColFon_Click(5); }, false, [](Foto&) {}},
      {"attraction, accept", [](AbrirFic&) { G.Ajustes.FactorPegado = 70; }, true,
       [](Foto& f) {
         f.FactorPegado = 70;
         // Another attraction ends the validity of the game under way, yet the pieces are not cut
         // again and the time stays.
         f.PartidaValida = kFalse;
         f.Dificultad = -1;  // recomputed: checked apart
       }},
      {"speed and sound, accept",
       [](AbrirFic& d) {
         // Written straight into the settings, without a control of the dialog. Neither speed nor
         // sound touches the puzzle or the game.
         G.Ajustes.Velocidad = 95;
         d.Selector_MouseDown(2, 10, 25);
       },
       true,
       [](Foto& f) {
         f.Velocidad = 95;
         f.Sonido = 2;
       }},
      {"selectors and speed, reject",
       [](AbrirFic& d) {
         // Reject has to bring back this value too, although no method of the dialog was called to
         // change it.
         G.Ajustes.Velocidad = 95;
         d.Selector_MouseDown(1, 10, 25);
         d.Selector_MouseDown(2, 10, 25);
         d.Selector_MouseDown(3, 10, 25);
       },
       false, [](Foto&) {}},
      {"piece count, accept", [](AbrirFic& d) { d.Lis_NroPiezas->setListIndex(EntradaLado(d, 10)); }, true,
       [](Foto& f) {
         f.PiezasLado = 10;
         // 10 x 10 pieces.
         f.NroPiezas = 100;
         f.RehacerPuzzle = true;
         f.TiempoJuego = 0;
         f.Dificultad = -1;
       }},
      {"piece count, reject", [](AbrirFic& d) { d.Lis_NroPiezas->setListIndex(EntradaLado(d, 10)); }, false,
       [](Foto&) {}},
      {"shape, accept", [](AbrirFic& d) { d.Pic_TipPuz_Click(3); }, true,
       [](Foto& f) {
         f.TipoPieza = kRectangulosDobles;
         // 8 x 8 x 2: the count per side stays as it was and the double shape gives two pieces for
         // each place.
         f.NroPiezas = 128;
         f.RehacerPuzzle = true;
         f.TiempoJuego = 0;
         f.Dificultad = -1;
       }},
      {"another file, reject", [](AbrirFic& d) { Elige(d, "OTRA.BMP"); }, false, [](Foto&) {}},
      {"another file, accept", [](AbrirFic& d) { Elige(d, "OTRA.BMP"); }, true,
       [](Foto& f) {
         // Keeps everything up to the last slash and changes the name only, as both pictures lie
         // in the same folder.
         f.FicheroImagen = f.FicheroImagen.substr(0, f.FicheroImagen.rfind('/') + 1) + "OTRA.BMP";
         f.NombreImagen = "OTRA.BMP";
         f.RehacerPuzzle = true;
         f.TiempoJuego = 0;
         f.Dificultad = -1;
         f.origenW = 800;
         f.origenPixel = 0x00A000;
       }},
      {"another file and back, accept",
       [](AbrirFic& d) {
         // What counts is the state on accepting, not the clicks on the way: back at the first
         // picture, nothing is cut again and the time stays at 500.
         Elige(d, "OTRA.BMP");
         Elige(d, "BUENA.BMP");
       },
       true, [](Foto&) {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    G.Ajustes.FactorPegado = inicial.FactorPegado;  // cases that accept leave their changes behind
    G.Ajustes.FicheroImagen = inicial.FicheroImagen;
    G.Ajustes.NombreImagen = inicial.NombreImagen;
    G.Ajustes.PiezasLado = inicial.PiezasLado;
    G.Ajustes.TipoPieza = inicial.TipoPieza;
    // Foto has no field for this, so it cannot come from inicial and is reset by hand.
    G.Tablero.Dobles = 0;
    G.Ajustes.ColorFondo = inicial.ColorFondo;
    G.Ajustes.Velocidad = inicial.Velocidad;
    G.Ajustes.Sonido = inicial.Sonido;
    G.Ajustes.Cronometro = inicial.Cronometro;
    G.Ajustes.Pistas = inicial.Pistas;
    G.Tablero.PartidaValida = inicial.PartidaValida;
    G.Crono.TiempoJuego = inicial.TiempoJuego;
    // The picture is loaded again before the measures are taken, because they are calculated from
    // Pic_Origin, which may still hold OTRA.BMP from an earlier case.
    EnUso("BUENA.BMP", 640, 480);
    CalculaMedidasPiezas(v->Pic_Origin);
    // A reject starts from true and must end at false; an accept starts from false, and a change
    // such as the colour must turn it to true.
    G.Tablero.RehacerPuzzle = !c.acepta;  // each exit must set it itself
    const bool cerrado = Abre([&](AbrirFic& d) {
      c.cambio(d);
      c.acepta ? d.Pic_Si_MouseDown() : d.Pic_No_MouseDown();
    });
    EXPECT_TRUE(cerrado);
    Foto esperado = inicial;
    c.esperado(esperado);
    Foto visto = Toma();
    // -1 is a mark and not a real difficulty. The new value only has to differ from the initial
    // one; it is then copied into the expected state so that the comparison below covers the
    // remaining fields.
    if (esperado.Dificultad < 0) {
      EXPECT_NE(visto.Dificultad, inicial.Dificultad);
      esperado.Dificultad = visto.Dificultad;
    }
    EXPECT_EQ(visto, esperado);
    // isVisibleTo asks whether the control would show if the game window did, so the window need
    // not be on the screen. The clock appears only after an accept, and not with Cronometro at 2.
    EXPECT_EQ(v->Pic_Cronome->isVisibleTo(v.get()), c.acepta && G.Ajustes.Cronometro != 2);
  }
}

// A file chosen in another folder and rejected leaves the picture in use: the next opening, in the
// folder visited, shows that picture with no entry chosen (a file of its name there is another
// picture), and accepting a change of "Sonido" alone cuts no new puzzle.
TEST_F(CicloTest, RejectingAPictureOfAnotherFolderKeepsThePictureInUse) {
  const Foto inicial = Toma();
  for (const bool mismoNombre : {false, true}) {
    SCOPED_TRACE(mismoNombre ? "the folder has a BUENA.BMP of its own" : "the folder has other files");
    // Each pass has a folder of its own, so the first one holds no BUENA.BMP.
    const std::string otra = mismoNombre ? "otra2" : "otra1";
    std::filesystem::create_directory(carpeta / otra);
    Imagen(otra + "/PRIMERA.BMP", 800, 600, 0x00A000);
    // Same name as the picture in use but another size and colour, so a mix-up of the two would
    // show in the preview.
    if (mismoNombre) Imagen(otra + "/BUENA.BMP", 800, 600, 0x00A000);
    // The first pass accepted "Sonido" at 2. It goes back so that the selector makes the same
    // change again and the state matches inicial after the reject.
    G.Ajustes.Sonido = inicial.Sonido;
    Abre([&](AbrirFic& d) {
      d.Dir1->setPath(carpeta / otra);
      Elige(d, "PRIMERA.BMP");
      d.Pic_No_MouseDown();
    });
    EXPECT_EQ(Toma(), inicial);
    int elegido = 0;
    vx::Color modelo = 0;
    Abre([&](AbrirFic& d) {
      EXPECT_EQ(d.Dir1->path(), carpeta / otra) << "the folder visited is where the browser opens";
      elegido = d.File1->listIndex();
      modelo = d.Pic_Modelo->canvas().pixel(100, 150);
      EXPECT_EQ(G.Ajustes.FicheroImagen, inicial.FicheroImagen);
      d.Selector_MouseDown(2, 10, 25);
      d.Pic_Si_MouseDown();
    });
    // Holds in the second pass too, where the list does have a BUENA.BMP: the name alone is not
    // enough to choose an entry.
    EXPECT_EQ(elegido, -1);
    EXPECT_EQ(modelo, 0x2080C0u) << "the preview shows the picture in use";
    Foto esperado = inicial;
    esperado.Sonido = 2;
    EXPECT_EQ(Toma(), esperado);
    EXPECT_FALSE(G.Tablero.RehacerPuzzle);
  }
}

TEST_F(CicloTest, DialogOpenedOnARefusedPictureClosesOnlyByAccepting) {
  // The dialog opens without a picture to go back to, which is what keeps reject from closing it,
  // even once the first file has been admitted.
  G.Tablero.ImagenValida = false;
  G.Ajustes.NombreImagen = "NO_ESTA.BMP";
  G.Ajustes.FicheroImagen = carpeta / "NO_ESTA.BMP";
  // Both start at the opposite of the expected result, so the checks fail if the dialog's steps do
  // not run.
  bool cerradoAlRechazar = true, cerradoAlAceptar = false;
  Abre([&](AbrirFic& d) {
    EXPECT_TRUE(G.Tablero.ImagenValida) << "the first file was chosen and admitted on opening";
    d.Pic_No_MouseDown();
    cerradoAlRechazar = d.Cerrado();
    d.Pic_Si_MouseDown();
    cerradoAlAceptar = d.Cerrado();
  });
  EXPECT_FALSE(cerradoAlRechazar);
  EXPECT_TRUE(cerradoAlAceptar);
  EXPECT_EQ(G.Ajustes.NombreImagen, "BUENA.BMP");
  // The puzzle must be cut, as the picture accepted is not the one named before the dialog opened.
  EXPECT_TRUE(G.Tablero.RehacerPuzzle);
}

TEST_F(CicloTest, AcceptAsksForTheSessionToBeWrittenRejectDoesNot) {
  // Marks the session as written, so that anything pending afterwards comes from the dialog.
  AutoguardadoJuego().escritoAparte();
  Abre([](AbrirFic& d) { d.Pic_No_MouseDown(); });
  EXPECT_FALSE(AutoguardadoJuego().pendiente());
  Abre([](AbrirFic& d) { d.Pic_Si_MouseDown(); });
  EXPECT_TRUE(AutoguardadoJuego().pendiente());
  AutoguardadoJuego().escritoAparte();  // nothing is written into the folder of a later test
}

TEST_F(CicloTest, ClosedByTheWindowSystemItRejectsOrStays) {
  bool cerrado = false;
  Abre([&](AbrirFic& d) {
    d.Pic_ColFon_Click(5);
    QCloseEvent cierre;
    // sendEvent delivers the event at once, so Cerrado() on the next line already sees its effect.
    QApplication::sendEvent(&d, &cierre);
    cerrado = d.Cerrado();
  });
  EXPECT_TRUE(cerrado);
  // 3 is the colour from before the dialog; the click on 5 has been undone.
  EXPECT_EQ(G.Ajustes.ColorFondo, 3) << "as a reject";
  EXPECT_FALSE(G.Tablero.RehacerPuzzle);

  G.Tablero.ImagenValida = false;  // opened on a refused picture: reject cannot close it
  Abre([&](AbrirFic& d) {
    QCloseEvent cierre;
    QApplication::sendEvent(&d, &cierre);
    cerrado = d.Cerrado();
    EXPECT_TRUE(d.isVisible());
  });
  EXPECT_FALSE(cerrado);
}

TEST_F(CicloTest, WithoutAnAdmittedPictureTheExitsTryTheFirstFile) {
  // Only a picture too elongated for any zoom: nothing can be admitted.
  std::filesystem::remove(carpeta / "BUENA.BMP");
  std::filesystem::remove(carpeta / "OTRA.BMP");
  Imagen("TIRA.BMP", 3000, 500);
  G.Tablero.ImagenValida = false;
  int intentos = 0;
  // Starts at true, so the false expected below must come from the dialog.
  bool cerrado = true;
  Abre([&](AbrirFic& d) {
    // Forgets any notice given while opening, so that only those of the two exits are counted.
    avisos.lista.clear();
    d.Pic_Si_MouseDown();
    d.Pic_No_MouseDown();
    intentos = static_cast<int>(avisos.lista.size());
    cerrado = d.Cerrado();
  });
  EXPECT_FALSE(cerrado);
  EXPECT_EQ(intentos, 2) << "each exit ran the file choice again, which refused the picture";
  EXPECT_FALSE(G.Tablero.ImagenValida);

  // With this file gone the folder has no picture left, so the exits have nothing to try.
  std::filesystem::remove(carpeta / "TIRA.BMP");
  Abre([&](AbrirFic& d) {
    d.Pic_Si_MouseDown();
    d.Pic_No_MouseDown();
    cerrado = d.Cerrado();
  });
  EXPECT_FALSE(cerrado) << "an empty list and no admitted picture: the exits do nothing";
}

TEST_F(CicloTest, ReopeningKeepsAZoomSetByHandButChoosingTheFileAgainRecomputesIt) {
  // The last argument is the zoom: 640 x 120 / 100 makes the width of 768 checked below.
  EnUso("BUENA.BMP", 640, 480, 120);
  Abre([&](AbrirFic& d) {
    EXPECT_EQ(G.Ajustes.Zoom, 120);
    EXPECT_EQ(v->Pic_Origin.width(), 768);
    // Choosing the same file again counts as a new choice, and the zoom is worked out afresh as
    // 100.
    d.File1_Click();
    EXPECT_EQ(G.Ajustes.Zoom, 100);
    d.Pic_No_MouseDown();
  });
  EXPECT_EQ(G.Ajustes.Zoom, 120);
  EXPECT_EQ(v->Pic_Origin.width(), 768) << "reject brings the source picture back";
}

TEST_F(CicloTest, ExitToolTipsFollowTheButtonInformationSelector) {
  Abre([&](AbrirFic& d) {
    EXPECT_EQ(d.Pic_Si->toolTip().toStdString(), "Aceptar los cambios y salir de Personalizar");
    EXPECT_EQ(d.Pic_No->toolTip().toStdString(), "Rechazar los cambios y salir de Personalizar");
    EXPECT_EQ(d.Pic_SalirPicBotones->toolTip().toStdString(), "Salir de Personalizar Botones");
    // A press inside the third selector's button moves Pistas to 2, and the tips go at once,
    // before any exit.
    d.Selector_MouseDown(3, 4, 18);
    EXPECT_EQ(G.Ajustes.Pistas, 2);
    EXPECT_TRUE(d.Pic_Si->toolTip().isEmpty() && d.Pic_No->toolTip().isEmpty() &&
                d.Pic_SalirPicBotones->toolTip().isEmpty());
    d.Selector_MouseDown(3, 33, 18);  // outside the push button
    EXPECT_EQ(G.Ajustes.Pistas, 2);
  });
}

// The game's own bars follow the selector at once, and a rejected dialog gives their tips back.
TEST_F(CicloTest, TheBarsToolTipsFollowTheSelectorAndComeBackOnReject) {
  G.Ajustes.Pistas = 1;
  // Pistas was set directly, which does not change the tips by itself; this brings the bars into
  // line with it.
  ActualizaToolTips(*v);
  // The button belongs to the game window and not to the dialog, so the reference still holds
  // after the dialog has closed.
  const vx::PictureBox& barajar = *v->Pic_BotonSiempre[kComandoBarajar];
  ASSERT_EQ(barajar.toolTip().toStdString(), "Barajar piezas (Ctrl+B)");
  Abre([&](AbrirFic& d) {
    d.Selector_MouseDown(3, 4, 18);
    EXPECT_EQ(G.Ajustes.Pistas, 2);
    EXPECT_TRUE(barajar.toolTip().isEmpty());
    d.Pic_No_MouseDown();
  });
  EXPECT_EQ(G.Ajustes.Pistas, 1);
  EXPECT_EQ(barajar.toolTip().toStdString(), "Barajar piezas (Ctrl+B)");
}

TEST_F(CicloTest, WhatsThisShowsTheTopicOfTheNextControlClicked) {
  std::vector<int> temas;
  vx::SetHelpHandler([&](int t) { temas.push_back(t); });
  Abre([&](AbrirFic& d) {
    // The mode lasts for one press, which is spent on showing the topic, so it is started again
    // before each of the next two.
    d.Bot_QueEs_Click();
    Pulsa(d, *d.Pic_Colorfon, {2, 2});
    Suelta(d, *d.Pic_Colorfon, {2, 2});
    EXPECT_EQ(G.Ajustes.ColorFondo, 3);
    d.Bot_QueEs_Click();
    // In this mode a swatch gives the topic of the colour panel, 1236, while F1 on a swatch gives
    // 1602 in the table below.
    Pulsa(d, *d.Pic_ColFon[0], {5, 5});  // the swatch is not chosen
    Suelta(d, *d.Pic_ColFon[0], {5, 5});
    EXPECT_EQ(G.Ajustes.ColorFondo, 3);
    d.Bot_QueEs_Click();
    Pulsa(d, *d.Pic_Si, {5, 5});  // no what's-this topic of its own: the dialog's
    // Pic_Si normally accepts when pressed, so an open dialog shows that the press was used up by
    // the help.
    EXPECT_FALSE(d.Cerrado());
    Pulsa(d, *d.Pic_ColFon[0], {5, 5});  // out of what's-this mode: it acts again
    EXPECT_EQ(G.Ajustes.ColorFondo, 0);
  });
  // Four presses but three topics: the last one chose a colour instead of asking for help.
  EXPECT_EQ(temas, (std::vector<int>{1236, 1236, 1230}));
  // F1 asks for the topic of the control with the focus, or of the nearest panel that has one.
  Abre([&](AbrirFic& d) {
    // Controls without a topic take that of what encloses them, up to the dialog's 1230, which is
    // what Pic_Si and Bot_Botones give.
    const std::pair<QWidget*, int> f1[] = {{&d, 1230},
                                           {d.Pic_Si, 1230},
                                           {d.Drive1, 1231},
                                           {d.File1, 1231},
                                           {d.Pic_PorcZoom, 1602},
                                           {d.Lis_NroPiezas, 1602},
                                           {d.Pic_TipPuz[4], 1602},
                                           {d.Pic_Colorfon, 1236},
                                           {d.Pic_ColFon[1], 1602},
                                           {d.Pic_FactorPegado, 1237},
                                           {d.Pic_Prueba, 1603},
                                           {d.Bot_Prueba, 1603},
                                           {d.Pic_Sonido, 1602},
                                           {d.Bot_Botones, 1230},
                                           {d.Picture2[7], 1242},
                                           {d.Opt_Derecho[3], 1242}};
    for (auto [control, tema] : f1)
      EXPECT_EQ(vx::HelpTopicFor(control), tema) << control->objectName().toStdString();
  });
  // No control at all, as when nothing has the focus, gives 0 and not the dialog's topic.
  EXPECT_EQ(vx::HelpTopicFor(nullptr), 0);
  // The handler holds a reference to temas, so it is removed before that list goes out of scope.
  vx::SetHelpHandler(nullptr);
}

}  // namespace
