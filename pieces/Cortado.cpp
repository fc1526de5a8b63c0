// PreparaBitmap: cuts the admitted picture into a new puzzle.
#include "pieces/Cortado.h"

#include "core/FamiliasPieza.h"
#include "core/PuzzGbl.h"
#include "core/Redondeo.h"
#include "core/Volderix.h"
#include "pieces/Dibujo.h"
#include "pieces/Formas.h"
#include "pieces/Medidas.h"
#include "pieces/Plantillas.h"

namespace {

void LimpiaAlFondo(vx::Canvas& c, int w, int h) {
  const vx::Color fondo = static_cast<vx::Color>(G.Colores[G.ColorFondo]) & 0xFFFFFF;
  c.resize(w, h, fondo);
  c.backColor = fondo;
  c.cls();
}

}  // namespace

bool MidePuzzle(const vx::Surface& origen) {
  if (G.PiezasLado <= 0 || !EsFamilia(G.TipoPieza) || G.ColorFondo < 0 ||
      G.ColorFondo >= static_cast<int>(G.Colores.size()))
    return false;
  // Kept in step with the family here, so that the piece table always has room for both halves.
  G.Dobles = DoblesDe(G.TipoPieza);
  CalculaMedidasPiezas(origen);
  return true;
}

void PreparaBitmap(Volderix& v) {
  if (!MidePuzzle(v.Pic_Origin)) return;

  v.Pic_Bitmap.resize(G.AnchoPuzzle, G.AltoPuzzle);
  v.Pic_Bitmap.bitBlt(0, 0, G.AnchoPuzzle, G.AltoPuzzle, v.Pic_Origin, 0, 0);
  G.ColorContraste = G.ColorFondo >= 3 ? 0xFFFFFF : 0;
  v.Pic_Bitmap.foreColor = static_cast<vx::Color>(G.ColorContraste);

  v.Pic_Mascara.resize(G.AnchoPuzzle, G.AltoPuzzle);
  v.Pic_Mascara.fill(vx::kWhite);

  // The view laid out for this puzzle has given the work area its size; the back buffer takes the same.
  const int ancho = v.Pic_Trabajo->width(), alto = v.Pic_Trabajo->height();
  LimpiaAlFondo(v.Pic_Trabajo->canvas(), ancho, alto);
  v.Pic_Imagen.clearPicture();
  LimpiaAlFondo(v.Pic_Imagen, ancho, alto);

  CalculaMargenes();
  if (G.TipoPieza == kIrregulares) DibujaPlantillas(v.Pic_Temporal);

  for (vx::Canvas* c : {&v.Pic_PiezaImagen, &v.Pic_PiezaMascara, &v.Pic_PiezaFinal})
    c->resize(G.AnchoPiezaTotal, G.AltoPiezaTotal);

  DibujaContornos(v.Pic_Bitmap, v.Pic_Mascara, static_cast<vx::Color>(G.ColorContraste));

  G.Pieza.assign(G.NroPiezas + 1, DatosPieza{});
  G.Orden.assign(G.NroPiezas + 1, 0);
}

void ColocaPiezasEnCasa() {
  if (static_cast<int>(G.Pieza.size()) <= G.NroPiezas || static_cast<int>(G.Orden.size()) <= G.NroPiezas)
    return;
  const int n = G.PiezasLado;
  const int mitad = Redondea(G.NroPiezas / 2.0);
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      const int k = n * n - (n * r + c);
      for (int b = 0; b <= DoblesDe(G.TipoPieza); ++b) {
        const int i = mitad * b + k;
        DatosPieza& p = G.Pieza[i];
        p.XOrigen = G.AnchoPieza * c;
        p.YOrigen = G.AltoPieza * r;
        p.X = p.XOrigen;
        p.Y = p.YOrigen;
        G.Orden[i] = static_cast<Integer>(i);
      }
    }
  }
}
