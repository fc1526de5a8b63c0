// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The history window as a screen reader says it: a notebook of four tabs, a page of the current
// puzzle and double pages of records, each value after its label.
#include <QLineEdit>

#include "history/FormHistoric.h"

std::string NombreSeccion(Integer seccion) {
  static const char* const kSecciones[4] = {"Por fecha", "Por nombre", "Por imagen", "Por dificultad"};
  return seccion >= 1 && seccion <= 4 ? kSecciones[seccion - 1] : "Puzzle Actual";
}

void Historic::NombraZonas() {
  using vx::AccessRole;
  vx::SetAccess(*this, AccessRole::Dialog, "Histórico de puzzles");
  vx::SetAccess(*Zona_Salida, AccessRole::Button, "Salir");
  for (Integer s = 1; s <= 4; ++s) vx::SetAccess(*Zona_Pestana[s], AccessRole::PageTab, NombreSeccion(s));
  vx::SetAccess(*Zona_Atras, AccessRole::Button, "Página anterior");
  vx::SetAccess(*Zona_Adelante, AccessRole::Button, "Página siguiente");
  vx::SetAccessName(*Tex_Nombre->edit(), "Nombre");
}

void Historic::LeePagina(const std::string& titulo, const std::string& texto) {
  vx::SetAccess(surface(), vx::AccessRole::Page, titulo);
  vx::SetAccessText(surface(), texto);
}
