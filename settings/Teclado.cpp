// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings dialog from the keyboard: Tab visits every control in reading order, column by
// column; Space works the focused control, the arrows move within the grids and step the spinners;
// Return accepts and Escape rejects, or leaves the button placement while it is shown.
#include <QPushButton>

#include "platform/controls/Controls.h"
#include "settings/Aspecto.h"
#include "settings/FormAbrirFic.h"

namespace {

constexpr int kHuecoFoco = 3;  // pixels between a control and its frame: the grids' red marker stays
                               // in sight inside it

// The cell a grid's arrow leads to from `desde`, over the cells that cannot be chosen; -1 at the edge.
int CeldaSiguiente(const std::array<vx::PictureBox*, 6>& celdas, int desde, int tecla) {
  int paso = 0;
  switch (tecla) {
    case vx::kKeyLeft:
      paso = -1;
      break;
    case vx::kKeyRight:
      paso = 1;
      break;
    case vx::kKeyUp:
      paso = -3;
      break;
    case vx::kKeyDown:
      paso = 3;
      break;
    default:
      return -1;
  }
  for (int i = desde + paso; i >= 0 && i < 6; i += paso) {
    // Left and right stay in their row.
    if ((paso == 1 || paso == -1) && i / 3 != desde / 3) return -1;
    if (celdas[i]->isEnabled()) return i;
  }
  return -1;
}

int IndiceDe(const std::array<vx::PictureBox*, 6>& celdas, const QWidget* w) {
  for (int i = 0; i < 6; ++i)
    if (celdas[i] == w) return i;
  return -1;
}

}  // namespace

void AbrirFic::PreparaTeclado() {
  for (vx::PictureBox* p : {Pic_Zoom, Pic_FactorPegado, Pic_Velocidad, Pic_Cronometro, Pic_Sonido, Pic_Pistas,
                            Pic_No, Pic_Si, Pic_SalirPicBotones})
    p->setFocusPolicy(Qt::StrongFocus);
  for (int i = 0; i < 6; ++i) {
    Pic_TipPuz[i]->setFocusPolicy(Qt::StrongFocus);
    Pic_ColFon[i]->setFocusPolicy(Qt::StrongFocus);
  }
  // A blue frame, plain against the grey panels.
  setTabStops([this] { return ParadasTeclado(); }, kAzul, kHuecoFoco);
  KeyDown = [this](int tecla, int shift) { Form_KeyDown(tecla, shift); };
}

std::vector<QWidget*> AbrirFic::ParadasTeclado() {
  if (Pic_LugarBotones->isVisibleTo(this)) {
    std::vector<QWidget*> paradas;
    for (int i = 1; i <= 11; ++i) {
      paradas.push_back(Opt_Siempre[i]);
      paradas.push_back(Opt_Derecho[i]);
    }
    paradas.push_back(Pic_SalirPicBotones);
    return paradas;
  }
  // A grid is one stop: Tab brings the focus to the chosen cell.
  auto elegida = [](const std::array<vx::PictureBox*, 6>& celdas, int i) {
    vx::PictureBox* celda = celdas[i >= 0 && i < 6 ? i : 0];
    celda->parentWidget()->setFocusProxy(celda->isEnabled() ? celda : nullptr);
    return celda->parentWidget();
  };
  return {Drive1,
          Dir1,
          File1,
          Bot_Portapapeles,
          Pic_Zoom,
          elegida(Pic_TipPuz, G.Ajustes.TipoPieza),
          elegida(Pic_ColFon, G.Ajustes.ColorFondo),
          Pic_FactorPegado,
          Bot_Prueba,
          Bot_Botones,
          Bot_QueEs,
          Lis_NroPiezas,
          Pic_Cronometro,
          Pic_Sonido,
          Pic_Pistas,
          Pic_Velocidad,
          Pic_No,
          Pic_Si};
}

void AbrirFic::MueveEnRejilla(const std::array<vx::PictureBox*, 6>& celdas, int tecla) {
  const int desde = IndiceDe(celdas, focusWidget());
  if (desde < 0) return;
  const int hasta = CeldaSiguiente(celdas, desde, tecla);
  if (hasta >= 0) celdas[hasta]->setFocus(Qt::OtherFocusReason);
}

void AbrirFic::Form_KeyDown(int tecla, int shift) {
  if (tecla == vx::kKeyF4 && shift == vx::kAlt) {
    close();  // as the window system's close: a reject where reject may close the dialog
    return;
  }
  QWidget* parada = focusedStop();
  QWidget* foco = focusWidget();
  if (tecla == vx::kKeyEscape || tecla == vx::kKeyReturn) {
    if (Pic_LugarBotones->isVisibleTo(this)) {
      Pic_SalirPicBotones_Click();
    } else if (tecla == vx::kKeyEscape || parada == Pic_No) {
      Pic_No_MouseDown();
    } else if (auto* boton = dynamic_cast<vx::PushButton*>(parada)) {
      boton->button()->click();  // a push button takes Return as Space
    } else {
      Pic_Si_MouseDown();
    }
    return;
  }
  if (tecla == vx::kKeySpace) {
    if (parada == Pic_Si) {
      Pic_Si_MouseDown();
    } else if (parada == Pic_No) {
      Pic_No_MouseDown();
    } else if (parada == Pic_SalirPicBotones) {
      Pic_SalirPicBotones_Click();
    } else if (const int i = IndiceDe(Pic_TipPuz, foco); i >= 0) {
      Pic_TipPuz_Click(i);
    } else if (const int j = IndiceDe(Pic_ColFon, foco); j >= 0) {
      Pic_ColFon_Click(j);
    } else if (parada == Pic_Cronometro || parada == Pic_Sonido || parada == Pic_Pistas) {
      const int orden = parada == Pic_Cronometro ? 1 : parada == Pic_Sonido ? 2 : 3;
      Selector_MouseDown(orden, 4, 18);  // a press on its push button
    }
    return;
  }
  if (parada == Pic_TiposPuz) {
    MueveEnRejilla(Pic_TipPuz, tecla);
  } else if (parada == Pic_Colorfon) {
    MueveEnRejilla(Pic_ColFon, tecla);
  } else if (tecla == vx::kKeyUp || tecla == vx::kKeyDown) {
    for (Contador* c : {&ContadorZoom, &ContadorFactor, &ContadorVelocidad}) {
      if (parada != c->panel) continue;
      PasoContador(*c, tecla == vx::kKeyUp);
      FinContador(*c);
    }
  }
}
