// The notices about the history file.
#include "history/TextosHistorico.h"

#include "core/TextosError.h"
#include "platform/services/ErrorCodes.h"

std::string TextoErrorHistorico(int error) {
  return TextoErrorFichero("HIS", error,
                           "No se encuentra el fichero Histórico. Se creará de nuevo la próxima vez que termine "
                           "de resolver un puzzle.",
                           "Histórico");
}

Integer LineasErrorHistorico(int error) { return error == vx::kErrFileNotFound ? 2 : 1; }

std::string TextoErrorGrabacionHistorico(int error) {
  return "HIS ERROR " + std::to_string(error) +
         ": No se ha podido añadir el puzzle resuelto al fichero Histórico.";
}
