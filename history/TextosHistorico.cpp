// The notices about the history file.
#include "history/TextosHistorico.h"

#include "platform/services/ErrorCodes.h"
#include "platform/services/Files.h"

std::string TextoErrorHistorico(int error) {
  switch (error) {
    case vx::kErrOutOfMemory:
      return "HIS ERROR 7 : Insuficiente memoria";
    case vx::kErrFileNotFound:
      return "No se encuentra el fichero Histórico. Se creará de nuevo la próxima vez que termine de "
             "resolver un puzzle.";
    case vx::kErrDeviceUnavailable:
      return "HIS ERROR 68: Unidad " + vx::DriveOf(G.DirTrabajo) + ": no preparada";
    case vx::kErrPathNotFound:
      return "HIS ERROR 76: No existe el fichero Histórico";
    default:
      return "HIS ERROR " + std::to_string(error);
  }
}

Integer LineasErrorHistorico(int error) { return error == vx::kErrFileNotFound ? 2 : 1; }

std::string TextoErrorGrabacionHistorico(int error) {
  return "HIS ERROR " + std::to_string(error) +
         ": No se ha podido añadir el puzzle resuelto al fichero Histórico.";
}
