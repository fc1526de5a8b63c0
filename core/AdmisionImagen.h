// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Admission of the puzzle picture: the size rule, and the last session's image loaded and zoomed.
#pragma once
#include <string>

class Volderix;

enum class ResultadoImagen { Admitida, Rechazada, NoEncontrada };

// The sizes a zoomed picture may have to be cut into a puzzle, both ends included.
inline constexpr int kAnchoMinimo = 320, kAnchoMaximo = 1024;
inline constexpr int kAltoMinimo = 240, kAltoMaximo = 768;

// The size of a picture side after zooming: the fraction is dropped.
int LadoConZoom(int lado, int zoom);
// A zoomed picture of this size can be cut into a puzzle.
bool TamanoAdmitido(int ancho, int alto);

// The two indented lines that tell the limits, each ended by fin (the messages differ in it).
std::string LineasLimites(const std::string& fin);
std::string TextoImagenNoValida(int ancho, int alto);
std::string TextoImagenNoEncontrada(const std::string& fichero);

// Loads FicheroImagen into Pic_W, zooms it into Pic_Origin and applies the size rule. A refused or
// missing image is told to the player and replaced by the blank picture.
ResultadoImagen CargaImagenSesion(Volderix& v);
// The plain white 320 × 240 picture cut when no admissible image is available.
void PonImagenEnBlanco(Volderix& v);
