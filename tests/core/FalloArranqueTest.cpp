// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A start-up step that fails with no notice of its own stops start-up: the player is told which step
// and why, and neither the session file nor the history is touched.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Arranque.h"
#include "app/Ventana.h"
#include "core/FalloArranque.h"
#include "core/PuzzGbl.h"
#include "core/Reinicio.h"
#include "core/Volderix.h"
#include "platform/services/Files.h"
#include "splash/Careta.h"
#include "splash/FormCareta.h"
#include "tests/core/Apoyo.h"

namespace fs = std::filesystem;

namespace {

// A session whose picture is missing: restoring it opens the settings dialog.
std::string SesionSinImagen() {
  // No test file named FALTA.BMP is ever created, which is what makes the restore fail to find its
  // picture.
  std::string t = "\"FALTA.BMP\",50,3,2,#FALSE#,\"Ana      \",50,1,1\r\n";
  for (int i = 0; i < 11; ++i) t += "#TRUE#,#FALSE#\r\n";
  return t + "\"FALTA.BMP\",64,8,0,1,-1,1234,100,\"\",\"\"\r\n";
}
// Kept as a constant so that the file can be compared byte for byte after the failed start.
const std::string kHistorico =
    "\"18/12/2026\",\"11:42:07\",\"PALMERAS.JPG\",640,480,8,1,64,80,60,43.527,125,50,\"Ana      \"\r\n";

struct Caso {
  const char* nombre;
  // A plain function pointer, so the lambdas that throw cannot capture anything.
  void (*lanza)();
  const char* causa;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Caso;
// failures then show the case name instead of raw bytes.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

// Runs a real start-up inside a temporary folder that holds a session and a history. The missing
// picture leads to the settings dialog, whose substitute throws the case's exception in the middle
// of the restore step.
class FalloArranqueTest : public ::testing::TestWithParam<Caso> {
 protected:
  void SetUp() override {
    ConectaVentana(v);
    ReiniciaEstado();
    vx::SetFoldersForTesting(carpeta.ruta, carpeta.ruta + "/windows/");
    EscribeFichero(carpeta / "VOLDRIX.INI", SesionSinImagen());
    EscribeFichero(carpeta / "VOLDRIX.HIS", kHistorico);
    // The splash ends at its first frame, as after a key.
    AlDibujarCareta = [](int, Careta& c) {
      // Posted, not sent, so the key arrives once the drawing call has returned to the event loop.
      // Qt takes ownership of a posted event and deletes it, hence the new.
      QCoreApplication::postEvent(c.Pic_Careta,
                                  new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " "));
    };
  }
  void TearDown() override {
    // The hook and the folders are global and would otherwise carry over into later tests.
    AlDibujarCareta = nullptr;
    vx::SetFoldersForTesting("", "");
  }
  std::vector<std::string> Ficheros() const {
    std::vector<std::string> nombres;
    for (const auto& f : fs::directory_iterator(carpeta.ruta))
      nombres.push_back(f.path().filename().string());
    // directory_iterator gives no fixed order, so the lists are sorted to be comparable.
    std::sort(nombres.begin(), nombres.end());
    return nombres;
  }

  // Declared before the form, so the folder is removed only after the form is destroyed.
  CarpetaTemporal carpeta;
  Volderix v;
};

TEST_P(FalloArranqueTest, IsToldWithItsStepAndLeavesSessionAndHistoryAlone) {
  const Caso& c = GetParam();
  Avisos avisos;
  // Must come after the Avisos object, whose constructor sets this same hook to a counter; its
  // destructor clears it.
  SustitutoAbrirFic = [&c](Volderix&) { c.lanza(); };
  const auto antes = Ficheros();

  try {
    Form_Load(v);
    FAIL() << "start-up went on past a step that threw";
  } catch (const FalloArranque& fallo) {
    EXPECT_EQ(fallo.paso(), "restaurar la última sesión");
    EXPECT_EQ(fallo.causa(), c.causa);
    avisos.lista.clear();  // the missing picture's own notice
    EXPECT_EQ(AvisaFalloArranque(fallo), 1);
  }
  ASSERT_EQ(avisos.lista.size(), 1u);
  EXPECT_EQ(avisos.lista[0].titulo, "Error al arrancar Volderix");
  // Only the step and cause are looked for, so the wording around them may change.
  EXPECT_NE(avisos.lista[0].texto.find("\"restaurar la última sesión\" (" + std::string(c.causa) + ")"),
            std::string::npos)
      << avisos.lista[0].texto;

  // Lets events still queued run first, so that a late write to the files would show up in the
  // checks below.
  QCoreApplication::processEvents();
  EXPECT_EQ(LeeFichero(carpeta / "VOLDRIX.INI"), SesionSinImagen());
  EXPECT_EQ(LeeFichero(carpeta / "VOLDRIX.HIS"), kHistorico);
  auto despues = Ficheros();
  std::erase(despues, "VOLDRIX.LCK");  // the working folder's lock, held until the process ends
  EXPECT_EQ(despues, antes);
}

// One case for each way the cause is worded: a fixed text for lack of memory, the exception's own
// message after a prefix, and a fixed text for a thrown value that is not a standard exception.
// The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Causas, FalloArranqueTest,
    ::testing::Values(Caso{"memory", [] { throw std::bad_alloc(); }, "no queda memoria libre"},
                      Caso{"logic", [] { throw std::logic_error("Orden fuera de rango"); },
                           "error interno: Orden fuera de rango"},
                      Caso{"other", [] { throw 7; }, "error desconocido"}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

}  // namespace
