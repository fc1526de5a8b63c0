// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rows of the history window's pages, with the number patterns of each value.
#include "history/PaginasHistorico.h"

#include "core/FamiliasPieza.h"
#include "platform/services/Format.h"
#include "platform/services/Utf8.h"
#include "play/Crono.h"

namespace {

// Turns the current puzzle or a stored record into rows of a vertical position and formatted text,
// and the same rows into spoken text. FilasPuzzleActual takes its values from the globals,
// FilasFicha from the record it is given. The Lectura functions know the rows only by their order,
// so a row added, removed or moved needs the same change in the matching label list.
std::string Numero(double v, const char* patron) { return vx::FormatNumber(v, patron); }

std::string Tamano(Integer ancho, Integer alto) {
  return Numero(ancho, "###0") + " x " + Numero(alto, "###0");
}

std::string Pixeles(Integer v) { return Numero(v, "##0") + " pixeles"; }

std::string SiNo(bool v) { return v ? "Si" : "No"; }

}  // namespace

// Anything up to 1 is "Simples", zero and negative values included, so a type read from a damaged
// record still gets a text.
std::string ClasePiezas(Integer tipo) { return tipo <= 1 ? "Simples" : "Dobles"; }

// The family test comes first, so NombreFamilia is asked only about types that EsFamilia accepts.
std::string NombreForma(Integer tipo) { return EsFamilia(tipo) ? NombreFamilia(tipo) : ClasePiezas(tipo); }

std::vector<FilaPagina> FilasPuzzleActual() {
  return {
      {42, vx::ShownText(G.Ajustes.NombreImagen)},  // as the image browser lists it
      {63, Tamano(G.Tablero.AnchoPuzzle, G.Tablero.AltoPuzzle)},
      {84, Numero(G.Ajustes.PiezasLado, "#0")},
      {106, ClasePiezas(G.Ajustes.TipoPieza)},
      {127, NombreForma(G.Ajustes.TipoPieza)},
      {148, Numero(G.Ajustes.NroPiezas, "##0")},
      {169, Pixeles(G.Tablero.AnchoPieza)},
      {190, Pixeles(G.Tablero.AltoPieza)},
      {212, Numero(G.Tablero.Dificultad, "##0.000")},
      {233, TextoCrono(G.Crono.TiempoJuego)},
      {254, SiNo(G.Tablero.PartidaValida != 0)},
      {275, SiNo(G.Tablero.ImagenRestaurada != 0)},
  };
}

// ArchivoImagen needs no ShownText here, unlike on the current page: AnadeHistorico stores the
// name already converted.
std::vector<FilaPagina> FilasFicha(const DatosHistorico& h, Integer orden) {
  return {
      {17, h.Fecha},
      {37, h.Hora},
      {57, h.ArchivoImagen},
      {77, Tamano(h.AnchoPuzzle, h.AltoPuzzle)},
      {97, Numero(h.PiezasLado, "#0")},
      {118, ClasePiezas(h.TipoPieza)},
      {138, NombreForma(h.TipoPieza)},
      {158, Numero(h.NroPiezas, "##0")},
      {178, Pixeles(h.AnchoPieza)},
      {198, Pixeles(h.AltoPieza)},
      {219, Numero(h.Dificultad, "##0.000")},
      {239, TextoCrono(h.Tiempo)},
      {259, Numero(h.FactorPegado, "##0") + " %"},
      {279, h.Nombre},
      {299, Numero(orden, "###0")},
  };
}

namespace {

std::string Lectura(const std::vector<FilaPagina>& filas, std::initializer_list<const char*> etiquetas) {
  std::string s;
  size_t i = 0;
  for (const char* e : etiquetas) {
    // Label and row advance together. The shorter list ends the text: with 12 rows and 15 labels,
    // the last three labels are not said.
    if (i >= filas.size()) break;
    s += std::string(e) + ": " + filas[i++].texto + "\n";
  }
  return s;
}

}  // namespace

std::string LecturaPuzzleActual(const std::vector<FilaPagina>& filas) {
  return Lectura(filas, {"Archivo imagen", "Tamaño imagen", "Piezas por lado", "Clase de piezas",
                         "Tipo de piezas", "Total piezas", "Anchura piezas", "Altura piezas", "Dificultad",
                         "Tiempo", "Histórico", "Resuelto"});
}

std::string LecturaFicha(const std::vector<FilaPagina>& filas) {
  return Lectura(filas, {"Fecha", "Hora", "Archivo imagen", "Tamaño imagen", "Piezas por lado",
                         "Clase de piezas", "Tipo de piezas", "Total piezas", "Anchura piezas",
                         "Altura piezas", "Dificultad", "Tiempo", "Factor atracción", "Nombre", "Orden"});
}
