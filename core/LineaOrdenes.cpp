// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line: the game's options, the picture named, Qt's options passed over.
#include "core/LineaOrdenes.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "platform/controls/Application.h"

namespace {

// Turns the arguments into one LineaOrdenes, which carries either the picture to open or a text to
// print with an exit status. LeeLineaOrdenes scans the arguments from left to right and prints
// nothing: help, version and the first error end the scan at once, while Qt's options are only
// recognised and skipped. AtiendeLineaOrdenes wraps it, supplying the current folder, printing the
// texts and handing the result to its caller.
constexpr std::string_view kPrograma = "voldrix";

// The options and exit statuses are written out by hand here, so they must follow LeeLineaOrdenes
// and the 2 that Mal sets.
std::string Ayuda() {
  return std::string(
             "Uso: voldrix [OPCIÓN]... [IMAGEN]\n"
             "\n"
             "Volderix, un juego de puzzles a pantalla completa. Sin IMAGEN sigue la partida\n"
             "de la última sesión; con IMAGEN (BMP, JPEG, PNG, GIF, WMF, EMF…) abre además el\n"
             "diálogo \"Personalizar la aplicación\" con esa imagen elegida. Si ya hay una\n"
             "partida en la misma carpeta de trabajo, la trae al frente y le pasa la imagen.\n"
             "Necesita una sesión gráfica (Wayland o X11).\n"
             "\n"
             "      --help      muestra esta ayuda y termina\n"
             "      --version   muestra la versión y termina\n"
             "      --          lo que sigue es el nombre de la imagen, aunque empiece por -\n"
             "\n"
             "Acepta también las opciones de Qt, como -platform NOMBRE y -display PANTALLA.\n"
             "\n"
             "Estado de salida: 0 si todo fue bien, 1 si el juego no pudo empezar, 2 si la\n"
             "línea de órdenes no es válida.\n"
             "\n"
             "Informe de errores: ") +
         vx::ProgramBugAddress() + "\n";
}

std::string Version() {
  return std::string("Volderix ") + vx::ProgramVersion() +
         "\n"
         "Copyright (C) 2027 los autores de Volderix\n"
         "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

// Qt's generic options (QGuiApplication, QApplication, the xcb platform): those that take the next
// argument as their value, and those that stand alone. Qt reads them with one dash or two.
constexpr std::array<std::string_view, 15> kQtConValor = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
    "style",       "stylesheet",         "name",          "title",   "visual"};
// The list an option stands in decides what happens to the next argument: in "-platform xcb
// foto.png", a "platform" listed here would make "xcb" the picture and "foto.png" one too many.
constexpr std::array<std::string_view, 5> kQtSolas = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

template <std::size_t N>
bool Es(const std::array<std::string_view, N>& lista, std::string_view a) {
  for (std::string_view o : lista)
    if (a == o) return true;
  return false;
}

bool OpcionQt(std::string_view a, bool& llevaValor) {
  // Needs an argument that starts with a dash and has something after it; "-style" and "--style"
  // both become "style".
  a.remove_prefix(a.rfind("--", 0) == 0 ? 2 : 1);
  llevaValor = Es(kQtConValor, a);
  return llevaValor || Es(kQtSolas, a);
}

// A long option may be shortened while it stays unambiguous, as getopt_long allows: "--vers".
bool Abrevia(std::string_view a, std::string_view opcion) {
  // The size test keeps a bare "--" from matching both options. One letter is enough now, as in
  // "--h"; a new option sharing a first letter would be settled by the order of the tests in
  // LeeLineaOrdenes.
  return a.size() > 2 && opcion.substr(0, a.size()) == a;
}

LineaOrdenes Mal(const std::string& que) {
  LineaOrdenes l;
  l.salida = 2;
  l.errorTexto = std::string(kPrograma) + ": " + que + "; «voldrix --help» explica el uso\n";
  return l;
}

}  // namespace

LineaOrdenes LeeLineaOrdenes(int argc, const char* const* argv, const std::string& carpetaActual) {
  LineaOrdenes l;
  bool soloNombres = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    bool llevaValor = false;
    if (!soloNombres && a == "--") {
      soloNombres = true;
    } else if (!soloNombres && Abrevia(a, "--help")) {
      return {0, Ayuda(), "", ""};
    } else if (!soloNombres && Abrevia(a, "--version")) {
      return {0, Version(), "", ""};
    } else if (!soloNombres && a.size() > 1 && a[0] == '-') {
      // A lone "-" does not reach this branch and counts as a picture name.
      if (!OpcionQt(a, llevaValor)) return Mal("opción no reconocida «" + std::string(a) + "»");
      // The value is skipped unexamined, so in "-title --help" the second word is a title and no
      // help is shown.
      if (llevaValor && ++i >= argc) return Mal("la opción «" + std::string(a) + "» necesita un valor");
    } else if (!l.imagen.empty()) {
      return Mal("sobra «" + std::string(a) + "»: se abre una sola imagen");
    } else if (a.empty()) {
      return Mal("el nombre de la imagen está vacío");
    } else {
      // An absolute name replaces the folder; a relative one is joined to it, so "../b.png" from
      // "/home/x" gives "/home/b.png". The disk is not consulted.
      l.imagen = (std::filesystem::path(carpetaActual) / std::string(a)).lexically_normal().string();
    }
  }
  return l;
}

std::optional<int> AtiendeLineaOrdenes(int argc, char** argv, std::string& imagen) {
  std::error_code e;
  // With the error code a failure does not throw: the folder is then empty and a relative name
  // stays relative.
  const std::string aqui = std::filesystem::current_path(e).string();
  const LineaOrdenes l = LeeLineaOrdenes(argc, argv, aqui);
  std::fputs(l.salidaTexto.c_str(), stdout);
  std::fputs(l.errorTexto.c_str(), stderr);
  imagen = l.imagen;
  return l.salida;
}
