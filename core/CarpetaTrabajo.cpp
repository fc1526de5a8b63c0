// The working folder: the program's own, or a copy of it where a read-only medium cannot be written.
#include "core/CarpetaTrabajo.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "core/DirTrabajo.h"
#include "core/OtraPartida.h"
#include "core/PuzzGbl.h"
#include "dialogs/Mensajes.h"
#include "platform/services/Files.h"
#include "platform/services/RecordReader.h"
#include "platform/services/RecordWriter.h"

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

// Told at once, on standard error too for a start from a terminal or a desktop's log; once the player
// has read it, the running game comes to the front, so that it does not cover the notice. The
// desktop's activation token goes with it where this notice has not spent it.
void AvisaCarpetaEnUso(const std::string& imagen) {
  const std::string texto = TextoCarpetaEnUso(G.Entorno.DirTrabajo);
  std::fprintf(stderr, "voldrix: %s\n", texto.c_str());
  MuestraMensaje("VOLDERIX", texto, 4, 1);
  const char* ficha = std::getenv("XDG_ACTIVATION_TOKEN");
  PideAPartidaEnCurso(G.Entorno.DirTrabajo, {imagen, ficha ? ficha : ""});
}

}  // namespace

std::string ObtieneDirWindows() {
  std::string dir = vx::WindowsFolder();
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

void CompruebaSiCD() {
  vx::ChangeFolder(G.Entorno.DirTrabajo);
  if (CarpetaEscribible()) return;

  std::string origen = G.Entorno.DirTrabajo;
  if (origen.empty() || origen.back() != '/') origen += '/';
  G.Entorno.DirTrabajo = ObtieneDirWindows() + "Temp/Vqz/";
  CreaCarpetas(G.Entorno.DirTrabajo);
  vx::ChangeFolder(G.Entorno.DirTrabajo);

  // Only the first run from this medium copies; later runs keep the player's own session and history.
  vx::RecordReader sesion;
  if (sesion.open(EnDirTrabajo("VOLDRIX.INI")) == 0) return;
  for (const char* nombre : kFicherosCopiados) vx::CopyFile(origen + nombre, EnDirTrabajo(nombre));
}

bool TomaCarpetaTrabajo(const std::string& imagen) {
  if (gCerrojo >= 0) ::close(gCerrojo);
  // A folder where no lock can be made is one where the game cannot save either: it plays on.
  if (vx::HoldLock(EnDirTrabajo(kCerrojo), gCerrojo) == vx::LockResult::Busy) {
    AvisaCarpetaEnUso(imagen);
    return false;
  }
  // Only now is no other game writing here: what a killed game left half-written goes.
  std::vector<std::string> nombres(std::begin(kFicherosCopiados), std::end(kFicherosCopiados));
  nombres.insert(nombres.end(), std::begin(kFicherosReemplazados), std::end(kFicherosReemplazados));
  vx::RemoveLeftoverReplacements(G.Entorno.DirTrabajo, nombres);
  return true;
}

std::string TextoCarpetaEnUso(const std::string& carpeta) {
  return "La carpeta de trabajo " + carpeta +
         " ya está en uso por otra partida de Volderix. Esta partida se cierra sin guardar nada.";
}
