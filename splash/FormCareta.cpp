// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The form `careta`: layout, frame and the two scrolling passes of the title, ended by any key.
#include "splash/FormCareta.h"

#include "platform/media/Resources.h"
#include "support/PuzzBas.h"

namespace {

constexpr vx::Color kGrisOscuro = 0x808080;
constexpr int kAncho = 287, kAlto = 150;     // the scrolling window
constexpr int kArriba = 150, kFinal = -200;  // first and last logo top of a pass
constexpr int kPasadas = 2;

}  // namespace

Careta::Careta() {
  setObjectName("careta");
  setBackColor(vx::kBlack);

  Pic_Todos = new vx::PictureBox(this);
  Pic_Todos->setObjectName("Pic_Todos");
  Pic_Todos->setBorder(vx::PictureBox::Border::None);
  Pic_Todos->setSize(323, 209);
  Pic_Todos->canvas().backColor = vx::kBlack;
  Pic_Todos->canvas().cls();

  Pic_Careta = new vx::PictureBox(Pic_Todos);
  Pic_Careta->setObjectName("Pic_Careta");
  Pic_Careta->setBorder(vx::PictureBox::Border::None);
  Pic_Careta->setSize(kAncho, kAlto);
  Pic_Careta->moveTo(15, 29);
  Pic_Careta->canvas().backColor = vx::kBlack;
  Pic_Careta->canvas().cls();
  Pic_Careta->setFocusPolicy(Qt::StrongFocus);
  Pic_Careta->KeyPress = [this](int) { Pic_Careta_KeyPress(); };

  // A missing picture leaves its part of the frame black.
  vx::LoadImageResource("Logo", Pic_Logo);
  vx::LoadImageResource("Icono", Pic_Icono);
  vx::LoadImageResource("Bmp", Pic_Bmp);

  Load = [this] { Form_Load(); };
  Activate = [this] { Form_Activate(); };
  // Keys that reach the form while the window has not got the focus end the splash as well.
  KeyPress = [this](int) { Pic_Careta_KeyPress(); };
}

void Careta::Form_Load() {
  const int sw = vx::ScreenWidth(), sh = vx::ScreenHeight();
  coverScreen();
  Pic_Todos->moveTo((sw - Pic_Todos->width()) / 2, (sh - Pic_Todos->height()) / 2);
  DibujaMarco();
}

void Careta::DibujaMarco() {
  vx::Canvas& c = Pic_Todos->canvas();
  c.cls();
  c.box(13, 27, 13 + 292 - 1, 27 + 154 - 1, vx::kFaceGrey);
  c.line(13, 27, 303, 27, kGrisOscuro);
  c.line(13, 27, 13, 179, kGrisOscuro);
  Pic_Todos->refresh();
}

void Careta::DibujaFotograma() {
  vx::Canvas& c = Pic_Careta->canvas();
  c.cls();
  c.bitBlt(27, Y, 97, 44, Pic_Logo, 0, 0);
  c.bitBlt(214, Y + 5, 34, 34, Pic_Icono, 0, 0);
  c.bitBlt(27, Y + 80, 236, 49, Pic_Bmp, 0, 0);
  c.bitBlt(25, Y + 186, 240, 15, Pic_Bmp, 0, 72);
  Pic_Careta->refresh();
}

void Careta::Form_Activate() {
  if (animada_) return;
  animada_ = true;
  Vueltas = 1;
  // Without a window manager nothing activates the window: ask for the keyboard ourselves.
  raise();
  activateWindow();
  Pic_Careta->setFocus();
  Y = kArriba;
  int fotograma = 0;
  while (!Fin) {
    DibujaFotograma();
    if (AlDibujarCareta) AlDibujarCareta(++fotograma, *this);
    Espera(7);
    vx::DoEvents();
    // Closed by the window system: there is nothing left to show.
    if (!isVisible()) break;
    --Y;
    if (Y < kFinal) {
      Y = kArriba;
      ++Vueltas;
      if (Vueltas > kPasadas) Fin = true;
    }
  }
  closeForm();
}

void Careta::Pic_Careta_KeyPress() { Fin = true; }
