// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The notice texts of the file readers for an error number of the file layer.
#include "core/TextosError.h"

#include "core/PuzzGbl.h"
#include "platform/services/ErrorCodes.h"
#include "platform/services/Files.h"

// A missing file returns `noEncontrado` alone, without `prefijo`, so the caller words that notice
// in full. `fichero` appears only in the texts for a missing path and for a file too large.
std::string TextoErrorFichero(const std::string& prefijo, int error, const std::string& noEncontrado,
                              const std::string& fichero) {
  switch (error) {
    case vx::kErrOutOfMemory:
      return prefijo + " ERROR 7 : Insuficiente memoria";
    case vx::kErrFileNotFound:
      return noEncontrado;
    case vx::kErrDeviceUnavailable:
      // The drive named is that of the working folder, not one taken from `fichero`.
      return prefijo + " ERROR 68: Unidad " + vx::DriveOf(G.Entorno.DirTrabajo) + ": no preparada";
    case vx::kErrPathNotFound:
      return prefijo + " ERROR 76: No existe el fichero " + fichero;
    case vx::kErrFileTooLarge:
      return prefijo + " ERROR 14: El fichero " + fichero +
             " es más grande que cualquiera que escriba el juego y no se ha leído";
    default:
      return prefijo + " ERROR " + std::to_string(error);
  }
}

// Each worded cause is a clause without capital or full stop, whose subject the caller supplies;
// an unlisted number gives only "ERROR n", which has no verb.
std::string TextoCausaFallo(int error) {
  switch (error) {
    case vx::kErrDiskFull:
      return "el disco está lleno";
    case vx::kErrPermissionDenied:
      return "no hay permiso para escribir en ella";
    case vx::kErrDeviceUnavailable:
      return "la unidad no está preparada";
    case vx::kErrPathNotFound:
      return "no existe";
    default:
      return "ERROR " + std::to_string(error);
  }
}
