// Admission of the puzzle picture: the size rule, and the last session's image loaded and zoomed.
#pragma once
#include <string>

class Volderix;

enum class ResultadoImagen { Admitida, Rechazada, NoEncontrada };

// The size of a picture side after zooming: the fraction is dropped.
int LadoConZoom(int lado, int zoom);
// A zoomed picture of this size can be cut into a puzzle.
bool TamanoAdmitido(int ancho, int alto);

std::string TextoImagenNoValida(int ancho, int alto);
std::string TextoImagenNoEncontrada(const std::string& fichero);

// Loads FicheroImagen into Pic_W, zooms it into Pic_Origin and applies the size rule. A refused or
// missing image is told to the player and replaced by the blank picture.
ResultadoImagen CargaImagenSesion(Volderix& v);
// The plain white 320 × 240 picture cut when no admissible image is available.
void PonImagenEnBlanco(Volderix& v);
