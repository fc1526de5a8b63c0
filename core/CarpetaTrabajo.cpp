// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The working folder: the program's own, or a copy of it where a read-only medium cannot be written.
#include "core/CarpetaTrabajo.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <utility>
#include <vector>

#include "core/DirTrabajo.h"
#include "core/OtraPartida.h"
#include "core/PuzzGbl.h"
#include "core/TextosError.h"
#include "dialogs/Mensajes.h"
#include "platform/services/Files.h"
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
constexpr const char* kFicherosReemplazados[] = {"VOLDRIX.INI.bad", "vxportap.bmp"};

int gCerrojo = -1;         // open for the whole run: the working folder's lock
std::string gOrigenCopia;  // the program's folder, when the game plays from a copy of it
std::string gAvisoCambio;  // why the game plays from the copy, when the player must be told

// The program folder can be written: 0. Installed, or closed to this player's writes (a read-only
// medium): kSinAviso, the copy folder is then the rule. Otherwise the error met making the marker.
constexpr int kSinAviso = -1;
int PruebaCarpeta() {
  if (vx::FileExists(EnDirTrabajo(kInstalado))) return kSinAviso;
  if (vx::FolderReadOnly(G.Entorno.DirTrabajo)) return kSinAviso;
  const std::string marcador = EnDirTrabajo(kMarcador);
  vx::RecordWriter w;
  if (int e = w.open(marcador)) return e;
  const int e = w.commit();
  vx::DeleteFile(marcador);
  return e;
}

// Creates the folder and every missing folder above it; folders that exist already are fine.
void CreaCarpetas(const std::string& ruta) {
  for (std::size_t i = 1; i <= ruta.size(); ++i)
    if (i == ruta.size() || ruta[i] == '/') vx::MakeFolder(ruta.substr(0, i));
}

// The player's own files once copied: kept as they are, whatever their size.
bool DelJugador(const std::string& nombre) { return nombre == "VOLDRIX.INI" || nombre == "VOLDRIX.HIS"; }

// Makes the copy whole at every start: what is missing, and a picture shorter than the program's
// own, so that a copy cut short (a full disk, a kill) is finished later. What the medium lacks is
// skipped; what cannot be copied is told once.
void CompletaCopia(const std::string& programa) {
  if (programa.empty()) return;
  std::string fallidos;
  int error = 0;
  for (const char* nombre : kFicherosCopiados) {
    const std::string origen = programa + nombre, destino = EnDirTrabajo(nombre);
    const long long tamano = vx::FileSize(origen);
    if (tamano < 0) continue;
    const long long copiado = vx::FileSize(destino);
    if (copiado >= 0 && (DelJugador(nombre) || copiado >= tamano)) continue;
    if (int e = vx::CopyFile(origen, destino)) {
      fallidos += (fallidos.empty() ? "" : ", ") + std::string(nombre);
      if (!error) error = e;
    }
  }
  if (!fallidos.empty())
    MuestraMensaje("VOLDERIX", TextoCopiaIncompleta(G.Entorno.DirTrabajo, fallidos, error), 7, 1);
}

// A lock the system cannot give, said as the end of a sentence.
std::string CausaCerrojo(vx::LockResult r, int causa) {
  if (r == vx::LockResult::NotAFile)
    return std::string("en el lugar del fichero ") + kCerrojo +
           " hay una carpeta, un enlace u otra cosa que no es un fichero";
  if (causa == ENOLCK) return "el sistema de ficheros de esa carpeta no admite cerrojos (una carpeta de red)";
  return "error " + std::to_string(causa) + " del sistema";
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
  gOrigenCopia.clear();
  gAvisoCambio.clear();
  vx::ChangeFolder(G.Entorno.DirTrabajo);
  const int prueba = PruebaCarpeta();
  if (prueba == 0) return;

  std::string origen = G.Entorno.DirTrabajo;
  if (origen.empty() || origen.back() != '/') origen += '/';
  G.Entorno.DirTrabajo = ObtieneDirWindows() + "Temp/Vqz/";
  CreaCarpetas(G.Entorno.DirTrabajo);
  vx::ChangeFolder(G.Entorno.DirTrabajo);
  // The copy is made once the folder is this game's (TomaCarpetaTrabajo).
  gOrigenCopia = origen;
  // A folder that should have been the working folder: the player's files go elsewhere, and is told.
  if (prueba != kSinAviso) gAvisoCambio = TextoCarpetaCambiada(origen, G.Entorno.DirTrabajo, prueba);
}

bool TomaCarpetaTrabajo(const std::string& imagen) {
  if (gCerrojo >= 0) ::close(gCerrojo);
  int causa = 0;
  const vx::LockResult cerrojo = vx::HoldLock(EnDirTrabajo(kCerrojo), gCerrojo, &causa);
  if (cerrojo == vx::LockResult::Busy) {
    AvisaCarpetaEnUso(imagen);
    return false;
  }
  // A lock the system refuses would let two games write one folder unseen: this one does not play.
  if (cerrojo == vx::LockResult::NotAFile || cerrojo == vx::LockResult::Failed) {
    MuestraMensaje("VOLDERIX", TextoCerrojoImposible(G.Entorno.DirTrabajo, CausaCerrojo(cerrojo, causa)), 6,
                   1);
    return false;
  }
  // Held, or Unwritable: a folder where no lock can be made is one where the game cannot save
  // either, so no other game's files are at stake and it plays on.
  // Only now is no other game writing here: what a killed game left half-written goes.
  std::vector<std::string> nombres(std::begin(kFicherosCopiados), std::end(kFicherosCopiados));
  nombres.insert(nombres.end(), std::begin(kFicherosReemplazados), std::end(kFicherosReemplazados));
  vx::RemoveLeftoverReplacements(G.Entorno.DirTrabajo, nombres);
  // Said and done once for the decision of CompruebaSiCD.
  const std::string aviso = std::exchange(gAvisoCambio, {});
  if (!aviso.empty()) MuestraMensaje("VOLDERIX", aviso, 5, 1);
  CompletaCopia(std::exchange(gOrigenCopia, {}));
  return true;
}

std::string TextoCarpetaEnUso(const std::string& carpeta) {
  return "La carpeta de trabajo " + carpeta +
         " ya está en uso por otra partida de Volderix. Esta partida se cierra sin guardar nada.";
}

std::string TextoCerrojoImposible(const std::string& carpeta, const std::string& causa) {
  return "No se puede reservar la carpeta de trabajo " + carpeta + " para esta partida: " + causa +
         ". Sin esa reserva otra partida de Volderix podría escribir a la vez en los mismos ficheros. "
         "Esta partida se cierra sin guardar nada.";
}

std::string TextoCarpetaCambiada(const std::string& programa, const std::string& carpeta, int error) {
  return "No se pueden crear ficheros en la carpeta del programa " + programa + " (" +
         TextoCausaFallo(error) + "). Esta partida se juega en la carpeta " + carpeta +
         ", y allí se guardan la sesión y el histórico.";
}

std::string TextoCopiaIncompleta(const std::string& carpeta, const std::string& ficheros, int error) {
  return "No se han podido copiar en la carpeta de trabajo " + carpeta +
         " estos ficheros del juego: " + ficheros + " (" + TextoCausaFallo(error) +
         "). Se volverá a intentar la próxima vez que se inicie el juego.";
}
