// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The form `mensajes`: layout, frames, icon buttons, keyboard rule, sounds and tool tips.
#include "dialogs/FormMensajes.h"

#include <QKeyEvent>
#include <QTimer>

#include "dialogs/EstadoMensaje.h"
#include "platform/media/Resources.h"
#include "support/Preferencias.h"
#include "support/PuzzBas.h"
#include "support/Recursos.h"

namespace {

// Runs one notice or question as a modal form. The constructor creates the controls and hooks
// their handlers; Form_Load then sizes the window by the line count, draws the frames and shows
// either the exit button or the accept/reject pair. Keys and clicks all end in Cierra, and a
// question stores its answer in RespuestaMensaje just before. The flag cerrando_ makes whatever
// arrives after the first of them return at once.
constexpr vx::Color kGris = 0x808080;
constexpr vx::Color kMarino = 0x800000;  // RGB (0, 0, 128)

constexpr int kAnchoDialogo = 400;
constexpr int kLadoBoton = 56;
// Left edges of the strip's icons 11 (exit), 12 (reject) and 13 (accept).
constexpr int kIconoSalir = 491, kIconoNo = 540, kIconoSi = 589;

// Starts hidden, so that ColocaBotones shows only the buttons this kind of message needs.
vx::PictureBox* NuevoBoton(QWidget* padre, const char* nombre) {
  auto* b = new vx::PictureBox(padre);
  b->setObjectName(nombre);
  b->setBorder(vx::PictureBox::Border::None);
  b->setSize(kLadoBoton, kLadoBoton);
  b->canvas().backColor = vx::kFaceGrey;
  b->canvas().fillColor = vx::kFaceGrey;
  b->canvas().fillStyle = vx::FillStyle::Solid;
  b->canvas().cls();
  b->hide();
  return b;
}

void Manita(vx::PictureBox& b) {
  // Moves arrive in a stream; the hand is set only while the button still has the default pointer.
  if (b.pointer() == vx::kPointerDefault) PonCursor(b, kManoIndice);
}

}  // namespace

Mensajes::Mensajes(const std::string& titulo, const std::string& texto, Integer lineas, Integer botones)
    : vx::Form(vx::WindowOnTop()),
      LineasMensaje(lineas),
      BotonesMensaje(botones),
      titulo_(titulo),
      texto_(texto) {
  setObjectName("mensajes");
  setBackColor(vx::kFaceGrey);

  Tex_Titulo = new vx::Label(this);
  Tex_Titulo->setObjectName("Tex_Titulo");
  Tex_Titulo->setFontPixels(16, true);
  Tex_Titulo->setForeColor(kMarino);
  Tex_Titulo->setBackColor(vx::kFaceGrey);
  Tex_Titulo->setAlignment(vx::Label::Align::Left);

  Tex_Mensaje = new vx::Label(this);
  Tex_Mensaje->setObjectName("Tex_Mensaje");
  Tex_Mensaje->setFontPixels(13, false);
  Tex_Mensaje->setForeColor(vx::kBlack);
  Tex_Mensaje->setBackColor(vx::kFaceGrey);
  Tex_Mensaje->setAlignment(vx::Label::Align::Left);
  Tex_Mensaje->setWordWrap(true);

  Pic_Si = NuevoBoton(this, "Pic_Si");
  Pic_No = NuevoBoton(this, "Pic_No");
  Pic_Salir = NuevoBoton(this, "Pic_Salir");

  // Takes the focus so that every key reaches the form; it lies outside the visible area.
  Pic_Focus = new vx::PictureBox(this);
  Pic_Focus->setObjectName("Pic_Focus");
  Pic_Focus->setBorder(vx::PictureBox::Border::None);
  Pic_Focus->setSize(17, 16);
  Pic_Focus->moveTo(-30, 65);
  Pic_Focus->setFocusPolicy(Qt::StrongFocus);

  auto alPulsar = [](std::function<void()> accion) {
    return [accion](int button, int, int, int) {
      if (button == vx::kLeftButton) accion();
    };
  };
  Pic_Si->MouseDown = alPulsar([this] { Pic_Si_Click(); });
  Pic_No->MouseDown = alPulsar([this] { Pic_No_Click(); });
  Pic_Salir->MouseDown = alPulsar([this] { Pic_Salir_Click(); });
  Pic_Si->MouseMove = [this](int, int, int, int) { Manita(*Pic_Si); };
  Pic_No->MouseMove = [this](int, int, int, int) { Manita(*Pic_No); };
  Pic_Salir->MouseMove = [this](int, int, int, int) { Manita(*Pic_Salir); };

  Tex_Titulo->setCaption(titulo);
  Tex_Mensaje->setCaption(texto);
  // A screen reader hears an alert of this title, and its text from the label; the hidden
  // control that takes the keys is named after what any key does.
  vx::SetAccess(*this, vx::AccessRole::Alert, titulo);
  vx::SetAccess(*Pic_Focus, vx::AccessRole::Button, botones == 1 ? "Salir" : "Aceptar");
  vx::SetAccess(*Pic_Si, vx::AccessRole::Button, "Aceptar");
  vx::SetAccess(*Pic_No, vx::AccessRole::Button, "Rechazar");
  vx::SetAccess(*Pic_Salir, vx::AccessRole::Button, "Salir");

  Load = [this] { Form_Load(); };
  Activate = [this] { Form_Activate(); };
}

