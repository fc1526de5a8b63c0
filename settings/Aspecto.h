// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings dialog's look: its colours, its font, its panels and the places in the small-image strip.
#pragma once
#include <string>

#include "platform/controls/Controls.h"

constexpr vx::Color kGris = 0x808080;
constexpr vx::Color kAzul = 0xFF0000;
constexpr vx::Color kRojo = 0x0000FF;
constexpr vx::Color kAmarillo = 0x00FFFF;
constexpr vx::Color kAmarilloClaro = 0x80FFFF;

// Places in the strip Pic_BmpVario (318 × 24), all at y = 1.
constexpr int kAnchoBmpVario = 318, kAltoBmpVario = 24;
constexpr int kAnchoForma = 26, kAltoForma = 22;
constexpr int FormaX(int i) { return 1 + kAnchoForma * i; }  // shape icon i = 0..5
constexpr int kFlechaArribaX = 158, kFlechaAbajoX = 183, kFlechaArribaPulsadaX = 208,
              kFlechaAbajoPulsadaX = 233;
constexpr int kAnchoFlecha = 24, kAltoFlecha = 14;
constexpr int kSelectorX = 258, kSelectorPulsadoX = 288;
constexpr int kAnchoSelector = 29, kAltoSelector = 20;

// "MS Sans Serif" 8.25 pt, the font of the panels.
const vx::Font& FuenteDialogo(bool negrita = false);

// A picture box placed in its parent, light grey, with the dialog's font.
vx::PictureBox* NuevoPanel(QWidget* padre, const char* nombre, int x, int y, int ancho, int alto,
                           vx::Color fondo = vx::kFaceGrey);

// Draws shape button i: its icon on yellow, dimmed when the shape cannot be chosen.
void DibujaForma(vx::PictureBox& boton, const vx::Surface& tira, int i);
