// The inverted drag outline of a floating window on the work area.
#include "play/Marco.h"

#include "core/PuzzGbl.h"
#include "core/Volderix.h"
#include "platform/raster/Region.h"

using namespace vx;

void DibujaMarco(Volderix& v, int x, int y, int ancho, int alto, const Rect& tapado) {
  Canvas& lienzo = v.Pic_Trabajo->canvas();
  // The window covers its own place; an outline drawn there would stay in the canvas unseen and
  // show up once the window has moved away.
  Region visible;
  visible.combine(Region(lienzo.bounds()), Region(tapado), Region::Op::Diff);
  lienzo.selectClip(&visible);
  lienzo.box(x, y, x + ancho - 1, y + alto - 1, static_cast<Color>(G.ColorContraste));
  lienzo.selectClip(nullptr);
}
