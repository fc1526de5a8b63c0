// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Volderix: the program starts by loading its game window; the load handler is the whole start-up.
#include <cstring>
#include <optional>
#include <string>

#include "app/Arranque.h"
#include "app/ModoVentana.h"
#include "app/Ventana.h"
#include "buttons/Comandos.h"
#include "core/FalloArranque.h"
#include "core/LineaOrdenes.h"
#include "core/SesionEnCurso.h"
#include "core/Volderix.h"
#include "platform/controls/Application.h"
#include "platform/controls/ScaleToFit.h"

int main(int argc, char** argv) {
  std::optional<vx::Application> app;
  std::optional<Volderix> volderix;
  std::string imagen;
  try {
    const auto estado =
        PasoArranque("leer la línea de órdenes", [&] { return AtiendeLineaOrdenes(argc, argv, imagen); });
    if (estado) return *estado;
    // Qt reads its options from what it is given and does not stop at "--": what follows is the
    // picture's name, never an option of Qt's.
    int argcQt = argc;
    for (int i = 1; i < argc; ++i)
      if (std::strcmp(argv[i], "--") == 0) {
        argcQt = i;
        break;
      }
    // Without a display it ends the program here, with status 1.
    PasoArranque("abrir la pantalla", [&] { vx::OpenApplication(app, argcQt, argv, VentanaMayor()); });
    PasoArranque("crear la ventana del juego", [&] {
      volderix.emplace();
      ConectaVentana(*volderix);
      PreparaSalida(*volderix);
    });
    // False: another game plays in this working folder. A step Form_Load leaves unnamed fails as this one.
    if (!PasoArranque("arrancar el juego", [&] { return Form_Load(*volderix, imagen); })) return 1;
  } catch (const FalloArranque& fallo) {
    return AvisaFalloArranque(fallo);  // before SesionEnCurso: no ending saves anything
  }
  SesionEnCurso = true;  // from here on every ending saves the game
  return app->exec();
}
