// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings dialog's rules that need no window: zoom proposal and limits, preview size, the shapes
// a picture allows, the piece counts it offers, spinner steps, the demonstration's distance, texts.
#pragma once
#include <string>
#include <vector>

#include "core/PuzzGbl.h"

// The zoom that brings a picture of W × H pixels into the admitted sizes, in multiples of 5 (100
// when it fits already). The result may still be unusable: see ZoomUtilizable.
int ZoomPropuesto(int ancho, int alto);
// A zoom the spinner may show that also makes a picture of W × H an admitted puzzle picture.
bool ZoomUtilizable(int zoom, int ancho, int alto);

struct MedidasModelo {
  int ancho = 240, alto = 180;
};
// The preview of a W × H picture in the 240 × 180 box: its proportions kept, top-left aligned.
MedidasModelo CalculaModelo(int ancho, int alto);

// "Irregulares" and "Estrellas/Rect." need a picture that is not too elongated (r = W / H).
bool PermiteIrregulares(Single r);
bool PermiteEstrellas(Single r);

// The grids n = 3..20 whose pieces of a W × H source picture are 24 to 140 pixels on both sides.
std::vector<int> LadosPosibles(int ancho, int alto);

// One spinner step: to the next multiple of 5 above, or below (3 steps down to 0).
int PasoArriba(int valor);
int PasoAbajo(int valor);

// Pixels of the diagonal the demonstration piece is pulled in by, for an attraction factor.
int DistanciaAtraccion(int factor);

// The message texts of the picture choice and of the zoom spinner.
std::string TextoImagenRechazada(int ancho, int alto);
std::string TextoImagenAdaptada(int ancho, int alto);
std::string TextoZoomFueraDeLimites();
std::string TextoImagenIlegible(const std::string& nombre);
std::string TextoPortapapelesIlegible();
std::string TextoPortapapelesNoGuardado(const std::string& carpeta);
