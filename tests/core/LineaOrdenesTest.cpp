// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line read as a GNU program reads it: the answers, the errors with status 2 and one
// line on standard error, Qt's options passed over, and the picture's name made absolute.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LineaOrdenes.h"
#include "platform/controls/Application.h"

namespace {

// Each test hands an argument list to Lee, which puts the program name in front as argv[0], calls
// LeeLineaOrdenes with a fixed current folder and returns the LineaOrdenes it gives. No process is
// started, so the checks read the fields directly. An unset salida means the game starts with
// imagen; 0 goes with an answer in salidaTexto, and 2 with a complaint in errorTexto. The list is
// taken by value, so the insertion leaves the caller's copy alone.
LineaOrdenes Lee(std::vector<const char*> argumentos, const std::string& aqui = "/home/ana/fotos") {
  argumentos.insert(argumentos.begin(), "voldrix");
  return LeeLineaOrdenes(static_cast<int>(argumentos.size()), argumentos.data(), aqui);
}

struct Caso {
  const char* nombre;
  std::vector<const char*> argumentos;
  std::string imagen;  // what the game opens
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure,
// instead of the raw bytes of the struct.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

class LineaQueArranca : public ::testing::TestWithParam<Caso> {};

TEST_P(LineaQueArranca, StartsTheGameWithThePictureNamed) {
  const LineaOrdenes l = Lee(GetParam().argumentos);
  EXPECT_FALSE(l.salida.has_value());
  EXPECT_EQ(l.salidaTexto, "");
  EXPECT_EQ(l.errorTexto, "");
  EXPECT_EQ(l.imagen, GetParam().imagen);
}

// From /home/ana/fotos, "../otras/./a.png" drops fotos and the lone dot to give
// /home/ana/otras/a.png. In the Qt case "xcb" and ":1" belong to the options before them, while
// -reverse takes no value, so FOTO.JPG is the only picture. The \xF1 literal is split because the
// "a" after it would be read as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Casos, LineaQueArranca,
    ::testing::Values(Caso{"nothing", {}, ""}, Caso{"relative", {"FOTO.JPG"}, "/home/ana/fotos/FOTO.JPG"},
                      Caso{"dots", {"../otras/./a.png"}, "/home/ana/otras/a.png"},
                      Caso{"absolute", {"/srv/x y/FOTO.JPG"}, "/srv/x y/FOTO.JPG"},
                      Caso{"dash after --", {"--", "-raro.bmp"}, "/home/ana/fotos/-raro.bmp"},
                      Caso{"--help after --", {"--", "--help"}, "/home/ana/fotos/--help"},
                      Caso{"Qt's options",
                           {"-platform", "xcb", "FOTO.JPG", "--display", ":1", "-reverse"},
                           "/home/ana/fotos/FOTO.JPG"},
                      Caso{"bytes that are not UTF-8",
                           {"foto\xF1"
                            "a.bmp"},
                           "/home/ana/fotos/foto\xF1"
                           "a.bmp"}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so "Qt's options" becomes
      // Qt_s_options. Two cases must not end up with the same name after this.
      std::string n = info.param.nombre;
      for (char& c : n)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

TEST(LineaOrdenes, HelpNamesTheOptionsAndWhereToReportAFault) {
  // "--he" is accepted as an abbreviation of --help, and the picture named before it does not
  // start the game.
  for (const char* opcion : {"--help", "--he"}) {
    const LineaOrdenes l = Lee({"FOTO.JPG", opcion});
    ASSERT_EQ(l.salida, 0) << opcion;
    EXPECT_EQ(l.errorTexto, "");
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(l.salidaTexto.rfind("Uso: voldrix [OPCIÓN]... [IMAGEN]\n", 0), 0u) << l.salidaTexto;
    for (const char* dice : {"--help", "--version", "IMAGEN"})
      EXPECT_NE(l.salidaTexto.find(dice), std::string::npos) << dice;
    EXPECT_NE(l.salidaTexto.find(std::string("Informe de errores: ") + vx::ProgramBugAddress() + "\n"),
              std::string::npos);
  }
}

TEST(LineaOrdenes, VersionGivesTheVersionTheCopyrightAndTheLicence) {
  const LineaOrdenes l = Lee({"--version"});
  ASSERT_EQ(l.salida, 0);
  EXPECT_EQ(l.errorTexto, "");
  EXPECT_EQ(l.salidaTexto.rfind(std::string("Volderix ") + vx::ProgramVersion() + "\nCopyright (C) ", 0), 0u);
  EXPECT_NE(l.salidaTexto.find(
                "\nLicense GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>\n"),
            std::string::npos)
      << l.salidaTexto;
}

TEST(LineaOrdenes, AWrongLineIsOneLineOnStandardErrorAndStatusTwo) {
  // "--helpme" runs past --help and so is no abbreviation of it, -platform lacks its value, and
  // the last line shows that a later --help does not rescue an earlier error.
  const std::vector<std::vector<const char*>> malas = {{"--bogus"},
                                                       {"-x"},
                                                       {"--"
                                                        "helpme"},
                                                       {"FOTO.JPG", "OTRA.JPG"},
                                                       {"-platform"},
                                                       {""},
                                                       {"--bogus", "--help"}};
  for (const auto& argumentos : malas) {
    const LineaOrdenes l = Lee(argumentos);
    const std::string que = argumentos.front();
    EXPECT_EQ(l.salida, 2) << que;
    EXPECT_EQ(l.salidaTexto, "") << que;
    EXPECT_EQ(l.imagen, "") << que << ": nothing is opened";
    // Needed before the newline check: on an empty text both find and size() - 1 would give npos,
    // and that check would pass.
    ASSERT_FALSE(l.errorTexto.empty()) << que;
    EXPECT_EQ(l.errorTexto.rfind("voldrix: ", 0), 0u) << l.errorTexto;
    EXPECT_EQ(l.errorTexto.find('\n'), l.errorTexto.size() - 1) << "one line: " << l.errorTexto;
  }
}

}  // namespace
