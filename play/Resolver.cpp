// The coloured look of the placed pieces, and the automatic solve.
#include "play/Resolver.h"

#include "core/PuzzGbl.h"
#include "core/Volderix.h"
#include "pieces/Dibujo.h"

namespace {

constexpr vx::Color kVerde = 0x00FF00;
constexpr vx::Color kRojo = 0x0000FF;

bool EnCasa(const DatosPieza& p) { return p.X == p.XOrigen && p.Y == p.YOrigen; }

void PintaColor(vx::Canvas& color, vx::Color c) {
  color.backColor = c;
  color.cls();
}

// The box of the piece at stacking position k, from the composed image onto the screen.
void CopiaCaja(Volderix& v, const DatosPieza& p) {
  const int x = p.X - G.MargenX, y = p.Y - G.MargenY;
  v.Pic_Trabajo->canvas().bitBlt(x, y, G.AnchoPiezaTotal, G.AltoPiezaTotal, v.Pic_Imagen, x, y);
}

}  // namespace

void MostrarPiezasBienoMal(Volderix& v) {
  vx::Canvas& color = v.Pic_PiezaColor;
  if (color.backColor != kVerde && color.backColor != kRojo) color.backColor = kVerde;
  if (color.width() != v.Pic_Bitmap.width() || color.height() != v.Pic_Bitmap.height()) {
    color.resize(v.Pic_Bitmap.width(), v.Pic_Bitmap.height(), color.backColor);
    color.cls();
  }
  const int n = G.NroPiezas;
  if (static_cast<int>(G.Orden.size()) <= n) return;
  for (Integer k = static_cast<Integer>(n); k >= 1; --k) {
    const Integer numero = G.Orden[k];
    if (numero < 1 || numero >= static_cast<int>(G.Pieza.size())) continue;
    const DatosPieza& p = G.Pieza[numero];
    if (!EnCasa(p) && color.backColor == kVerde) PintaColor(color, kRojo);
    if (EnCasa(p) && color.backColor == kRojo) PintaColor(color, kVerde);
    if (G.TipoPieza != 0) EnmascaraPieza(v, k);
    MuestraPieza(v, v.Pic_Imagen, k);
    CopiaCaja(v, p);
  }
}
