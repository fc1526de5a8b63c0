// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game window `volderix`: the full-screen form, its controls and its off-screen raster buffers.
#pragma once

#include "core/PuzzGbl.h"
#include "platform/controls/Controls.h"
#include "platform/raster/Canvas.h"

// The pointer the work area or the chronometer last applied, kept so that a move changes it only
// when the place under it asks for another one.
inline constexpr Integer kCursorFlecha = 0;   // the plain arrow
inline constexpr Integer kCursorEnCasa = 1;   // work area: the green hand, over a piece at home
inline constexpr Integer kCursorFuera = 2;    // work area: the red hand, over a piece away from home
inline constexpr Integer kCursorNinguno = 9;  // none applied yet
// What lies under the pointer on the chronometer; the zone is also the pointer it shows.
inline constexpr Integer kZonaInactiva = 0;  // the segment of the current state: the arrow
inline constexpr Integer kZonaArrastre = 1;  // the drag area: the white hand
inline constexpr Integer kZonaActiva = 2;    // the segment that starts or stops it: the pointing hand

class Volderix : public vx::Form {
  Q_OBJECT
 public:
  Volderix();

  // Off-screen raster buffers (picture boxes that are never shown).
  vx::Canvas Pic_W;             // the image file as loaded
  vx::Canvas Pic_Origin;        // the admitted image, zoomed; its persistent picture
  vx::Canvas Pic_Bitmap;        // the cut picture with the outlines
  vx::Canvas Pic_Mascara;       // inner shapes of the two-piece families
  vx::Canvas Pic_Temporal;      // tab templates of "Irregulares"
  vx::Canvas Pic_PiezaImagen;   // the piece being drawn: its pixels, black outside
  vx::Canvas Pic_PiezaMascara;  // its mask: black inside, white outside
  vx::Canvas Pic_PiezaFinal;    // scratch for composing a piece over its background
  vx::Canvas Pic_PiezaColor;    // plain colour source while placed pieces are shown
  vx::Canvas Pic_Imagen;        // back buffer of the work area
  vx::Canvas Pic_BmpBoton;      // the button icon strip

  // Controls on the screen.
  vx::Viewport* Vista_Trabajo;  // the visible part of the work area, beside the scroll bars
  vx::PictureBox* Pic_Trabajo;  // the work area, moved by the scroll bars inside Vista_Trabajo
  vx::PictureBox* Pic_Muestra;  // the model window, a child of the work area
  vx::ScrollBar* BarraHor;
  vx::ScrollBar* BarraVer;
  vx::PictureBox* Pic_Cuadrito;        // the corner between the scroll bars
  vx::PictureBox* Pic_BotonesSiempre;  // the always-visible button bar (empty until it is laid out)
  std::array<vx::PictureBox*, 12> Pic_BotonSiempre{};  // its buttons, by command 1..11
  vx::PictureBox* Pic_BotonesDerecho = nullptr;        // the pop-up bar, on the work area
  std::array<vx::PictureBox*, 12> Pic_BotonDerecho{};  // its buttons, by command 1..11
  vx::PictureBox* Pic_BSInfo = nullptr;                // the information strip of the always-visible bar
  vx::PictureBox* Pic_Cronome;                         // the chronometer display

  // The pointer of the work area; what it drags is in G.
  Integer CursorTrabajo = kCursorNinguno;  // pointer last given to the work area
  Integer CursorNuevo = kCursorFlecha;

  // The chronometer window and its one-second tick, running for the whole life of the window.
  vx::Timer* Timer1;
  Integer ZonaCrono = kZonaInactiva;     // under the pointer
  Integer CursorCrono = kCursorNinguno;  // zone whose pointer was last applied
  // While it runs, the count follows the monotonic clock: the reading at which the current second of
  // TiempoJuego began, and TiempoJuego as the clock last left it (another value was set from outside).
  double InicioSegundo = 0;
  Long TiempoContado = 0;

 protected:
  // Tab and Shift+Tab go to the window's keys, which take the focus from piece to piece.
  bool focusNextPrevChild(bool /*next*/) override { return false; }
};
