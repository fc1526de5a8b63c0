// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The message dialog as a player meets it: its layout, its frames, keys, buttons, sounds and tips.
#include <gtest/gtest.h>

#include <QApplication>
#include <optional>

#include "core/PuzzGbl.h"
#include "core/Reinicio.h"
#include "dialogs/FormMensajes.h"
#include "dialogs/Mensajes.h"
#include "platform/media/Resources.h"
#include "platform/media/Sound.h"
#include "support/PuzzBas.h"
#include "support/Recursos.h"
#include "tests/controls/Input.h"

namespace {

// Drives the real message dialog from inside its own call: Abre puts a function in
// AlMostrarMensaje and calls MuestraMensaje, and that function hands the open form to the test's
// action. Checks on the live form therefore stand inside the action, while checks on the outcome
// use the Visto that Abre returns, together with RespuestaMensaje, DatosSonido and the screen
// pointer. Those globals outlive a dialog, so a test gives them a telling value before opening it.
// Sounds are judged by how far a running count moves between two readings, not by its absolute
// value.
constexpr vx::Color kGris = 0x808080;

// What the seam saw while the dialog was open, and whether the player's action closed it.
struct Visto {
  // A count and not a flag, so that a second call for the same message would show; 0 means the
  // seam did not run.
  int llamadas = 0;
  std::string titulo, texto;
  // Starts as true so that a test expecting the reset to false also fails when the seam is not
  // reached.
  bool respuestaAlAbrir = true;
  int punteroAlAbrir = -1;
  bool focoEnPicFocus = false;
  // Read right after the action and before Abre's own closeForm, so true means that the action
  // itself hid the form.
  bool cerradoPorLaAccion = false;
};

class MensajesTest : public ::testing::Test {
 protected:
  // The two settings come after the reset so that it cannot undo them: the tests count on sound 1
  // and button tips 1 whatever the defaults are.
  void SetUp() override {
    ReiniciaEstado();
    G.Ajustes.Sonido = 1;
    G.Ajustes.Pistas = 1;
  }
  // Abre removes the function itself on a normal return. This covers an exception passing through
  // Abre, since the function holds references to Abre's locals and must not outlive them.
  void TearDown() override { AlMostrarMensaje = nullptr; }

  // Set by Abre just before the action and read by Tecla, so Tecla may only be called from within
  // an action.
  Mensajes* dialogo_ = nullptr;  // the open dialog, while the seam runs

  // Opens the dialog and lets `accion` act on it as the player would; a dialog the action does not
  // close is closed afterwards, so that a fault fails the test instead of hanging it.
  Visto Abre(Integer lineas, Integer botones, const std::function<void(Mensajes&)>& accion,
             const std::string& titulo = "VOLDERIX",
             const std::string& texto = "Ha conseguido resolver el puzzle") {
    Visto v;
    // Capturing by reference works because the function is needed only during MuestraMensaje,
    // while v and accion are alive; it is removed straight after that call.
    AlMostrarMensaje = [&](const std::string& t, const std::string& x, vx::Form& f) {
      ++v.llamadas;
      v.titulo = t;
      v.texto = x;
      // The answer and the pointer are copied before the action runs, because a key or click
      // changes the answer.
      v.respuestaAlAbrir = RespuestaMensaje;
      v.punteroAlAbrir = vx::ScreenPointer();
      // A cast to a reference throws if the form is of another type, so no action can run on the
      // wrong form.
      auto& m = dynamic_cast<Mensajes&>(f);
      // The window is never active on the offscreen platform; the form still knows its focus child.
      v.focoEnPicFocus = m.focusWidget() == m.Pic_Focus;
      dialogo_ = &m;
      accion(m);
      v.cerradoPorLaAccion = !m.isVisible();
      if (!v.cerradoPorLaAccion) m.closeForm();
    };
    MuestraMensaje(titulo, texto, lineas, botones);
    AlMostrarMensaje = nullptr;
    return v;
  }

