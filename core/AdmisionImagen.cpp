// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Admission of the puzzle picture: the size rule, and the last session's image loaded and zoomed.
#include "core/AdmisionImagen.h"

#include <cstdint>

#include "core/DirTrabajo.h"
#include "core/PuzzGbl.h"
#include "core/Volderix.h"
#include "dialogs/Mensajes.h"
#include "platform/controls/Controls.h"
#include "platform/media/Picture.h"
#include "support/PuzzBas.h"
#include "support/Recursos.h"

namespace {

// An empty name counts as blank too: find_first_not_of returns npos for it as well.
bool EnBlanco(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// A name without a folder is one of the pictures of the working folder.
std::string RutaImagen(const std::string& fichero) {
  // Only a leading slash keeps the name as it is; a relative name such as "fotos/a.jpg" is also
  // taken from the working folder.
  return fichero[0] == '/' ? fichero : EnDirTrabajo(fichero);
}

void AvisaJugador(const std::string& titulo, const std::string& texto) {
  vx::SetScreenPointer(vx::kPointerDefault);
  TocaSonido(kSonidoAviso);
  MuestraMensaje(titulo, texto, 6, 1);
}

}  // namespace

// The product is made in 64 bits because it can pass the range of int before the division: 50000 *
// 50000 is 2500000000, yet the result, 25000000, fits. A side of 333 at zoom 50 gives 166.
int LadoConZoom(int lado, int zoom) { return static_cast<int>(static_cast<std::int64_t>(lado) * zoom / 100); }

// Each side is judged alone, whatever the proportions: 320 x 768 is admitted, 1025 x 768 is not.
bool TamanoAdmitido(int ancho, int alto) {
  return ancho >= kAnchoMinimo && ancho <= kAnchoMaximo && alto >= kAltoMinimo && alto <= kAltoMaximo;
}

std::string LineasLimites(const std::string& fin) {
  // The widths are written with the thousands point of the messages.
  const auto miles = [](int n) {
    // Adding 1000 and dropping the first digit keeps the zeros after the point: 1024 leaves 24,
    // then "1024", then "024", which gives "1.024".
    return n < 1000 ? std::to_string(n)
                    : std::to_string(n / 1000) + "." + std::to_string(n % 1000 + 1000).substr(1);
  };
  return "               Entre " + miles(kAnchoMinimo) + " y " + miles(kAnchoMaximo) + " pixels de anchura" +
         fin + G.Tablas.SaltoLinea + "               Entre " + miles(kAltoMinimo) + " y " +
         miles(kAltoMaximo) + " pixels de altura" + fin;
}

// The caller passes the size after zooming, so a 400 x 300 file at zoom 50 is reported as 200 x
// 150.
std::string TextoImagenNoValida(int ancho, int alto) {
  const std::string& s = G.Tablas.SaltoLinea;
  return "El  tamaño  de  la  imagen  que  está  intentando  cargar" + s + "( " + std::to_string(ancho) +
         " x " + std::to_string(alto) + " pixels ) no está dentro de los límites permitidos:" + s + s +
         LineasLimites("");
}

std::string TextoImagenNoEncontrada(const std::string& fichero) {
  const std::string& s = G.Tablas.SaltoLinea;
  return "No  se  encuentra  la  imagen  utilizada  en  la  última  sesión:" + s + s + fichero + s + s +
         "Cargue  desde  el  disco  una  imagen  que  sirva  de  fondo" + s + "para  el  puzzle.";
}

// The smallest admitted size is used, so the blank picture itself passes TamanoAdmitido.
void PonImagenEnBlanco(Volderix& v) {
  v.Pic_Origin.clearPicture();
  v.Pic_Origin.resize(kAnchoMinimo, kAltoMinimo);
  v.Pic_Origin.cls();
  v.Pic_Origin.keepAsPicture();
}

ResultadoImagen CargaImagenSesion(Volderix& v) {
  v.Pic_Origin.clearPicture();
  v.Pic_W.clearPicture();

  bool encontrada = false;
  // A blank name skips the load and ends as not found, as does any load that returns an error.
  if (!EnBlanco(G.Ajustes.FicheroImagen))
    encontrada = vx::LoadPicture(RutaImagen(G.Ajustes.FicheroImagen), v.Pic_W) == 0;

  if (!encontrada) {
    v.Pic_W.resize(0, 0);
    AvisaJugador("Cargar Imagen", TextoImagenNoEncontrada(G.Ajustes.FicheroImagen));
    PonImagenEnBlanco(v);
    return ResultadoImagen::NoEncontrada;
  }

  const int ancho = LadoConZoom(v.Pic_W.width(), G.Ajustes.Zoom);
  const int alto = LadoConZoom(v.Pic_W.height(), G.Ajustes.Zoom);
  // The zoomed picture is only built when it can be admitted: an absurd zoom must not exhaust memory.
  const bool admitida = TamanoAdmitido(ancho, alto);
  if (admitida) {
    v.Pic_Origin.resize(ancho, alto);
    v.Pic_Origin.stretchBlt(0, 0, ancho, alto, v.Pic_W, 0, 0, v.Pic_W.width(), v.Pic_W.height());
    v.Pic_Origin.keepAsPicture();
  }
  // Pic_W is only the source of the stretch, so it is emptied once the copy is made; the refusal
  // below needs just the computed size.
  v.Pic_W.resize(0, 0);

  if (admitida) return ResultadoImagen::Admitida;

  AvisaJugador("Imagen no válida", TextoImagenNoValida(ancho, alto));
  PonImagenEnBlanco(v);
  // The refused zoom must not stay in the settings: at 100 the blank picture keeps its own size. A
  // missing image leaves both Zoom and ImagenValida untouched.
  G.Ajustes.Zoom = 100;
  G.Tablero.ImagenValida = false;
  return ResultadoImagen::Rechazada;
}
