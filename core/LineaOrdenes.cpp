// The command line's two answers.
#include "core/LineaOrdenes.h"

#include <cstdio>
#include <string_view>

#include "platform/controls/Application.h"

namespace {

// Answers a request for help or the version on standard output, or reports that neither was asked
// for.
constexpr const char* kAyuda =
    "Uso: voldrix [--help | --version]\n"
    "\n"
    "Volderix, un juego de puzzles a pantalla completa. Sin opciones empieza el juego, que necesita\n"
    "una sesión gráfica (Wayland o X11).\n"
    "\n"
    "  --help      muestra esta ayuda y termina\n"
    "  --version   muestra la versión y termina\n";

}  // namespace

std::optional<int> AtiendeLineaOrdenes(int argc, char** argv) {
  // Starts at 1 to skip the program name; the first match wins, so "--version --help" prints just
  // the version.
  for (int i = 1; i < argc; ++i) {
    const std::string_view opcion = argv[i];
    if (opcion == "--help") {
      std::fputs(kAyuda, stdout);
      return 0;
    }
    if (opcion == "--version") {
      std::printf("Volderix %s\n", vx::ProgramVersion());
      return 0;
    }
  }
  // An empty optional, distinct from status 0, lets start-up continue.
  return std::nullopt;
}
