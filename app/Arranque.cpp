// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up of the game window: the load handler that is the whole start-up.
#include "app/Arranque.h"

#include <utility>

#include "app/ImagenPedida.h"
#include "app/ModoVentana.h"
#include "app/Sesion.h"
#include "buttons/Botones.h"
#include "core/CarpetaTrabajo.h"
#include "core/Constantes.h"
#include "core/FalloArranque.h"
#include "core/OtraPartida.h"
#include "core/PuzzGbl.h"
#include "core/Volderix.h"
#include "history/Historico.h"
#include "platform/controls/Controls.h"
#include "platform/services/Files.h"
#include "play/Crono.h"
#include "settings/AbrirFic.h"
#include "splash/Careta.h"

bool Form_Load(Volderix& v, const std::string& imagen) {
  // No speed calibration: the pauses are timed on the clock, so start-up has nothing to measure.
  vx::SetScreenPointer(vx::kPointerHourglass);
  G.Tablas.SaltoLinea = kSaltoLinea;
  G.Ajustes.Velocidad = 50;  // the splash's pauses need a speed before the session file is read
  // The working folder before the splash: a second start on it is told at once.
  const bool nuestra = PasoArranque("elegir la carpeta de trabajo", [&imagen] {
    G.Entorno.DirTrabajo = vx::ProgramFolder();
    CompruebaSiCD();
    return TomaCarpetaTrabajo(imagen);
  });
  if (!nuestra) return false;
  EscuchaOtrasPartidas(G.Entorno.DirTrabajo, v, [&v](const PeticionPartida& p) { AtiendeOtraPartida(v, p); });
  PasoArranque("mostrar la careta", [] { MuestraCareta(); });

  // The steps below tell their own failures (a missing or damaged file) and go on; they throw only
  // on what has no notice of its own, which stops start-up naming the step (core/FalloArranque.h).
  G.Tablero.ModoResolver = false;
  G.Entorno.AnchoPantalla = static_cast<Integer>(vx::ScreenWidth());
  G.Entorno.AltoPantalla = static_cast<Integer>(vx::ScreenHeight());
  PasoArranque("leer el histórico", [] { LeeHistorico(); });
  PasoArranque("llenar las tablas del juego", [] { LlenaTablasConstantes(); });
  // Where the last session needs the settings dialog, it opens with the picture named.
  ImagenParaAbrirFic = imagen;
  PasoArranque("restaurar la última sesión", [&v] { RestauraSesion(v); });
  // Otherwise it opens now, before the window, as that dialog does: a window of its own, which every
  // window system shows (a dialog over the game is a popup under Wayland, which needs input first).
  if (const std::string queda = std::exchange(ImagenParaAbrirFic, {}); !queda.empty())
    PasoArranque("abrir la imagen pedida", [&v, &queda] { AbreImagenAlArrancar(v, queda); });
  PasoArranque("dibujar los botones", [&v] {
    DibujaBotonesSiempre(v);
    ActualizaToolTips(v);
  });
  PasoArranque("mostrar la ventana del juego", [&v] { MuestraVentanaJuego(v); });
  PasoArranque("poner en marcha el cronómetro", [&v] {
    ColocaCrono(v);
    ArrancaCrono(v);
  });
  AceptaImagenesSoltadas(v);
  vx::SetScreenPointer(vx::kPointerDefault);
  return true;
}
