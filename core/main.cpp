// Volderix: the program starts by loading its game window; the load handler is the whole start-up.
#include "buttons/Salida.h"
#include "core/Arranque.h"
#include "core/LineaOrdenes.h"
#include "core/Volderix.h"
#include "platform/controls/Application.h"

int main(int argc, char** argv) {
  if (const auto estado = AtiendeLineaOrdenes(argc, argv)) return *estado;
  vx::Application app(argc, argv);  // without a display it ends the program here, with status 1
  Volderix volderix;
  PreparaSalidaSegura(volderix);
  if (!Form_Load(volderix)) return 1;  // another game plays in this working folder
  SesionEnCurso = true;                // from here on every ending saves the game
  return app.exec();
}