  // A key where the player's keys go: the dialog's focus child.
  void Tecla(int key, const QString& text) {
    // With no focus child the key goes to the dialog itself, so a lost focus does not become a
    // null dereference.
    QWidget* foco = dialogo_->focusWidget();
    vxtest::Key(foco ? *foco : *dialogo_, key, Qt::NoModifier, text);
  }
  // geometry() is in the parent's coordinates, so the centre is sent with the dialog and not with
  // the button.
  static void Pulsa(Mensajes& m, vx::PictureBox& boton) { vxtest::Click(m, boton.geometry().center()); }
};

// Expected measures for one pair of lines and buttons. The three points are the top-left corners
// of the buttons, and an empty one means that the button must be hidden.
struct Medidas {
  Integer lineas, botones;
  int alto;
  QRect mensaje;
  std::optional<QPoint> si, no, salir;
};

// Each text line adds 16 pixels: the label is 16 * 1 + 3 = 19 high for one line and 16 * 2 + 3 =
// 35 for two, and the form grows from 151 to 167. The buttons move down by the same 16, from 82 to
// 98 and from 84 to 100.
TEST_F(MensajesTest, LayoutFollowsLinesAndButtons) {
  const Medidas casos[] = {
      {1, 2, 151, {20, 50, 365, 19}, QPoint(100, 82), QPoint(250, 82), std::nullopt},
      {2, 2, 167, {20, 50, 365, 35}, QPoint(100, 98), QPoint(250, 98), std::nullopt},
      {1, 1, 151, {20, 50, 365, 19}, std::nullopt, std::nullopt, QPoint(329, 84)},
      {2, 1, 167, {20, 50, 365, 35}, std::nullopt, std::nullopt, QPoint(329, 100)},
  };
  for (const Medidas& c : casos) {
    SCOPED_TRACE(testing::Message() << "lineas " << c.lineas << " botones " << c.botones);
    Abre(c.lineas, c.botones, [&](Mensajes& m) {
      EXPECT_EQ(m.size(), QSize(400, c.alto));
      // Centred with integer division: on an 800 by 600 screen a form 151 high would stand at
      // (200, 224), as 449 / 2 drops the half.
      EXPECT_EQ(m.pos(), QPoint((vx::ScreenWidth() - 400) / 2, (vx::ScreenHeight() - c.alto) / 2));
      EXPECT_EQ(m.Tex_Titulo->geometry(), QRect(20, 15, 365, 22));
      EXPECT_EQ(m.Tex_Mensaje->geometry(), c.mensaje);
      const std::pair<vx::PictureBox*, std::optional<QPoint>> botones[] = {
          {m.Pic_Si, c.si}, {m.Pic_No, c.no}, {m.Pic_Salir, c.salir}};
      for (const auto& [boton, donde] : botones) {
        SCOPED_TRACE(boton->objectName().toStdString());
        // Visibility is checked for the hidden buttons too, so a button of the other kind left
        // showing fails here.
        EXPECT_EQ(boton->isVisible(), donde.has_value());
        if (donde) {
          EXPECT_EQ(boton->geometry(), QRect(*donde, QSize(56, 56)));
        }
      }
    });
  }
}

// The raised border and the sunken frames are drawn on the form at the label's measures.
TEST_F(MensajesTest, FramesAroundTheDialogAndBothLabels) {
  for (Integer lineas : {1, 2}) {
    SCOPED_TRACE(testing::Message() << "lineas " << lineas);
    Abre(lineas, 1, [&](Mensajes& m) {
      const vx::Canvas& c = m.canvas();
      const int sw = m.width(), sh = m.height();
      // With one line this is 69: the label starts at 50 and is 19 high, so its last row is 68 and
      // the frame lies on the row just below. With two lines it is 85.
      const int abajo = 50 + 16 * lineas + 3;  // bottom edge of the message label
      // Samples taken on the edges and just beside them. The outer border is two pixels thick,
      // light at the top and left and dark at the right and bottom; the label frames have these
      // colours reversed. Face grey at 13, 386 and abajo + 1 shows that the message frame is one
      // pixel thick.
      struct Punto {
        int x, y;
        vx::Color color;
      } puntos[] = {
          {0, 0, vx::kWhite},
          {200, 1, vx::kWhite},
          {1, 80, vx::kWhite},
          {sw - 1, 80, kGris},
          {sw - 2, 80, kGris},
          {200, sh - 1, kGris},
          {200, sh - 2, kGris},
          {200, 14, kGris},
          {14, 20, kGris},
          {385, 20, vx::kWhite},
          {200, 37, vx::kWhite},
          {200, 49, kGris},
          {14, 60, kGris},
          {385, 60, vx::kWhite},
          {200, abajo, vx::kWhite},
          {13, 60, vx::kFaceGrey},
          {200, abajo + 1, vx::kFaceGrey},
          {386, 60, vx::kFaceGrey},
      };
      for (const Punto& p : puntos)
        EXPECT_EQ(c.pixel(p.x, p.y), p.color) << "at (" << p.x << ", " << p.y << ")";
    });
  }
}

TEST_F(MensajesTest, ButtonsShowTheirIconsOfTheStrip) {
  vx::Surface tira;
  ASSERT_TRUE(vx::LoadImageResource("BmpBoton", tira));
  // Compares all 48 by 48 pixels of an icon. Icons repeat every 49 columns after a one-pixel line,
  // so icon 13 starts at 12 * 49 + 1 = 589. On an unpressed button the icon starts at 3 and ends
  // at 50.
  auto igual = [&](const vx::PictureBox& b, int icono) {
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 48; ++x)
        if (b.canvas().pixel(3 + x, 3 + y) != tira.pixel((icono - 1) * 49 + 1 + x, 1 + y)) return false;
    // Pixels 1 and 53 lie outside the icon's 3 to 50, so they show that the ground around it is
    // plain.
    return b.canvas().pixel(1, 1) == vx::kFaceGrey && b.canvas().pixel(53, 53) == vx::kFaceGrey;
  };
  Abre(1, 2, [&](Mensajes& m) {
    EXPECT_TRUE(igual(*m.Pic_Si, 13));
    EXPECT_TRUE(igual(*m.Pic_No, 12));
  });
  Abre(1, 1, [&](Mensajes& m) { EXPECT_TRUE(igual(*m.Pic_Salir, 11)); });
}

