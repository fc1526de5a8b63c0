// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game state (module PuzzGbl): every setting, derived measure, piece, flag and constant table.
// One object, G, in groups by owner (G.Ajustes.PiezasLado, G.Tablero.Pieza, G.Arrastre.Arrastrando
// ...); ReiniciaEstado (core/Reinicio.h) resets it with the little state that lives beside it.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/raster/Geometry.h"
#include "platform/raster/Region.h"
#include "platform/raster/Surface.h"
#include "support/Preferencias.h"
#include "support/Tipos.h"

struct DatosPieza {
  Long X = 0, Y = 0;              // top-left of the core rectangle on the work area
  Long XOrigen = 0, YOrigen = 0;  // its home place in the cut picture
};

struct DatosHistorico {
  std::string Fecha;          // 10 characters
  std::string Hora;           // 8 characters
  std::string ArchivoImagen;  // 12 characters
  Integer AnchoPuzzle = 0, AltoPuzzle = 0, PiezasLado = 0, TipoPieza = 0, NroPiezas = 0;
  Integer AnchoPieza = 0, AltoPieza = 0;
  Single Dificultad = 0;
  Long Tiempo = 0;
  Integer FactorPegado = 0;
  std::string Nombre;  // 9 characters
};

// Each group is a value of its own, so that a reader can load one whole and hand it over in one
// assignment once every check has passed.

// The settings kept in the session file; the settings dialog and the session reader own them.
struct AjustesJuego {
  std::string FicheroImagen;
  std::string NombreImagen;
  std::string UnidadImagen;
  std::string DirectorioImagen;
  Integer PiezasLado = 0;
  Integer NroPiezas = 0;
  Integer TipoPieza = 0;
  Integer Zoom = 0;
  Integer ColorFondo = 0;
  Integer FactorPegado = 0;
  Integer Velocidad = 0;
  Integer Cronometro = 0;
  Integer Sonido = 0;
  Integer Pistas = 0;
  bool MostrarModelo = false;
  std::string NombreJugador;  // always 9 characters once set
  std::array<bool, 12> BotonSiempre{};
  std::array<bool, 12> BotonDerecho{};
  // Full screen (the default) or a window of its own (F11); kept after the pieces, where a reader
  // of an older version stops.
  bool PantallaCompleta = true;
};

// The board: the measures of the cut, every piece and its stacking order, and the game on it.
struct TableroJuego {
  // Geometry derived when the puzzle is cut.
  Integer Dobles = 0;
  Integer AnchoPieza = 0, AltoPieza = 0;
  Integer AnchoPuzzle = 0, AltoPuzzle = 0;
  Long MargenX = 0, MargenY = 0;
  Long AnchoPiezaTotal = 0, AltoPiezaTotal = 0;
  Single Dificultad = 0;
  Integer CorreccionX = 0, CorreccionY = 0;

  // Piece table and stacking order, both indexed 1..NroPiezas (entry 0 unused).
  std::vector<DatosPieza> Pieza;
  std::vector<Integer> Orden;

  // The game on the board: its flags and counters.
  Integer PiezasColocadas = 0;
  Integer ImagenRestaurada = 0;
  Integer PartidaValida = 0;
  bool PartidaPendiente = false;  // a completed game that counts and is not in the history file yet
  bool MostrarColocadas = false;
  bool ModoOrdenar = false;
  bool ModoResolver = false;
  std::array<bool, 12> BotonPulsado{};
  bool RehacerPuzzle = false;
  bool RecuperandoSesion = false;
  bool ImagenValida = false;
  Long ColorContraste = 0;
};

// What the pointer is dragging: a piece, the model window or the chronometer window.
struct ArrastreJuego {
  bool Arrastrando = false;
  bool Soltando = false;
  Long AuxiliarX = 0, AuxiliarY = 0;
  Integer MarcoX = 0, MarcoY = 0;

  // A piece.
  Integer RatonX = 0, RatonY = 0;  // pointer at the previous move step
  DatosPieza PiezaAux;             // the record being examined or lifted
  Long RectIzquierda = 0, RectSuperior = 0, RectDerecha = 0, RectInferior = 0;  // an attraction rectangle
  // The attraction rectangle of the lifted piece's home: built when the piece is lifted, tested
  // against the one at the drop place when it is released.
  vx::Region Region4;
  // While the dragged piece floats in its own window, the box where Pic_Trabajo's canvas still
  // holds it: the canvas catches up once, when the piece comes down.
  std::optional<vx::Rect> CajaEnLienzo;

  // The keys: the piece they are on (its number, 0 none), and whether they hold it lifted, the
  // pointer's moves then leaving it alone; where they lifted it from, for putting it back.
  Integer PiezaFoco = 0;
  bool PorTeclado = false;
  Long LevantadaX = 0, LevantadaY = 0;
  std::vector<Integer> OrdenLevantada;

  // The model window or the chronometer window was pressed and is being dragged.
  bool MoviendoMuestra = false;
  bool MoviendoCrono = false;
};

// What the drawing of pieces keeps from one call to the next.
struct DibujoJuego {
  // Masks of the border pieces of the current cut, by template and border sides; an empty or
  // wrongly sized one is made again.
  std::array<vx::Surface, 32> MascarasBorde;
};

// The chronometer's count.
struct CronoJuego {
  Long TiempoJuego = 0;
  bool CronoEnMarcha = false;
};

// The history of solved puzzles as read from and written to its file.
struct HistoricoJuego {
  Integer NroHistoricos = 0;
  std::vector<DatosHistorico> Historico;  // index 0 unused
};

// Constant tables, filled at start-up.
struct TablasJuego {
  std::array<Long, 7> Colores{};
  std::array<std::string, 12> TextoBoton{};      // 30 characters each
  std::array<std::string, 41> TextoNroPiezas{};  // 18 characters each
  std::string SaltoLinea;
};

// Where the game runs: its working folder and the screen.
struct EntornoJuego {
  std::string DirTrabajo;
  Integer AnchoPantalla = 0, AltoPantalla = 0;
};

struct EstadoJuego {
  AjustesJuego Ajustes;
  TableroJuego Tablero;
  ArrastreJuego Arrastre;
  DibujoJuego Dibujo;
  CronoJuego Crono;
  HistoricoJuego Historia;
  TablasJuego Tablas;
  EntornoJuego Entorno;
};

inline EstadoJuego G;

// The folders below the state read the settings they obey from G. Every program that has G runs
// the registration, so no start-up can leave them on the defaults.
inline Preferencias PreferenciasDeG() {
  return {G.Ajustes.Sonido == 1, G.Ajustes.Velocidad, G.Ajustes.Pistas == 1, G.Ajustes.NroPiezas};
}
inline const bool kGRespondePreferencias = (RespondePreferencias(&PreferenciasDeG), true);
