// The game window's controls, created in their design state.
#include "core/Volderix.h"

#include "platform/media/Resources.h"

using namespace vx;

namespace {
constexpr Color kLightGrey = 0xC0C0C0;
constexpr int kScrollBarThickness = 16;
}  // namespace

Volderix::Volderix() {
  setWindowTitle("Volderix");
  setBackColor(kLightGrey);

  Pic_Trabajo = new PictureBox(this);
  Pic_Muestra = new PictureBox(Pic_Trabajo);
  Pic_Muestra->hide();
  BarraHor = new ScrollBar(Qt::Horizontal, this);
  BarraHor->setSize(ScreenWidth() - kScrollBarThickness, kScrollBarThickness);
  BarraVer = new ScrollBar(Qt::Vertical, this);
  BarraVer->setSize(kScrollBarThickness, ScreenHeight() - kScrollBarThickness);
  Pic_Cuadrito = new PictureBox(this);
  Pic_Cuadrito->setSize(kScrollBarThickness, kScrollBarThickness);
  Pic_Cuadrito->canvas().backColor = kLightGrey;
  Pic_Cuadrito->canvas().cls();
  Pic_BotonesSiempre = new PictureBox(this);
  Pic_BotonesSiempre->setSize(0, 0);
  Pic_BotonesSiempre->hide();
  Pic_Cronome = new PictureBox(this);
  Pic_Cronome->hide();

  LoadImageResource("BmpBoton", Pic_BmpBoton);
}
