// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs this test program again in a helper mode, as an unprivileged user when the tests run as root.
#include "tests/core/Ayudante.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>

#include "core/CarpetaTrabajo.h"
#include "core/Constantes.h"
#include "core/FicheroIni.h"
#include "core/PuzzGbl.h"
#include "core/Reinicio.h"
#include "dialogs/Mensajes.h"
#include "platform/controls/Controls.h"
#include "platform/services/Files.h"

namespace fs = std::filesystem;

namespace {

constexpr uid_t kSinPrivilegios = 65534;  // nobody

std::string Entrecomilla(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Decides and takes the working folder of a program folder, as start-up does; prints it, then on
// the next lines the notices the player would see.
int ModoCompruebaSiCD(const std::string& programa, const std::string& windows) {
  vx::SetFoldersForTesting(programa, windows);
  ReiniciaEstado();
  G.Entorno.DirTrabajo = programa;
  std::string avisos;
  AlMostrarMensaje = [&avisos](const std::string&, const std::string& texto, vx::Form& dialogo) {
    avisos += "\n" + texto;
    dialogo.closeForm();
  };
  CompruebaSiCD();
  TomaCarpetaTrabajo();
  AlMostrarMensaje = nullptr;
  std::cout << G.Entorno.DirTrabajo << avisos << std::flush;
  return 0;
}

// Writes a session into a folder; prints the notice the player would see, if any.
int ModoGrabaIni(const std::string& carpeta) {
  ReiniciaEstado();
  G.Tablas.SaltoLinea = kSaltoLinea;
  G.Entorno.DirTrabajo = carpeta;
  AplicaValoresDefecto();
  G.Ajustes.FicheroImagen = "NUEVA.BMP";
  std::string aviso;
  AlMostrarMensaje = [&aviso](const std::string& titulo, const std::string& texto, vx::Form& dialogo) {
    aviso = titulo + "\n" + texto;
    dialogo.closeForm();
  };
  GrabaFicheroIni();
  AlMostrarMensaje = nullptr;
  std::cout << aviso << std::flush;
  return 0;
}

}  // namespace

bool AyudantePosible() { return ::geteuid() != 0 || ::access("/usr/bin/setpriv", X_OK) == 0; }

ResultadoAyudante EjecutaAyudante(const std::vector<std::string>& argumentos) {
  // From the root folder: this process may stand in a folder that is gone or closed to the helper.
  std::string orden = "cd / && ";
  if (::geteuid() == 0) orden += "/usr/bin/setpriv --reuid=65534 --regid=65534 --clear-groups ";
  orden += Entrecomilla(fs::read_symlink("/proc/self/exe").string());
  for (const auto& a : argumentos) orden += " " + Entrecomilla(a);
  orden += " 2>/dev/null";
  ResultadoAyudante r;
  std::FILE* p = ::popen(orden.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.salida.append(buf, n);
  const int estado = ::pclose(p);
  r.codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
  return r;
}

void CedeAlAyudante(const std::string& carpeta) {
  if (::geteuid() != 0) return;
  ::chown(carpeta.c_str(), kSinPrivilegios, kSinPrivilegios);
  for (const auto& e : fs::recursive_directory_iterator(carpeta))
    ::chown(e.path().c_str(), kSinPrivilegios, kSinPrivilegios);
}

void SoloLectura(const std::string& carpeta) { ::chmod(carpeta.c_str(), 0555); }
void Escribible(const std::string& carpeta) { ::chmod(carpeta.c_str(), 0755); }

int AtiendeAyudante(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--ayudante-compruebacd")
    return ModoCompruebaSiCD(argv[2], argv[3]);
  if (argc == 3 && std::string(argv[1]) == "--ayudante-grabaini") return ModoGrabaIni(argv[2]);
  return -1;
}
