// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up's restore of the last session: the file read, then the picture, the cut and the pieces.
#include "app/Sesion.h"

#include <algorithm>
#include <utility>

#include "core/AdmisionImagen.h"
#include "core/AvisoPendiente.h"
#include "core/Constantes.h"
#include "core/FamiliasPieza.h"
#include "core/FicheroIni.h"
#include "core/PuzzGbl.h"
#include "core/Volderix.h"
#include "dialogs/Mensajes.h"
#include "pieces/Cortado.h"
#include "platform/controls/Controls.h"
#include "play/Barajar.h"
#include "play/CortaPuzzle.h"
#include "settings/AbrirFic.h"

namespace {

// A session whose pieces cannot be restored starts that puzzle afresh instead of showing a broken
// state; a game that did not count for the history does not come to count by it. A session that
// holds no pieces at all (the one shipped with the game) saved no game: its deal is a new one.
void EmpiezaDeNuevo(Volderix& v, bool sinPartida) {
  const Integer valida = G.Tablero.PartidaValida;
  G.Tablero.RecuperandoSesion = false;
  ColocaPiezasEnCasa();
  Barajar(v);
  if (valida != kTrue && !sinPartida) G.Tablero.PartidaValida = kFalse;
}

// The damaged file is kept beside the new one before anything can overwrite it, and the player is
// told once why the game is not the one left.
void AvisaSesionDanada() {
  MuestraMensaje("Error leyendo fichero de datos iniciales", TextoSesionDanada(ConservaSesionDanada()), 3, 1);
}

}  // namespace

int RestauraSesion(Volderix& v) {
  SesionLeida leida = CargaFicheroIni();
  MuestraAvisos(leida.Avisos);
  PonSesionEnJuego(leida.Datos);
  G.Tablero.Dobles = static_cast<Integer>(DoblesDe(G.Ajustes.TipoPieza));
  if (leida.ErrorFichero != 0) PonImagenEnBlanco(v);  // no file, so no picture of its own to load

  if (leida.ErrorFichero == 0 && CargaImagenSesion(v) == ResultadoImagen::Admitida) {
    G.Tablero.RecuperandoSesion = true;
    G.Tablero.ImagenValida = true;
    CortaPuzzle(v);
    // A drop keeps half a cell in view, and the view may be scrolled a little past the work area.
    const int alcanceX = std::max(v.Pic_Imagen.width(), v.BarraVer->left() + v.BarraHor->max());
    const int alcanceY = std::max(v.Pic_Imagen.height(), v.BarraHor->top() + v.BarraVer->max());
    ColocaPiezasEnCasa();  // the homes that the saved pieces must have
    if (CompruebaPiezasSesion(leida.Piezas, alcanceX, alcanceY)) {
      G.Tablero.Pieza = std::move(leida.Piezas.Pieza);
      G.Tablero.Orden = std::move(leida.Piezas.Orden);
      Barajar(v);
    } else {
      // Told before the new deal, so that the time the notice stays open is not the new game's.
      if (!leida.SinPartida) AvisaSesionDanada();
      EmpiezaDeNuevo(v, leida.SinPartida);
    }
    G.Tablero.RecuperandoSesion = false;
  } else {
    MuestraAbrirFic(v);  // command 2: the player chooses a picture; the cut below is its re-cut
    CortaPuzzle(v);
  }
  vx::SetScreenPointer(vx::kPointerDefault);
  return leida.ErrorFichero;
}
