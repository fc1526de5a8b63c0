// Start-up of the game window and the choice of the working folder.
#include "core/Arranque.h"

#include <unistd.h>

#include <iterator>
#include <vector>

#include "buttons/Botones.h"
#include "core/Constantes.h"
#include "core/DirTrabajo.h"
#include "core/FalloArranque.h"
#include "core/FicheroIni.h"
#include "core/PuzzGbl.h"
#include "core/Volderix.h"
#include "dialogs/Mensajes.h"
#include "history/Historico.h"
#include "platform/controls/Controls.h"
#include "platform/services/Files.h"
#include "platform/services/RecordReader.h"
#include "platform/services/RecordWriter.h"
#include "play/Crono.h"
#include "splash/Careta.h"
#include "support/PuzzBas.h"

namespace {

constexpr const char* kMarcador = "CSCD.WRK";
// Put by the installation into the program folder: one copy for every player, never written, even by
// a player who could (root).
constexpr const char* kInstalado = "INSTALADO";
constexpr const char* kCerrojo = "VOLDRIX.LCK";

// What a player of a read-only copy needs in the working folder, in the order they are copied.
constexpr const char* kFicherosCopiados[] = {
    "VOLDRIX.INI",  "VOLDRIX.HIS", "123.BMP",      "FORMAS.BMP", "CAMPANA.JPG", "CASA.JPG",
    "CATEDRAL.JPG", "FUENTE.JPG",  "PALMERAS.JPG", "PUERTA.JPG", "TRANVIA.JPG",
};

// The files of the working folder that are replaced whole (see vx::CreateReplacement).
constexpr const char* kFicherosReemplazados[] = {"VOLDRIX.INI.bad"};

int gCerrojo = -1;  // open for the whole run: the working folder's lock

bool CarpetaEscribible() {
  if (vx::FileExists(EnDirTrabajo(kInstalado))) return false;
  const std::string marcador = EnDirTrabajo(kMarcador);
  vx::RecordWriter w;
  if (w.open(marcador) != 0) return false;
  const bool hecho = w.commit() == 0;
  vx::DeleteFile(marcador);
  return hecho;
}

// Creates the folder and every missing folder above it; folders that exist already are fine.
void CreaCarpetas(const std::string& ruta) {
  for (std::size_t i = 1; i <= ruta.size(); ++i)
    if (i == ruta.size() || ruta[i] == '/') vx::MakeFolder(ruta.substr(0, i));
}

}  // namespace

std::string ObtieneDirWindows() {
  std::string dir = vx::WindowsFolder();
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

void CompruebaSiCD() {
  vx::ChangeFolder(G.DirTrabajo);
  if (CarpetaEscribible()) return;

  std::string origen = G.DirTrabajo;
  if (origen.empty() || origen.back() != '/') origen += '/';
  G.DirTrabajo = ObtieneDirWindows() + "Temp/Vqz/";
  CreaCarpetas(G.DirTrabajo);
  vx::ChangeFolder(G.DirTrabajo);

  // Only the first run from this medium copies; later runs keep the player's own session and history.
  vx::RecordReader sesion;
  if (sesion.open(EnDirTrabajo("VOLDRIX.INI")) == 0) return;
  for (const char* nombre : kFicherosCopiados) vx::CopyFile(origen + nombre, EnDirTrabajo(nombre));
}

bool TomaCarpetaTrabajo() {
  if (gCerrojo >= 0) ::close(gCerrojo);
  // A folder where no lock can be made is one where the game cannot save either: it plays on.
  if (vx::HoldLock(EnDirTrabajo(kCerrojo), gCerrojo) == vx::LockResult::Busy) {
    MuestraMensaje("VOLDERIX", TextoCarpetaEnUso(G.DirTrabajo), 4, 1);
    return false;
  }
  // Only now is no other game writing here: what a killed game left half-written goes.
  std::vector<std::string> nombres(std::begin(kFicherosCopiados), std::end(kFicherosCopiados));
  nombres.insert(nombres.end(), std::begin(kFicherosReemplazados), std::end(kFicherosReemplazados));
  vx::RemoveLeftoverReplacements(G.DirTrabajo, nombres);
  return true;
}

std::string TextoCarpetaEnUso(const std::string& carpeta) {
  return "La carpeta de trabajo " + carpeta +
         " ya está en uso por otra partida de Volderix. Esta partida se cierra sin guardar nada.";
}

bool Form_Load(Volderix& v) {
  // No speed calibration: the pauses are timed on the clock, so start-up has nothing to measure.
  vx::SetScreenPointer(vx::kPointerHourglass);
  G.SaltoLinea = kSaltoLinea;
  G.Velocidad = 50;  // the splash's pauses need a speed before the session file is read
  PasoArranque("mostrar la careta", [] { MuestraCareta(); });
  const bool nuestra = PasoArranque("elegir la carpeta de trabajo", [] {
    G.DirTrabajo = vx::ProgramFolder();
    CompruebaSiCD();
    return TomaCarpetaTrabajo();
  });
  if (!nuestra) return false;

  // The steps below tell their own failures (a missing or damaged file) and go on; they throw only
  // on what has no notice of its own, which stops start-up naming the step (core/FalloArranque.h).
  G.ModoResolver = false;
  G.AnchoPantalla = static_cast<Integer>(vx::ScreenWidth());
  G.AltoPantalla = static_cast<Integer>(vx::ScreenHeight());
  PasoArranque("leer el histórico", [] { LeeHistorico(); });
  PasoArranque("llenar las tablas del juego", [] { LlenaTablasConstantes(); });
  PasoArranque("restaurar la última sesión", [&v] { CargaFicheroIni(v); });
  PasoArranque("dibujar los botones", [&v] {
    DibujaBotonesSiempre(v);
    ActualizaToolTips(v);
  });
  PasoArranque("mostrar la ventana del juego", [&v] { v.showFullScreenForm(); });
  PasoArranque("poner en marcha el cronómetro", [&v] {
    ColocaCrono(v);
    ArrancaCrono(v);
  });
  vx::SetScreenPointer(vx::kPointerDefault);
  return true;
}
