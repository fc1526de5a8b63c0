// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game window's controls, created in their design state; app/Ventana.h hooks their handlers.
#include "core/Volderix.h"

#include "platform/media/Resources.h"

using namespace vx;

namespace {
// One thickness serves both bars and the corner, so their sizes match: on a 1920 × 1080 screen the
// viewport is 1904 × 1064, the bars 1904 × 16 and 16 × 1064, the corner 16 × 16.
constexpr int kScrollBarThickness = 16;
}  // namespace

// Each parent is created before its children, since the pointers to the viewport and the work area
// hold nothing until assigned here. The model window belongs to the work area and so moves with
// it.
Volderix::Volderix() {
  setWindowTitle("Volderix");
  setBackColor(kFaceGrey);

  Vista_Trabajo = new Viewport(this, kFaceGrey);
  Vista_Trabajo->setSize(ScreenWidth() - kScrollBarThickness, ScreenHeight() - kScrollBarThickness);
  Pic_Trabajo = new PictureBox(Vista_Trabajo);
  Pic_Muestra = new PictureBox(Pic_Trabajo);
  Pic_Muestra->hide();
  BarraHor = new ScrollBar(Qt::Horizontal, this);
  BarraHor->setSize(ScreenWidth() - kScrollBarThickness, kScrollBarThickness);
  BarraVer = new ScrollBar(Qt::Vertical, this);
  BarraVer->setSize(kScrollBarThickness, ScreenHeight() - kScrollBarThickness);
  Pic_Cuadrito = new PictureBox(this);
  Pic_Cuadrito->setSize(kScrollBarThickness, kScrollBarThickness);
  Pic_Cuadrito->canvas().backColor = kFaceGrey;
  Pic_Cuadrito->canvas().cls();
  Pic_BotonesSiempre = new PictureBox(this);
  Pic_BotonesSiempre->setSize(0, 0);
  Pic_BotonesSiempre->hide();
  Pic_Cronome = new PictureBox(this);
  Pic_Cronome->hide();

  LoadImageResource("BmpBoton", Pic_BmpBoton);

  Timer1 = new Timer(this);
  Timer1->setInterval(1000);
}
