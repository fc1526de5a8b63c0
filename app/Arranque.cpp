// Start-up of the game window: the load handler that is the whole start-up.
#include "app/Arranque.h"

#include "app/ModoVentana.h"
#include "app/Sesion.h"
#include "buttons/Botones.h"
#include "core/CarpetaTrabajo.h"
#include "core/Constantes.h"
#include "core/FalloArranque.h"
#include "core/PuzzGbl.h"
#include "core/Volderix.h"
#include "history/Historico.h"
#include "platform/controls/Controls.h"
#include "platform/services/Files.h"
#include "play/Crono.h"
#include "splash/Careta.h"

bool Form_Load(Volderix& v) {
  // No speed calibration: the pauses are timed on the clock, so start-up has nothing to measure.
  vx::SetScreenPointer(vx::kPointerHourglass);
  G.Tablas.SaltoLinea = kSaltoLinea;
  G.Ajustes.Velocidad = 50;  // the splash's pauses need a speed before the session file is read
  PasoArranque("mostrar la careta", [] { MuestraCareta(); });
  const bool nuestra = PasoArranque("elegir la carpeta de trabajo", [] {
    G.Entorno.DirTrabajo = vx::ProgramFolder();
    CompruebaSiCD();
    return TomaCarpetaTrabajo();
  });
  if (!nuestra) return false;

  // The steps below tell their own failures (a missing or damaged file) and go on; they throw only
  // on what has no notice of its own, which stops start-up naming the step (core/FalloArranque.h).
  G.Tablero.ModoResolver = false;
  G.Entorno.AnchoPantalla = static_cast<Integer>(vx::ScreenWidth());
  G.Entorno.AltoPantalla = static_cast<Integer>(vx::ScreenHeight());
  PasoArranque("leer el histórico", [] { LeeHistorico(); });
  PasoArranque("llenar las tablas del juego", [] { LlenaTablasConstantes(); });
  PasoArranque("restaurar la última sesión", [&v] { RestauraSesion(v); });
  PasoArranque("dibujar los botones", [&v] {
    DibujaBotonesSiempre(v);
    ActualizaToolTips(v);
  });
  PasoArranque("mostrar la ventana del juego", [&v] { MuestraVentanaJuego(v); });
  PasoArranque("poner en marcha el cronómetro", [&v] {
    ColocaCrono(v);
    ArrancaCrono(v);
  });
  vx::SetScreenPointer(vx::kPointerDefault);
  return true;
}