TEST_F(MensajesTest, SeamSeesTextsOnceWithFocusAndNormalPointer) {
  // An hourglass beforehand makes the default pointer seen at opening the work of the dialog and
  // not a leftover.
  vx::SetScreenPointer(vx::kPointerHourglass);
  const std::string texto = "Primera línea\r\nSegunda línea";
  Visto v = Abre(
      2, 1,
      [this](Mensajes& m) {
        EXPECT_EQ(m.Tex_Titulo->caption(), "Error leyendo el fichero histórico");
        EXPECT_EQ(m.Tex_Mensaje->caption(), "Primera línea\r\nSegunda línea");
        // The key closes the notice once the captions have been checked.
        Tecla(Qt::Key_A, "a");
      },
      "Error leyendo el fichero histórico", texto);
  EXPECT_EQ(v.llamadas, 1);
  EXPECT_EQ(v.titulo, "Error leyendo el fichero histórico");
  EXPECT_EQ(v.texto, texto);
  EXPECT_EQ(v.punteroAlAbrir, vx::kPointerDefault);
  EXPECT_TRUE(v.focoEnPicFocus);
  EXPECT_EQ(vx::ScreenPointer(), vx::kPointerDefault);
}

// Any key answers a question with "yes", with the dialog sound; the answer is reset when it opens.
TEST_F(MensajesTest, AnyKeyAcceptsAQuestion) {
  const std::pair<int, QString> teclas[] = {{Qt::Key_Escape, QString(QChar(27))},
                                            {Qt::Key_Return, "\r"},
                                            {Qt::Key_N, "n"},
                                            {Qt::Key_Space, " "},
                                            {Qt::Key_Tab, "\t"},
                                            {Qt::Key_Backtab, ""},
                                            {Qt::Key_Left, ""},
                                            {Qt::Key_F5, ""},
                                            {Qt::Key_Shift, ""},
                                            {Qt::Key_CapsLock, ""}};
  for (const auto& par : teclas) {
    const int tecla = par.first;  // named copies: clang cannot capture a structured binding
    const QString texto = par.second;
    SCOPED_TRACE(testing::Message() << "tecla " << tecla);
    // Starting from true makes the reset visible: the seam must find false, so the true found at
    // the end comes from the key.
    RespuestaMensaje = true;
    const int sonidos = vx::SoundsStartedForTesting();
    Visto v = Abre(
        1, 2, [&, this](Mensajes&) { Tecla(tecla, texto); }, "SALIR DE VOLDERIX",
        "¿Desea abandonar el programa?");
    EXPECT_FALSE(v.respuestaAlAbrir);
    EXPECT_TRUE(v.cerradoPorLaAccion);
    EXPECT_TRUE(RespuestaMensaje);
    EXPECT_EQ(vx::SoundsStartedForTesting(), sonidos + 1);
    EXPECT_EQ(DatosSonido, vx::LoadSoundResource(kSonidoSalida));
    EXPECT_EQ(vx::ScreenPointer(), vx::kPointerDefault);
  }
}

TEST_F(MensajesTest, QuestionButtonsAnswerWithSound) {
  for (bool acepta : {true, false}) {
    SCOPED_TRACE(acepta ? "Pic_Si" : "Pic_No");
    // Starts as the opposite of the expected answer, so an answer left untouched fails.
    RespuestaMensaje = !acepta;
    // Emptied so that the comparison below cannot pass on sound data left by an earlier dialog.
    DatosSonido.clear();
    const int sonidos = vx::SoundsStartedForTesting();
    Visto v = Abre(1, 2, [&](Mensajes& m) { Pulsa(m, acepta ? *m.Pic_Si : *m.Pic_No); });
    EXPECT_TRUE(v.cerradoPorLaAccion);
    EXPECT_EQ(RespuestaMensaje, acepta);
    EXPECT_EQ(vx::SoundsStartedForTesting(), sonidos + 1);
    EXPECT_EQ(DatosSonido, vx::LoadSoundResource(kSonidoSalida));
    EXPECT_EQ(vx::ScreenPointer(), vx::kPointerDefault);
  }
}

