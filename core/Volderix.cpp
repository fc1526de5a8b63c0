// The game window's controls, created in their design state.
#include "core/Volderix.h"

#include "buttons/Ayuda.h"
#include "buttons/Botones.h"
#include "platform/media/Resources.h"
#include "play/Arrastre.h"
#include "play/Colocacion.h"
#include "play/Crono.h"
#include "play/Vista.h"

using namespace vx;

namespace {
constexpr int kScrollBarThickness = 16;
}  // namespace

Volderix::Volderix() {
  setWindowTitle("Volderix");
  setBackColor(kFaceGrey);

  Vista_Trabajo = new Viewport(this, kFaceGrey);
  Vista_Trabajo->setSize(ScreenWidth() - kScrollBarThickness, ScreenHeight() - kScrollBarThickness);
  Pic_Trabajo = new PictureBox(Vista_Trabajo);
  Pic_Muestra = new PictureBox(Pic_Trabajo);
  Pic_Muestra->hide();
  BarraHor = new ScrollBar(Qt::Horizontal, this);
  BarraHor->setSize(ScreenWidth() - kScrollBarThickness, kScrollBarThickness);
  BarraVer = new ScrollBar(Qt::Vertical, this);
  BarraVer->setSize(kScrollBarThickness, ScreenHeight() - kScrollBarThickness);
  Pic_Cuadrito = new PictureBox(this);
  Pic_Cuadrito->setSize(kScrollBarThickness, kScrollBarThickness);
  Pic_Cuadrito->canvas().backColor = kFaceGrey;
  Pic_Cuadrito->canvas().cls();
  Pic_BotonesSiempre = new PictureBox(this);
  Pic_BotonesSiempre->setSize(0, 0);
  Pic_BotonesSiempre->hide();
  CreaBotones(*this);
  Pic_Cronome = new PictureBox(this);
  Pic_Cronome->hide();
  PreparaAyudaContexto(*this);

  LoadImageResource("BmpBoton", Pic_BmpBoton);

  BarraHor->Change = [this] { BarraHor_Change(*this); };
  BarraVer->Change = [this] { BarraVer_Change(*this); };
  Wheel = [this](int dx, int dy) { DesplazaVistaPor(*this, dx, dy); };
  KeyDown = [this](int tecla, int shift) { Vista_KeyDown(*this, tecla, shift); };
  Pic_Muestra->MouseDown = [this](int b, int s, int x, int y) { Pic_Muestra_MouseDown(*this, b, s, x, y); };
  Pic_Muestra->MouseMove = [this](int b, int s, int x, int y) { Pic_Muestra_MouseMove(*this, b, s, x, y); };
  Pic_Muestra->MouseUp = [this](int b, int s, int x, int y) { Pic_Muestra_MouseUp(*this, b, s, x, y); };

  Pic_Trabajo->MouseDown = [this](int b, int s, int x, int y) { Pic_Trabajo_MouseDown(*this, b, s, x, y); };
  Pic_Trabajo->MouseMove = [this](int b, int s, int x, int y) { Pic_Trabajo_MouseMove(*this, b, s, x, y); };
  Pic_Trabajo->MouseUp = [this](int b, int s, int x, int y) { Pic_Trabajo_MouseUp(*this, b, s, x, y); };

  PreparaCrono(*this);
  Pic_Cronome->MouseDown = [this](int b, int s, int x, int y) { Pic_Cronome_MouseDown(*this, b, s, x, y); };
  Pic_Cronome->MouseMove = [this](int b, int s, int x, int y) { Pic_Cronome_MouseMove(*this, b, s, x, y); };
  Pic_Cronome->MouseUp = [this](int b, int s, int x, int y) { Pic_Cronome_MouseUp(*this, b, s, x, y); };
  Timer1 = new Timer(this);
  Timer1->Tick = [this] { Timer1_Timer(*this); };
  Timer1->setInterval(1000);
}
