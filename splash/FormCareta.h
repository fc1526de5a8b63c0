// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The form `careta`: a black screen with a small framed window where the title scrolls up twice.
#pragma once
#include <functional>

#include "platform/controls/Controls.h"
#include "platform/raster/Canvas.h"

class Careta : public vx::Form {
  Q_OBJECT
 public:
  Careta();

  vx::PictureBox* Pic_Todos;   // the centred panel with the frame
  vx::PictureBox* Pic_Careta;  // the scrolling window; takes the keyboard
  // Sources of the frames, never shown.
  vx::Canvas Pic_Logo, Pic_Icono, Pic_Bmp;

  bool Fin = false;
  int Y = 150;  // top of the logo in Pic_Careta
  int Vueltas = 0;

 private:
  void Form_Load();
  void Form_Activate();
  void Pic_Careta_KeyPress();
  void DibujaMarco();
  void DibujaFotograma();

  bool animada_ = false;  // activation may come again while the animation yields
};

// Test seam: when set, called after every frame has been drawn and before its pause, with the
// frame's number (from 1) and the form, so a test can count frames, read them and press keys.
inline std::function<void(int fotograma, Careta& careta)> AlDibujarCareta;