// A notice leaves the last answer alone; its key closes it silently, its button with sound 4.
TEST_F(MensajesTest, NoticeClosesByKeySilentlyAndByButtonWithSound) {
  // Both values are tried because a notice that always set the answer to one of them would pass
  // with the other.
  for (bool respuesta : {true, false}) {
    RespuestaMensaje = respuesta;
    int sonidos = vx::SoundsStartedForTesting();
    Visto v = Abre(1, 1, [this](Mensajes&) { Tecla(Qt::Key_Escape, QString(QChar(27))); });
    EXPECT_TRUE(v.cerradoPorLaAccion);
    EXPECT_EQ(v.respuestaAlAbrir, respuesta);
    EXPECT_EQ(RespuestaMensaje, respuesta);
    EXPECT_EQ(vx::SoundsStartedForTesting(), sonidos);

    DatosSonido.clear();
    // Read again, so that the button's sound is counted apart from the silent closing by key.
    sonidos = vx::SoundsStartedForTesting();
    v = Abre(1, 1, [](Mensajes& m) { Pulsa(m, *m.Pic_Salir); });
    EXPECT_TRUE(v.cerradoPorLaAccion);
    EXPECT_EQ(RespuestaMensaje, respuesta);
    EXPECT_EQ(vx::SoundsStartedForTesting(), sonidos + 1);
    EXPECT_EQ(DatosSonido, vx::LoadSoundResource(kSonidoSalida));
    EXPECT_EQ(vx::ScreenPointer(), vx::kPointerDefault);
  }
}

// Only the left button presses a button, and hidden buttons of the other kind do nothing.
// Keys that give no character, and one the game has no code for, close a notice as any other key.
TEST_F(MensajesTest, NoticeClosesWithKeysThatGiveNoCharacter) {
  for (int tecla :
       {Qt::Key_Down, Qt::Key_F12, Qt::Key_Shift, Qt::Key_Control, Qt::Key_Meta, Qt::Key_VolumeUp}) {
    SCOPED_TRACE(testing::Message() << "tecla " << tecla);
    const int sonidos = vx::SoundsStartedForTesting();
    Visto v = Abre(1, 1, [&, this](Mensajes&) { Tecla(tecla, ""); });
    EXPECT_TRUE(v.cerradoPorLaAccion);
    EXPECT_EQ(vx::SoundsStartedForTesting(), sonidos);
    EXPECT_EQ(vx::ScreenPointer(), vx::kPointerDefault);
  }
}

TEST_F(MensajesTest, RightButtonDoesNotPress) {
  // Ends as false because the question resets the answer when it opens and the right click must
  // not accept it; Abre then closes the dialog.
  RespuestaMensaje = true;
  Visto v = Abre(1, 2, [](Mensajes& m) {
    vxtest::Press(m, Qt::RightButton, Qt::NoModifier, m.Pic_Si->geometry().center());
    vxtest::Release(m, Qt::RightButton, Qt::NoModifier, m.Pic_Si->geometry().center());
  });
  EXPECT_FALSE(v.cerradoPorLaAccion);
  EXPECT_FALSE(RespuestaMensaje);
}

TEST_F(MensajesTest, ToolTipsOnlyWithButtonInformation) {
  for (Integer pistas : {1, 2}) {
    SCOPED_TRACE(testing::Message() << "Pistas " << pistas);
    G.Ajustes.Pistas = pistas;
    for (Integer botones : {1, 2}) {
      Abre(1, botones, [&](Mensajes& m) {
        const bool con = pistas == 1;
        // Tips are expected with Pistas 1 and empty texts with 2. All three buttons are checked
        // for both kinds of dialog, so the hidden ones must follow the setting too.
        EXPECT_EQ(m.Pic_Si->toolTip().toStdString(), con ? "Aceptar" : "");
        EXPECT_EQ(m.Pic_No->toolTip().toStdString(), con ? "Rechazar" : "");
        EXPECT_EQ(m.Pic_Salir->toolTip().toStdString(), con ? "Salir" : "");
      });
    }
  }
}

TEST_F(MensajesTest, HoveringAButtonShowsThePointingHandOnce) {
  Abre(1, 2, [](Mensajes& m) {
    EXPECT_EQ(m.Pic_Si->pointer(), vx::kPointerDefault);
    // A move with no button held, over one button only: its pointer must change while its
    // neighbour keeps the default.
    vxtest::Move(m, Qt::NoButton, m.Pic_Si->geometry().center());
    EXPECT_EQ(m.Pic_Si->pointer(), vx::kPointerCustom);
    EXPECT_EQ(m.Pic_No->pointer(), vx::kPointerDefault);
  });
}

}  // namespace
