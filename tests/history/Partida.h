// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Test data of the history tests: one known game, an 8 × 8 Irregulares puzzle of a 640 × 480
// picture, as a record and as the globals of the game just completed.
#pragma once
#include <string>

#include "core/FamiliasPieza.h"
#include "core/PuzzGbl.h"

namespace vxtest {

inline DatosHistorico Registro(const std::string& nombre, const std::string& imagen, Single dificultad,
                               Long tiempo) {
  DatosHistorico h;
  h.Fecha = "18/12/2026";
  h.Hora = "11:42:07";
  h.ArchivoImagen = imagen;
  h.AnchoPuzzle = 640;
  h.AltoPuzzle = 480;
  h.PiezasLado = 8;
  h.TipoPieza = kIrregulares;
  h.NroPiezas = 64;
  h.AnchoPieza = 80;
  h.AltoPieza = 60;
  h.Dificultad = dificultad;
  h.Tiempo = tiempo;
  h.FactorPegado = 50;
  h.Nombre = nombre;
  return h;
}

inline void PartidaTerminada(Single dificultad, Long tiempo) {
  G.Ajustes.NombreImagen = "PALMERAS.JPG";
  G.Tablero.AnchoPuzzle = 640;
  G.Tablero.AltoPuzzle = 480;
  G.Ajustes.PiezasLado = 8;
  G.Ajustes.TipoPieza = kIrregulares;
  G.Ajustes.NroPiezas = 64;
  G.Tablero.AnchoPieza = 80;
  G.Tablero.AltoPieza = 60;
  G.Tablero.Dificultad = dificultad;
  G.Crono.TiempoJuego = tiempo;
}

}  // namespace vxtest
