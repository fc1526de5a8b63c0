// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The two command bars: buttons drawn from the icon strip, their layout, the information strip,
// tool tips, and the handlers that turn a press into a command.
#include "buttons/Botones.h"

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "buttons/Atajos.h"
#include "core/NumerosComando.h"
#include "core/Tablero.h"
#include "core/Volderix.h"
#include "platform/controls/Controls.h"
#include "platform/media/Fonts.h"
#include "platform/services/Format.h"
#include "play/Arrastre.h"
#include "play/Avisos.h"
#include "play/Colocacion.h"
#include "support/PuzzBas.h"
#include "support/Recursos.h"

using vx::PictureBox;

namespace {

constexpr vx::Color kGris = 0x808080;
constexpr vx::Color kMarino = 0x800000;  // RGB (0, 0, 128): the icons' shadows, and nothing else
constexpr vx::Color kAzul = 0xFF0000;    // RGB (0, 0, 255)
constexpr int kLadoBoton = 56;
constexpr int kPaso = 58;  // a button and the gap to the next one
constexpr int kLadoIcono = 48;
constexpr int kAltoInfo = 23;

// One point on each navy shadow region of an icon, in button pixels at the pressed offset.
const std::vector<std::pair<int, int>>& Semillas(int c) {
  static const std::vector<std::pair<int, int>> tabla[12] = {
      {},
      {{51, 51}},
      {{43, 51}, {44, 17}},
      {{50, 50}},
      {{50, 50}, {19, 19}, {22, 32}},
      {{49, 46}},
      {{51, 51}, {30, 22}, {26, 16}},
      {{21, 51}, {35, 51}, {51, 51}},
      {{23, 23}, {49, 40}, {33, 51}},
      {{51, 51}},
      {{51, 51}},
      {{14, 37}},
  };
  return tabla[c >= 1 && c <= kNroComandos ? c : 0];
}

// The raised frame of both bars: grey outline, white top and left edges.
void DibujaMarcoBarra(PictureBox& barra) {
  vx::Canvas& c = barra.canvas();
  const int w = barra.width(), h = barra.height();
  c.box(0, 0, w - 1, h - 1, kGris);
  c.line(0, 0, w, 0, vx::kWhite);
  c.line(0, 0, 0, h, vx::kWhite);
}

// A caption without the blanks that pad it to its fixed length.
std::string SinBlancos(const std::string& s) {
  const auto a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

PictureBox* NuevoBoton(QWidget* padre) {
  auto* b = new PictureBox(padre);
  b->setSize(kLadoBoton, kLadoBoton);
  vx::Canvas& c = b->canvas();
  c.backColor = vx::kFaceGrey;
  c.fillColor = vx::kFaceGrey;
  c.fillStyle = vx::FillStyle::Solid;
  c.cls();
  b->setPointer(vx::kPointerNoDrop);
  return b;
}

PictureBox* NuevaBarra(QWidget* padre) {
  auto* b = new PictureBox(padre);
  b->canvas().backColor = vx::kFaceGrey;
  b->canvas().cls();
  return b;
}

// Shows and draws the assigned buttons of a bar from (3, 3) down and hides the others; the first
// button for which `segundaColumna` holds at its place starts the second column.
template <typename Rompe>
void ColocaBotones(Volderix& v, const std::array<PictureBox*, 12>& botones,
                   const std::array<bool, 12>& asignado, Rompe segundaColumna) {
  int cx = 3, cy = 3;
  for (int i = 1; i <= kNroComandos; ++i) {
    PictureBox& boton = *botones[i];
    boton.hide();
    if (!asignado[i]) continue;
    boton.show();
    DibuBot(v, i, boton);
    if (segundaColumna(cy)) {
      cx = 61;
      cy = 3;
    }
    boton.moveTo(cx, cy);
    cy += kPaso;
  }
}

vx::Rect Caja(const PictureBox& p) { return {p.left(), p.top(), p.left() + p.width(), p.top() + p.height()}; }

// The always-visible bar and the chronometer stand over the work area, so a pop-up bar under them
// would lose buttons. It then goes to the nearest place beside one of them that lies wholly in the
// view and under neither. Both are in view pixels; X and Y are work-area pixels.
void ApartaDeVentanas(const Volderix& v, Long& X, Long& Y, int W, int H) {
  std::vector<vx::Rect> encima;
  for (const PictureBox* p : {v.Pic_BotonesSiempre, v.Pic_Cronome})
    if (!p->isHidden()) encima.push_back(Caja(*p));
  const Long hv = v.BarraHor->value(), vv = v.BarraVer->value();
  const vx::Rect vista{0, 0, G.Entorno.AnchoPantalla - v.BarraVer->width(),
                       G.Entorno.AltoPantalla - v.BarraHor->height()};
  auto libre = [&](Long x, Long y) {
    const vx::Rect r{static_cast<int>(x - hv), static_cast<int>(y - vv), static_cast<int>(x - hv + W),
                     static_cast<int>(y - vv + H)};
    if (r.left < vista.left || r.top < vista.top || r.right > vista.right || r.bottom > vista.bottom)
      return false;
    for (const vx::Rect& e : encima)
      if (!r.intersected(e).empty()) return false;
    return true;
  };
  if (libre(X, Y)) return;
  std::vector<Long> xs{X}, ys{Y};
  for (const vx::Rect& e : encima) {
    xs.push_back(e.left + hv - W);
    xs.push_back(e.right + hv);
    ys.push_back(e.bottom + vv);
    ys.push_back(e.top + vv - H);
  }
  Long mejor = -1, mejorX = X, mejorY = Y;
  for (Long x : xs)
    for (Long y : ys) {
      const Long d = std::abs(x - X) + std::abs(y - Y);
      if ((mejor < 0 || d < mejor) && libre(x, y)) {
        mejor = d;
        mejorX = x;
        mejorY = y;
      }
    }
  X = mejorX;
  Y = mejorY;
}

// What play and the settings tell the bars.
void OyeAvisoBarras(Volderix& v, const Aviso& aviso) {
  switch (aviso.que) {
    case QueAviso::Colocadas:
      MuestraBSInfo(v);
      break;
    case QueAviso::FinComando:
      if (aviso.comando >= 1 && aviso.comando <= kNroComandos)
        DibuBot(v, aviso.comando, *v.Pic_BotonSiempre[aviso.comando]);
      break;
    case QueAviso::BarraDerecha: {
      Long x = aviso.X, y = aviso.Y;
      DibujaBotonesDerecho(v, x, y);
      break;
    }
    case QueAviso::Pistas:
      ActualizaToolTips(v);
      break;
    default:
      break;
  }
}

}  // namespace

void CreaBotones(Volderix& v) {
  SuscribeAvisos(OyeAvisoBarras);
  v.Pic_BotonesSiempre->canvas().backColor = vx::kFaceGrey;
  v.Pic_BotonesDerecho = NuevaBarra(v.Pic_Trabajo);
  v.Pic_BotonesDerecho->hide();
  for (int c = 1; c <= kNroComandos; ++c) {
    PictureBox* siempre = NuevoBoton(v.Pic_BotonesSiempre);
    PictureBox* derecho = NuevoBoton(v.Pic_BotonesDerecho);
    siempre->hide();
    derecho->hide();
    siempre->MouseMove = [siempre, c](int, int, int, int) { Pic_Boton_MouseMove(*siempre, c); };
    derecho->MouseMove = [derecho, c](int, int, int, int) { Pic_Boton_MouseMove(*derecho, c); };
    v.Pic_BotonSiempre[c] = siempre;
    v.Pic_BotonDerecho[c] = derecho;
  }
  vx::SetAccess(*v.Pic_BotonesSiempre, vx::AccessRole::Group, "Botones siempre visibles");
  vx::SetAccess(*v.Pic_BotonesDerecho, vx::AccessRole::Group, "Botones del botón derecho");

  v.Pic_BSInfo = new PictureBox(v.Pic_BotonesSiempre);
  v.Pic_BSInfo->setBorder(PictureBox::Border::Sunken);
  v.Pic_BSInfo->setSize(kLadoBoton, kAltoInfo);
  vx::Canvas& info = v.Pic_BSInfo->canvas();
  info.backColor = vx::kWhite;
  info.foreColor = kAzul;
  info.font = &vx::EmbeddedFont(11);  // "MS Sans Serif" 8.25 point
  info.cls();
  vx::SetAccess(*v.Pic_BSInfo, vx::AccessRole::Text, "Piezas colocadas");
}

void DibuBot(Volderix& v, int c, PictureBox& B) {
  if (c < 1 || c > kNroComandos) return;
  const bool pulsado = G.Tablero.BotonPulsado[c];
  const int desplazamiento = pulsado ? 5 : 3;
  vx::Canvas& lienzo = B.canvas();
  lienzo.cls();
  lienzo.bitBlt(desplazamiento, desplazamiento, kLadoIcono, kLadoIcono, v.Pic_BmpBoton, (c - 1) * 49 + 1, 1);
  if (pulsado)
    for (auto [x, y] : Semillas(c)) lienzo.floodFillSurface(x, y, kMarino, lienzo.fillColor);
  B.refresh();
}

void DibujaBotonesSiempre(Volderix& v) {
  PictureBox& barra = *v.Pic_BotonesSiempre;
  int n = 0;
  for (int i = 1; i <= kNroComandos; ++i) n += G.Ajustes.BotonSiempre[i];
  const int altoInfo = v.Pic_BSInfo->height();
  int columnas = 1;
  int H = n * kPaso + 6 + altoInfo;
  if (G.Entorno.AltoPantalla - v.BarraHor->height() < H) {
    columnas = 2;
    H = (n + 1) / 2 * kPaso + 6 + altoInfo;
  }
  const int W = columnas * kPaso + 4;
  const int L = G.Entorno.AnchoPantalla - v.BarraVer->width() - W;

  ColocaBotones(v, v.Pic_BotonSiempre, G.Ajustes.BotonSiempre, [H](int cy) { return cy + kLadoBoton >= H; });
  v.Pic_BSInfo->moveTo(3, H - 3 - altoInfo);
  v.Pic_BSInfo->setSize(columnas == 1 ? 56 : 114, altoInfo);

  barra.canvas().cls();
  barra.moveTo(L, 0);
  barra.setSize(W, H);
  barra.show();
  DibujaMarcoBarra(barra);
  ActualizaBSInfo(v);

  PictureBox& crono = *v.Pic_Cronome;
  if (barra.left() - crono.width() < crono.left()) crono.moveTo(barra.left() - crono.width(), crono.top());
}

void DibujaBotonesDerecho(Volderix& v, Long& X, Long& Y) {
  int n = 0;
  for (int i = 1; i <= kNroComandos; ++i) n += G.Ajustes.BotonDerecho[i];
  if (n < 1) return;
  const int altoVisible = G.Entorno.AltoPantalla - v.BarraHor->height();
  const int anchoVisible = G.Entorno.AnchoPantalla - v.BarraVer->width();
  int columnas = 1;
  int H = n * kPaso + 3;
  if (altoVisible < H) {
    columnas = 2;
    H = (n + 1) / 2 * kPaso + 3;
  }
  const int W = columnas * kPaso + 3;
  // The bar lives on the work area: the visible part ends where the view has been scrolled to.
  const Long abajo = altoVisible + v.BarraVer->value();
  const Long derecha = anchoVisible + v.BarraHor->value();
  if (abajo < H + Y) Y = abajo - H;
  if (derecha < W + X) X = derecha - W;
  ApartaDeVentanas(v, X, Y, W, H);

  PictureBox& barra = *v.Pic_BotonesDerecho;
  ColocaBotones(v, v.Pic_BotonDerecho, G.Ajustes.BotonDerecho, [H](int cy) { return cy >= H; });
  barra.moveTo(X, Y);
  barra.setSize(W, H);
  barra.canvas().cls();
  DibujaMarcoBarra(barra);
  barra.raise();
  barra.show();
}

void ActualizaBSInfo(Volderix& v) {
  G.Tablero.PiezasColocadas = CuentaColocadas();
  MuestraBSInfo(v);
}

void MuestraBSInfo(Volderix& v) {
  PictureBox& info = *v.Pic_BSInfo;
  vx::Canvas& c = info.canvas();
  c.cls();
  const std::string texto = vx::FormatNumber(G.Tablero.PiezasColocadas, "##0") + " / " +
                            vx::FormatNumber(G.Ajustes.NroPiezas, "##0");
  c.currentY = 3;
  c.currentX = (info.width() - 4 - c.textWidth(texto)) / 2;
  c.print(texto);
  vx::SetAccessText(info, texto);
}

void ActualizaToolTips(Volderix& v) {
  for (int i = 1; i <= kNroComandos; ++i) {
    const std::string tip = G.Ajustes.Pistas == 1
                                ? SinBlancos(G.Tablas.TextoBoton[i]) + " (" + TextoAtajo(i) + ")"
                                : std::string();
    v.Pic_BotonSiempre[i]->setToolTipText(tip);
    v.Pic_BotonDerecho[i]->setToolTipText(tip);
    // A screen reader names each button after its command, whether the tool tips are on or not.
    for (PictureBox* b : {v.Pic_BotonSiempre[i], v.Pic_BotonDerecho[i]})
      vx::SetAccess(*b, vx::AccessRole::Button, SinBlancos(G.Tablas.TextoBoton[i]));
  }
}

void Pic_Boton_MouseMove(PictureBox& boton, int c) {
  const bool noDisponible = AyudaConPiezas(c) && G.Tablero.ImagenRestaurada;
  if (noDisponible) {
    if (boton.pointer() != vx::kPointerNoDrop) boton.setPointer(vx::kPointerNoDrop);
  } else if (boton.pointer() == vx::kPointerNoDrop) {
    PonCursor(boton, kManoIndice);
  }
}
