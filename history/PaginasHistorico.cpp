// The rows of the history window's pages, with the number patterns of each value.
#include "history/PaginasHistorico.h"

#include "platform/services/Format.h"
#include "platform/services/Utf8.h"
#include "play/Crono.h"

namespace {

// The piece type is the index, so the order must stay as it is: 0 gives "Rectángulos", 5
// "Estrellas/Rect.".
const char* const kFormas[6] = {"Rectángulos",    "Irregulares",   "Círculos/Rect.",
                                "Rectáng./Rect.", "Elipses/Rect.", "Estrellas/Rect."};

std::string Numero(double v, const char* patron) { return vx::FormatNumber(v, patron); }

std::string Tamano(Integer ancho, Integer alto) {
  return Numero(ancho, "###0") + " x " + Numero(alto, "###0");
}

std::string Pixeles(Integer v) { return Numero(v, "##0") + " pixeles"; }

std::string SiNo(bool v) { return v ? "Si" : "No"; }

}  // namespace

std::string ClasePiezas(Integer tipo) { return tipo <= 1 ? "Simples" : "Dobles"; }

// A type read from the history file can be any 16-bit number, so the range is tested before the
// table is indexed: 3 gives "Rectáng./Rect.", 6 falls back to "Dobles" and -1 to "Simples".
std::string NombreForma(Integer tipo) { return tipo >= 0 && tipo <= 5 ? kFormas[tipo] : ClasePiezas(tipo); }

// The globals are read at each call, so the page shows the game as it stands when
// MuestraPuzzleActual runs.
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

// `orden` is the running position, not the index in Historico: by date with 5 records, record 5 is
// printed with 1. The image name needs no ShownText here, since AnadeHistorico applied it before
// storing the record.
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
