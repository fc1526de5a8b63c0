// The coloured look of the placed pieces, and the automatic solve.
#include "play/Resolver.h"

#include "core/FamiliasPieza.h"
#include "core/NumerosComando.h"
#include "core/PuzzGbl.h"
#include "core/Volderix.h"
#include "pieces/Dibujo.h"
#include "platform/controls/Controls.h"
#include "play/Avisos.h"
#include "play/Colocacion.h"
#include "play/Trayecto.h"
#include "support/PuzzBas.h"
#include "support/Recursos.h"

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
    if (G.TipoPieza != kRectangulos) EnmascaraPieza(v, k);
    MuestraPieza(v, v.Pic_Imagen, k);
    CopiaCaja(v, p);
  }
}

void ResuelvePuzzle(Volderix& v) {
  v.Pic_Trabajo->setPointer(vx::kPointerHourglass);
  v.CursorTrabajo = kCursorNinguno;
  const bool hayPiezas = G.NroPiezas >= 1 && static_cast<int>(G.Orden.size()) > G.NroPiezas &&
                         static_cast<int>(G.Pieza.size()) > G.NroPiezas;
  // Each piece is on top once: the first top piece, then the rest from the bottom of the stack up.
  for (int vez = 0; hayPiezas && vez < G.NroPiezas; ++vez) {
    const DatosPieza& P = G.Pieza[G.Orden[1]];
    if (!EnCasa(P)) {
      LlevaPieza(v, P.XOrigen, P.YOrigen);
      AsientaPieza(v);
      RecuentaColocadas(v);
      G.PartidaValida = kFalse;
      // Last: a shuffle handled inside the sound starts a game that counts.
      TocaSonido(kSonidoEnCasa);
    }
    // A press of button 9 or of any other button is handled here.
    vx::DoEvents();
    if (!G.ModoResolver) break;
    PiezaPrioritaria(G.NroPiezas);
  }
  // Each carry ended with its piece; a drag or a drop the player began between two pieces is the
  // player's.
  if (G.ModoResolver) RestauraBitmap(v);
  G.ModoResolver = false;
  G.BotonPulsado[kComandoResolver] = false;
  DaAviso(v, {QueAviso::FinComando, kComandoResolver});
  v.Pic_Trabajo->setPointer(vx::kPointerDefault);
}
