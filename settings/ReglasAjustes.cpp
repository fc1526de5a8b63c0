// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings dialog's rules that need no window.
#include "settings/ReglasAjustes.h"

#include <cmath>

#include "core/AdmisionImagen.h"

namespace {

// Checked by ZoomUtilizable alone; ZoomPropuesto may return a value outside them.
constexpr int kZoomMinimo = 5, kZoomMaximo = 995;

// Rounds to the nearest whole number, halves to the even neighbour.
int Redondea(double x) { return static_cast<int>(std::nearbyint(x)); }

// A number as the messages print it: a blank in front of a positive one.
std::string ConSigno(int n) { return (n >= 0 ? " " : "") + std::to_string(n); }

}  // namespace

// A side that is too small asks for enlarging and one that is too large for reducing. When a
// picture has both, reducing wins, and ZoomUtilizable then tells whether the result serves.
int ZoomPropuesto(int ancho, int alto) {
  if (ancho <= 0 || alto <= 0) return 100;
  int zoom = 100;
  if (ancho < kAnchoMinimo || alto < kAltoMinimo) {
    int mayor = 0;
    // The extra 1 keeps rounding from leaving the side short of the minimum. The larger of the two
    // zooms is kept, so that both sides reach theirs.
    if (ancho < kAnchoMinimo) mayor = Redondea(100.0 * kAnchoMinimo / ancho + 1);
    if (alto < kAltoMinimo) mayor = std::max(mayor, Redondea(100.0 * kAltoMinimo / alto + 1));
    zoom = mayor;
  }
  // Goes up to the next multiple of 5, even from an exact one: 152 and 150 both give 155.
  if (zoom != 100) zoom = zoom + 5 - zoom % 5;
  if (ancho > kAnchoMaximo || alto > kAltoMaximo) {
    // Larger than any percentage worked out below, so the first side over its maximum replaces it.
    int menor = 1 << 30;
    if (ancho > kAnchoMaximo) menor = Redondea(100.0 * kAnchoMaximo / ancho - 1);
    if (alto > kAltoMaximo) menor = std::min(menor, Redondea(100.0 * kAltoMaximo / alto - 1));
    zoom = menor;
  }
  // Rounds down, so that a reduced picture stays within the maximum: 47 gives 45. An enlarged zoom
  // is already a multiple and does not change. Under 5 it becomes 0, which ZoomUtilizable refuses.
  if (zoom != 100) zoom = zoom - zoom % 5;
  return zoom;
}

bool ZoomUtilizable(int zoom, int ancho, int alto) {
  if (zoom < kZoomMinimo || zoom > kZoomMaximo) return false;
  return TamanoAdmitido(LadoConZoom(ancho, zoom), LadoConZoom(alto, zoom));
}

// Starts from the full box and shortens one side only: 300 × 300 gives 180 × 180, 480 × 240 gives
// 240 × 120, and an exact 4:3 fills the box.
MedidasModelo CalculaModelo(int ancho, int alto) {
  MedidasModelo m;
  if (ancho <= 0 || alto <= 0) return m;
  const Single r = static_cast<Single>(ancho) / static_cast<Single>(alto);
  const Single cuatroTercios = 4.0f / 3.0f;
  if (r < cuatroTercios) m.ancho = Redondea(r * 180.0f);
  if (r > cuatroTercios) m.alto = Redondea(240.0f / r);
  return m;
}

// Both limits are included. A picture of 1000 × 450, with r about 2.22, is refused here but
// allowed by PermiteEstrellas.
bool PermiteIrregulares(Single r) { return !(r < 0.476f || r > 2.1f); }
bool PermiteEstrellas(Single r) { return !(r < 0.416f || r > 2.4f); }

std::vector<int> LadosPosibles(int ancho, int alto) {
  std::vector<int> lados;
  for (int n = 3; n <= 20; ++n) {
    // Whole pixels per piece, the remainder dropped. 640 × 480 offers 5 to 20: at 4 a piece would
    // be 160 wide, at 20 it is 32 × 24. For 1000 × 100 nothing fits and the list comes back empty.
    const int a = ancho / n, h = alto / n;
    if (a >= 24 && a <= 140 && h >= 24 && h <= 140) lados.push_back(n);
  }
  return lados;
}

int PasoArriba(int valor) { return valor + 5 - (valor + 5) % 5; }
// The remainder takes the sign of the dividend, so 3 gives -2 + 2 = 0. Nothing is clamped: 0 gives
// -5, and the caller must hold the lower limit.
int PasoAbajo(int valor) { return (valor - 5) - (valor - 5) % 5; }

// Falls as the factor rises: 0 gives 26, 50 gives 13, 100 gives 0. Multiplying first keeps the
// precision: 75 gives 650 / 100 = 6.
int DistanciaAtraccion(int factor) { return (100 - factor) * 26 / 100; }

std::string TextoImagenRechazada(int ancho, int alto) {
  const std::string& s = G.Tablas.SaltoLinea;
  // ConSigno brings its own leading blank, hence no space after the bracket or the x.
  return "La  imagen  que  acaba  de  seleccionar  (" + ConSigno(ancho) + " x" + ConSigno(alto) + " pixels)" +
         s +
         "no puede ser utilizada en Volderix.  Aunque se le aplique el máximo   valor   del   Zoom   no  "
         "entra  "
         "dentro  de  los  límites permitidos:" +
         s + s + LineasLimites(".") + s + s + "Seleccione otra imagen que sirva de fondo para el puzzle.";
}

// File1_Click shows this once the new zoom is already stored, as the last sentence tells the
// player.
std::string TextoImagenAdaptada(int ancho, int alto) {
  const std::string& s = G.Tablas.SaltoLinea;
  return "El   tamaño   de   la   imagen   que   acaba  de   seleccionar" + s + "(" + ConSigno(ancho) + " x" +
         ConSigno(alto) + " pixels ) no está dentro de los límites permitidos:" + s + s + LineasLimites(".") +
         s + s + "Se ha modificado el Zoom para adaptar la imagen a dichos límites.";
}

std::string TextoZoomFueraDeLimites() {
  const std::string& s = G.Tablas.SaltoLinea;
  return "Si se aplica este zoom a la imagen que ha seleccionado" + s +
         "se superan los límites permitidos:" + s + s + LineasLimites("") + s;
}

// nombre is shown as it comes: File1_Click passes the bare file name, ImagenUtilizable the whole
// path.
std::string TextoImagenIlegible(const std::string& nombre) {
  const std::string& s = G.Tablas.SaltoLinea;
  return "No  se  puede  leer  la  imagen  que  acaba  de  seleccionar:" + s + s + nombre + s + s +
         "El fichero ya no existe, está dañado o no es una imagen que Volderix sepa leer." + s +
         "Se mantiene la imagen elegida antes.";
}

std::string TextoPortapapelesIlegible() {
  const std::string& s = G.Tablas.SaltoLinea;
  return "No  se  puede  leer  la  imagen  del  Portapapeles:" + s + s +
         "está dañada o no es una imagen que Volderix sepa leer." + s +
         "Se mantiene la imagen elegida antes.";
}

std::string TextoPortapapelesNoGuardado(const std::string& carpeta) {
  const std::string& s = G.Tablas.SaltoLinea;
  // The file name is written out in the text, so a change to kFicheroPortapapeles must be repeated
  // here.
  return "No  se  ha  podido  guardar  la  imagen  del  Portapapeles  como" + s +
         "\"vxportap.bmp\" en la carpeta:" + s + s + carpeta + s + s +
         "Elija una carpeta en la que se pueda escribir, o bien otra imagen.";
}