void Mensajes::Form_Load() {
  vx::SetScreenPointer(vx::kPointerDefault);
  // Two lines give a height of 16 * 2 + 135 = 167. The message label then spans 50 to 85, and a
  // question's buttons span 98 to 154, which leaves 13 pixels below them.
  setSize(kAnchoDialogo, 16 * LineasMensaje + 135);
  centreOnScreen();
  Tex_Titulo->moveTo(20, 15);
  Tex_Titulo->setSize(365, 22);
  Tex_Mensaje->moveTo(20, 50);
  Tex_Mensaje->setSize(365, 16 * LineasMensaje + 3);
  // Both calls read the labels' final places and sizes, so they must come after the moves above.
  DibujaMarcos();
  ColocaBotones();
  if (PreferenciasActuales().Pistas) {
    Pic_Si->setToolTipText("Aceptar");
    Pic_No->setToolTipText("Rechazar");
    Pic_Salir->setToolTipText("Salir");
  }
  // Runs inside the modal loop, once the window is on the screen. Without a window manager the
  // window is never activated by itself, so the focus is given here as well.
  QTimer::singleShot(0, this, [this] {
    // The form may already have been closed when this queued call runs.
    if (!isVisible()) return;
    raise();
    activateWindow();
    Pic_Focus->setFocus();
    if (AlMostrarMensaje) AlMostrarMensaje(titulo_, texto_, *this);
  });
}

void Mensajes::DibujaMarcos() {
  vx::Canvas& c = canvas();
  const int sw = width(), sh = height();
  c.cls();
  // Raised border two pixels wide.
  c.fillRect({0, 0, sw - 2, 2}, vx::kWhite);
  c.fillRect({0, 0, 2, sh - 2}, vx::kWhite);
  // The grey sides are drawn over the full length after the white ones, so the top right and
  // bottom left corners end up grey.
  c.fillRect({sw - 2, 0, sw, sh}, kGris);
  c.fillRect({0, sh - 2, sw, sh}, kGris);
  // Sunken frame around each label, the title's first.
  for (const vx::Label* e : {Tex_Titulo, Tex_Mensaje}) {
    const int l = e->left(), t = e->top(), w = e->width(), h = e->height();
    // The left side stands six pixels off the text. For the title, at (20, 15) and 365 by 22, the
    // frame runs from (14, 14) to (385, 37).
    c.line(l - 6, t - 1, l + w, t - 1, kGris);
    c.line(l - 6, t - 1, l - 6, t + h, kGris);
    c.line(l + w, t + h, l + w, t, vx::kWhite);
    c.line(l + w, t + h, l - 5, t + h, vx::kWhite);
  }
  surface().refresh();
}

void Mensajes::ColocaBotones() {
  vx::Surface tira;
  // Without the strip the buttons stay plain grey but are still placed and still answer.
  const bool hayTira = vx::LoadImageResource("BmpBoton", tira);
  auto icono = [&](vx::PictureBox& b, int x) {
    b.canvas().cls();
    if (hayTira) b.canvas().bitBlt(3, 3, 48, 48, tira, x, 1);
  };
  const int abajo = Tex_Mensaje->top() + Tex_Mensaje->height();
  if (BotonesMensaje == 1) {
    icono(*Pic_Salir, kIconoSalir);
    Pic_Salir->moveTo(kAnchoDialogo - Pic_Salir->width() - 15, abajo + 15);
    Pic_Salir->show();
  } else {
    // A question that closes without passing through Responde therefore counts as rejected.
    RespuestaMensaje = false;
    icono(*Pic_No, kIconoNo);
    icono(*Pic_Si, kIconoSi);
    Pic_Si->moveTo(100, abajo + 13);
    Pic_No->moveTo(250, abajo + 13);
    Pic_Si->show();
    Pic_No->show();
  }
}

void Mensajes::Form_Activate() { Pic_Focus->setFocus(); }

// The key itself is not examined: the form's own key handlers would see only keys with a code.
void Mensajes::keyPressEvent(QKeyEvent* e) {
  // Accepting the event keeps the key from travelling on to a parent widget.
  e->accept();
  Form_KeyPress();
}

// Tab is a key like any other here: it answers instead of moving the focus.
bool Mensajes::focusNextPrevChild(bool) { return false; }

// In a question any key accepts, Escape included; rejecting takes a click on Pic_No. A notice
// closed by a key skips the sound that a click on its exit button plays.
void Mensajes::Form_KeyPress() {
  if (cerrando_) return;
  if (BotonesMensaje != 1) {
    Pic_Si_Click();
    return;
  }
  Cierra();
  vx::SetScreenPointer(vx::kPointerDefault);
}

void Mensajes::Pic_Si_Click() { Responde(true); }

void Mensajes::Pic_No_Click() { Responde(false); }

void Mensajes::Pic_Salir_Click() {
  if (cerrando_ || BotonesMensaje != 1) return;
  // Set before the sound, so that a press handled meanwhile stops at the check above.
  cerrando_ = true;
  vx::SetScreenPointer(vx::kPointerHourglass);
  TocaSonido(kSonidoSalida);
  Cierra();
  vx::SetScreenPointer(vx::kPointerDefault);
}

void Mensajes::Responde(bool respuesta) {
  if (cerrando_) return;
  cerrando_ = true;
  vx::SetScreenPointer(vx::kPointerHourglass);
  TocaSonido(kSonidoSalida);
  // Stored before closing, because the caller reads it as soon as the modal call returns.
  RespuestaMensaje = respuesta;
  Cierra();
  vx::SetScreenPointer(vx::kPointerDefault);
}

void Mensajes::Cierra() {
  // Form_KeyPress arrives here on a notice without having set the flag. The three callers each put
  // the default pointer back afterwards.
  cerrando_ = true;
  vx::SetScreenPointer(vx::kPointerHourglass);
  closeForm();
}
