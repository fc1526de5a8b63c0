// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader says of the settings dialog: the names of the painted controls, the shape,
// colour and selector chosen, the spinners' values, in the dialog's own words.
#include "core/FamiliasPieza.h"
#include "settings/FormAbrirFic.h"

namespace {

// The colours in the words a player uses for them.
constexpr const char* kColores[6] = {"Blanco", "Amarillo", "Verde", "Granate", "Azul", "Negro"};

}  // namespace

void AbrirFic::NombraControles() {
  using vx::AccessRole;
  vx::SetAccess(*this, AccessRole::Dialog, "Personalizar");
  vx::SetAccess(*Pic_ImagenPuzz, AccessRole::Group, "Imagen del puzzle");
  vx::SetAccessName(*Drive1, "Unidad");
  vx::SetAccessName(*Dir1, "Carpeta");
  vx::SetAccessName(*File1, "Fichero de imagen");
  vx::SetAccess(*Pic_Modelo, AccessRole::Picture, "Imagen elegida");
  vx::SetAccess(*Pic_DatosBmp, AccessRole::Text, "Tamaño de la imagen");
  vx::SetAccess(*Pic_NroPiezas, AccessRole::Group, "Número de piezas");
  vx::SetAccessName(*Lis_NroPiezas, "Número de piezas");
  vx::SetAccess(*Pic_TiposPuz, AccessRole::Group, "Forma de las piezas");
  vx::SetAccess(*Pic_Colorfon, AccessRole::Group, "Color del fondo");
  for (int i = 0; i < 6; ++i) {
    vx::SetAccess(*Pic_TipPuz[i], AccessRole::RadioButton, NombreFamilia(i));
    vx::SetAccess(*Pic_ColFon[i], AccessRole::RadioButton, kColores[i]);
  }
  for (auto [c, titulo] :
       {std::pair{&ContadorFactor, "Factor de atracción"},
        std::pair{&ContadorVelocidad, "Velocidad de juego"}, std::pair{&ContadorZoom, "Zoom de la imagen"}}) {
    vx::SetAccess(*c->panel, AccessRole::SpinBox, titulo, "Porcentaje");
    vx::SetAccess(*c->valor, AccessRole::Text, "Porcentaje");
  }
  vx::SetAccess(*Pic_Prueba, AccessRole::Picture, "Prueba del factor de atracción");
  vx::SetAccess(*Pic_PruebaPeq, AccessRole::Picture, "Pieza de prueba");
  vx::SetAccess(*Pic_Cronometro, AccessRole::CheckBox, "Cronómetro");
  vx::SetAccess(*Pic_Sonido, AccessRole::CheckBox, "Sonido");
  vx::SetAccess(*Pic_Pistas, AccessRole::CheckBox, "Información Botones");
  vx::SetAccessName(*Bot_QueEs, "¿Qué es esto?");
  // Named whether the hints are on or not: the tool tips' words stay as their descriptions.
  vx::SetAccess(*Pic_No, AccessRole::Button, "Rechazar", "Rechazar los cambios y salir de Personalizar");
  vx::SetAccess(*Pic_Si, AccessRole::Button, "Aceptar", "Aceptar los cambios y salir de Personalizar");
}

void AbrirFic::MarcaElegidas() {
  for (int i = 0; i < 6; ++i) {
    vx::SetAccessChecked(*Pic_TipPuz[i], i == G.Ajustes.TipoPieza);
    vx::SetAccessChecked(*Pic_ColFon[i], i == G.Ajustes.ColorFondo);
  }
}

void AbrirFic::MarcaSelector(vx::PictureBox& objeto, int valor, const std::string& etiqueta) {
  vx::SetAccessChecked(objeto, valor == 1);
  vx::SetAccessDescription(objeto, etiqueta.substr(0, etiqueta.find_last_not_of(' ') + 1));
}
