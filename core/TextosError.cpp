// The notice texts of the file readers for an error number of the file layer.
#include "core/TextosError.h"

#include "core/PuzzGbl.h"
#include "platform/services/ErrorCodes.h"
#include "platform/services/Files.h"

// Picks the notice by error number: the worded texts follow prefijo, a missing file returns
// noEncontrado as it was passed, without the prefix, and an unlisted number is only appended in
// decimal.
std::string TextoErrorFichero(const std::string& prefijo, int error, const std::string& noEncontrado,
                              const std::string& fichero) {
  switch (error) {
    case vx::kErrOutOfMemory:
      return prefijo + " ERROR 7 : Insuficiente memoria";
    case vx::kErrFileNotFound:
      return noEncontrado;
    case vx::kErrDeviceUnavailable:
      // The drive comes from the working folder in G, not from fichero.
      return prefijo + " ERROR 68: Unidad " + vx::DriveOf(G.Entorno.DirTrabajo) + ": no preparada";
    case vx::kErrPathNotFound:
      return prefijo + " ERROR 76: No existe el fichero " + fichero;
    default:
      return prefijo + " ERROR " + std::to_string(error);
  }
}
