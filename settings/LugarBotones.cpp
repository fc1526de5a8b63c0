// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The button-placement panel: for each command, the always-visible bar or the right-click bar.
#include <QRadioButton>

#include "core/NumerosComando.h"
#include "core/Volderix.h"
#include "settings/Aspecto.h"
#include "settings/FormAbrirFic.h"
#include "support/PuzzBas.h"
#include "support/Recursos.h"

namespace {

// Builds a hidden panel that covers the whole dialog, with one frame per command holding its name,
// its icon and two choices. Opening the panel fills the frames from the settings, and leaving it
// writes the choices back, so between the two the controls alone hold what the player has picked.
// The frames are made once, with the dialog, and reused at each opening.
constexpr int kMarcoX[12] = {0, 32, 32, 33, 32, 235, 235, 235, 235, 438, 438, 438};
// Commands count from 1, so entry 0 is only filler and `kNroComandos` may not exceed 11. Command
// 6, for example, has its frame at (235, 138). Rows are 114 pixels apart and frames 90 high, which
// leaves a gap of 24.
constexpr int kMarcoY[12] = {0, 24, 138, 252, 366, 24, 138, 252, 366, 24, 138, 252};

// Strips spaces from both ends; a text that is empty or all spaces gives an empty one. "  Zoom "
// has its first letter at 2 and its last at 5, so 4 characters are kept.
std::string SinBlancos(const std::string& s) {
  const auto a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Sets the hand only while the pointer is the default one, so repeated mouse moves do not set it
// again.
void Manita(vx::Control& c) {
  if (c.pointer() == vx::kPointerDefault) PonCursor(c, kManoIndice);
}

}  // namespace

// Reads the command names for the screen reader here, so `G.Tablas.TextoBoton` must be filled
// before the dialog is constructed.
void AbrirFic::CreaLugarBotones() {
  Pic_LugarBotones = NuevoPanel(this, "Pic_LugarBotones", 0, 0, 640, 480);
  Pic_LugarBotones->hide();
  for (int i = 1; i <= kNroComandos; ++i) {
    const std::string n = std::to_string(i);
    vx::PictureBox* marco =
        NuevoPanel(Pic_LugarBotones, ("Picture2_" + n).c_str(), kMarcoX[i], kMarcoY[i], 171, 90);
    vx::Canvas& c = marco->canvas();
    c.box(0, 0, 170, 89, kGris);
    // The white top and left edges go over the grey box, so they must be drawn after it to give
    // the raised look.
    c.line(0, 0, 170, 0, vx::kWhite);
    c.line(0, 0, 0, 89, vx::kWhite);
    Picture2[i] = marco;

    Lab_Botones[i] = new vx::Label(marco);
    Lab_Botones[i]->setObjectName(("Lab_Botones" + n).c_str());
    Lab_Botones[i]->moveTo(4, 4);
    Lab_Botones[i]->setSize(159, 18);
    Lab_Botones[i]->setForeColor(kAzul);
    Lab_Botones[i]->setBackColor(vx::kFaceGrey);
    Lab_Botones[i]->setFontPixels(12);

    Pic_BotLugBot[i] = NuevoPanel(marco, ("Pic_BotLugBot" + n).c_str(), 4, 26, 56, 56);

    Opt_Siempre[i] = new vx::OptionButton(marco);
    Opt_Siempre[i]->setObjectName(("Opt_Siempre" + n).c_str());
    Opt_Siempre[i]->moveTo(68, 34);
    Opt_Siempre[i]->setSize(92, 18);
    Opt_Siempre[i]->setCaption("Siempre visible");
    Opt_Derecho[i] = new vx::OptionButton(marco);
    Opt_Derecho[i]->setObjectName(("Opt_Derecho" + n).c_str());
    Opt_Derecho[i]->moveTo(68, 58);
    Opt_Derecho[i]->setSize(93, 18);
    Opt_Derecho[i]->setCaption("Botón derecho");
    for (vx::OptionButton* o : {Opt_Siempre[i], Opt_Derecho[i]}) {
      o->setFontPixels(11);
      o->setBackColor(vx::kFaceGrey);
      // `o` is captured by value because the loop variable no longer exists when the mouse moves.
      o->MouseMove = [o](int, int, int, int) { Manita(*o); };
    }
    // Each row's choices belong to its command: the row is a group of its name, and each choice
    // says the command as well, for a reader that speaks only the focused control.
    const std::string comando = SinBlancos(G.Tablas.TextoBoton[i]);
    vx::SetAccess(*marco, vx::AccessRole::Group, comando);
    vx::SetAccess(*Pic_BotLugBot[i], vx::AccessRole::Picture, comando);
    for (vx::OptionButton* o : {Opt_Siempre[i], Opt_Derecho[i]})
      vx::SetAccessDescription(*o->button(), comando);
  }
  Pic_SalirPicBotones = NuevoPanel(Pic_LugarBotones, "Pic_SalirPicBotones", 553, 400, 56, 56);
  Pic_SalirPicBotones->MouseDown = [this](int, int, int, int) { Pic_SalirPicBotones_Click(); };
  Pic_SalirPicBotones->MouseMove = [this](int, int, int, int) { PonManitaSi(*Pic_SalirPicBotones, true); };
  vx::SetAccess(*Pic_LugarBotones, vx::AccessRole::Group, "Personalizar Botones");
  vx::SetAccess(*Pic_SalirPicBotones, vx::AccessRole::Button, "Salir de Personalizar Botones");
}

// Loads everything afresh at each opening, so the panel shows the choices as last stored.
void AbrirFic::Bot_Botones_Click() {
  for (int i = 1; i <= kNroComandos; ++i) {
    Lab_Botones[i]->setCaption(SinBlancos(G.Tablas.TextoBoton[i]));
    vx::Canvas& icono = Pic_BotLugBot[i]->canvas();
    icono.cls();
    // Icons are 48 pixels wide and start every 49, after a first column: command 3 is read from 2
    // × 49 + 1 = 99.
    icono.bitBlt(3, 3, 48, 48, v.Pic_BmpBoton, (i - 1) * 49 + 1, 1);
    Pic_BotLugBot[i]->refresh();
    // Both choices are cleared first, and only then are those set in the settings marked.
    Opt_Siempre[i]->setValue(false);
    Opt_Derecho[i]->setValue(false);
    if (G.Ajustes.BotonSiempre[i]) Opt_Siempre[i]->setValue(true);
    if (G.Ajustes.BotonDerecho[i]) Opt_Derecho[i]->setValue(true);
  }
  vx::Canvas& salir = Pic_SalirPicBotones->canvas();
  salir.cls();
  salir.bitBlt(4, 4, 48, 48, v.Pic_BmpBoton, 491, 1);
  Pic_SalirPicBotones->refresh();

  Pic_LugarBotones->moveTo(0, 0);
  vx::Canvas& c = Pic_LugarBotones->canvas();
  c.box(0, 0, 639, 479, kGris);
  c.line(0, 0, 640, 0, vx::kWhite);
  c.line(0, 0, 0, 480, vx::kWhite);
  Pic_LugarBotones->show();
  // The panel has to lie above its sibling controls, as it fills the same 640 × 480 area.
  Pic_LugarBotones->raise();
  Pic_LugarBotones->refresh();
  // The keys go on in the panel, which covers the control that had them.
  (Opt_Derecho[1]->value() ? Opt_Derecho[1] : Opt_Siempre[1])->setFocus(Qt::OtherFocusReason);
}

// There is no cancel in the panel itself: leaving it stores the choices, and only rejecting the
// whole dialog brings the earlier ones back.
void AbrirFic::Pic_SalirPicBotones_Click() {
  vx::SetScreenPointer(vx::kPointerHourglass);
  TocaSonido(kSonidoSalida);
  for (int i = 1; i <= kNroComandos; ++i) {
    G.Ajustes.BotonSiempre[i] = Opt_Siempre[i]->value();
    G.Ajustes.BotonDerecho[i] = Opt_Derecho[i]->value();
  }
  // Asked before hiding, because Qt takes the focus away from a control that is hidden.
  const bool teclas = Pic_LugarBotones->isAncestorOf(focusWidget());
  Pic_LugarBotones->hide();
  // The focus returns to the button that opened the panel, but only if it was inside the panel.
  if (teclas) Bot_Botones->setFocus(Qt::OtherFocusReason);
  vx::SetScreenPointer(vx::kPointerDefault);
}
