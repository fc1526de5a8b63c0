// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window `Historic`: a notebook with the current puzzle's page, the player's name and the
// recorded solves in four orders (by date, name, image and difficulty), two records a double page.
#pragma once
#include <array>
#include <functional>

#include "core/PuzzGbl.h"
#include "platform/controls/Controls.h"

class Volderix;

class Historic : public vx::Form {
  Q_OBJECT
 public:
  Historic();

  vx::PictureBox* Pic_Parche1;
  vx::PictureBox* Pic_Parche2;
  std::array<vx::PictureBox*, 3> Pic_Tapa{};  // 1 covers the left tabs, 2 the right ones
  vx::TextBox* Tex_Nombre;
  vx::ListBox* Lis_Orden2;
  vx::ListBox* Lis_Orden3;
  vx::ListBox* Lis_Orden4;
  // The keyboard's stops over the places of the drawing: the exit, the four tabs (each where its
  // section's tab stands) and the two corners.
  vx::HotSpot* Zona_Salida;
  std::array<vx::HotSpot*, 5> Zona_Pestana{};  // by section 1..4
  vx::HotSpot* Zona_Atras;
  vx::HotSpot* Zona_Adelante;

  Integer ModoHistorico = 0;   // 0 current puzzle, 1 date, 2 name, 3 image, 4 difficulty
  Long ContadorHistorico = 0;  // records of the section shown up to the current double page (up to 32768)
  Integer ColumnaPagina = 0;   // 0 left page, 251 right page
  Integer FichaActual = 0;     // the record being printed
  std::array<bool, 3> OrdenHecho{};  // the lists of sections 2, 3 and 4 are filled

  // Turns one double page (the bottom corners).
  void PaginaSiguiente();
  void PaginaAnterior();

 private:
  void Form_Load();
  void Form_MouseDown(int button, int shift, int x, int y);
  void Form_MouseMove(int button, int shift, int x, int y);
  void Form_KeyDown(int tecla, int shift);
  void Sale();  // the exit icon
  void CreaZonasTeclado();
  void ColocaPestanas();
  void Tex_Nombre_Change();
  void EnsanchaFondo();
  void LimpiaValores();
  void MuestraPuzzleActual();
  void MuestraPorFecha();
  void MuestraPorNombre();
  void MuestraPorImagen();
  void MuestraPorDificultad();
  void MuestraSeccion(Integer seccion);  // the procedure of section 1..4
  void MuestraDoblePagina(Integer seccion);
  void EntraEnSeccion(Integer seccion);
  void LlenaOrden(Integer seccion);
  Integer FichaEnPosicion(Integer seccion, Long n);
  void MuestraFicha();
  void Imprime(int x, int y, int derecha, const std::string& texto);
  void Pasa(const std::function<void()>& paso);  // a page turn: busy pointer and sound 7 around it
  // What a screen reader says: the window, its places, and the page shown with its records.
  void NombraZonas();
  void LeePagina(const std::string& titulo, const std::string& texto);
  std::string LecturaFichas;  // the records of the double page being printed
};

// "Por fecha", "Por nombre", "Por imagen", "Por dificultad": the tab of section 1..4.
std::string NombreSeccion(Integer seccion);

// Shows the window modally; returns when it has closed.
void MuestraHistoric(Volderix& v);

// Test seam: when set, called once the window is open (inside its modal loop) so that a test can
// act on it as a player would.
inline std::function<void(Historic& ventana)> AlMostrarHistoric;
