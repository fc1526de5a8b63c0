// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the history window prints and how it orders: the rows of both kinds of page with their
// formats, and the sort keys of sections 2 to 4 with the record number read back from them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/FamiliasPieza.h"
#include "core/Reinicio.h"
#include "history/ClavesHistorico.h"
#include "history/PaginasHistorico.h"
#include "tests/history/Partida.h"

namespace {

using vxtest::Registro;

TEST(PuzzleActual, RowsOfAKnownGame) {
  // G is shared by the tests in this program, so the state is reset before PartidaTerminada fills
  // in the finished game.
  ReiniciaEstado();
  vxtest::PartidaTerminada(43.5274f, 3725);  // 1 h 2 min 5 s
  G.Tablero.PartidaValida = kTrue;
  G.Tablero.ImagenRestaurada = kFalse;
  // Twelve rows for thirteen printed labels: the label at y 295 has no row here because the name
  // box stands beside it. Difficulty 43.5274 is printed with three decimals, as 43.527.
  const std::vector<FilaPagina> esperadas = {
      {42, "PALMERAS.JPG"}, {63, "640 x 480"}, {84, "8"},           {106, "Simples"},
      {127, "Irregulares"}, {148, "64"},       {169, "80 pixeles"}, {190, "60 pixeles"},
      {212, "43.527"},      {233, "1:02:05"},  {254, "Si"},         {275, "No"},
  };
  const std::vector<FilaPagina> filas = FilasPuzzleActual();
  // An assertion that stops the test, since the loop indexes both vectors with the same i.
  ASSERT_EQ(filas.size(), esperadas.size());
  for (std::size_t i = 0; i < filas.size(); ++i) {
    EXPECT_EQ(filas[i].y, esperadas[i].y);
    EXPECT_EQ(filas[i].texto, esperadas[i].texto) << "row at y " << esperadas[i].y;
  }

  // After the solver: no longer counted; shown whole: solved.
  G.Tablero.PartidaValida = kFalse;
  G.Tablero.ImagenRestaurada = kTrue;
  // A double family changes two rows at once, the class in row 3 and the shape in row 4.
  G.Ajustes.TipoPieza = kEstrellas;
  G.Tablero.AnchoPuzzle = 1024;
  G.Tablero.AltoPuzzle = 768;
  G.Tablero.Dificultad = 0.1f;
  const std::vector<FilaPagina> despues = FilasPuzzleActual();
  EXPECT_EQ(despues[1].texto, "1024 x 768");
  EXPECT_EQ(despues[3].texto, "Dobles");
  EXPECT_EQ(despues[4].texto, "Estrellas/Rect.");
  EXPECT_EQ(despues[8].texto, "0.100");
  EXPECT_EQ(despues[10].texto, "No");
  EXPECT_EQ(despues[11].texto, "Si");

  // A picture whose name is not UTF-8 is named as the image browser lists it.
  G.Ajustes.NombreImagen =
      "foto\xF1"
      "a \x80.bmp";
  // The bytes F1 and 80 are ñ and € in Windows-1252. Read as Latin-1, 80 would be a control
  // character instead of the euro sign.
  EXPECT_EQ(FilasPuzzleActual()[0].texto, "foto\u00F1a \u20AC.bmp");
}

TEST(Ficha, RowsOfARecordAndTheirFormats) {
  DatosHistorico h = Registro("Ana      ", "CASA.JPG    ", 54.8774f, 125);
  h.AnchoPuzzle = 320;
  h.AltoPuzzle = 240;
  h.PiezasLado = 20;
  // The values agree with each other: 20 × 20 cells with two pieces each make 800, and 320 / 20
  // and 240 / 20 give pieces of 16 by 12.
  h.TipoPieza = kRectangulosDobles;
  h.NroPiezas = 800;
  h.AnchoPieza = 16;
  h.AltoPieza = 12;
  h.FactorPegado = 5;
  // Names keep their padding in the text. The date and time are not set above, so they come from
  // Registro; the last row is the record number passed to FilasFicha.
  const std::vector<std::string> esperadas = {
      "18/12/2026", "11:42:07",       "CASA.JPG    ", "320 x 240",  "20",
      "Dobles",     "Rectáng./Rect.", "800",          "16 pixeles", "12 pixeles",
      "54.877",     "0:02:05",        "5 %",          "Ana      ",  "3"};
  // Label image rows start 14 lower on the page, so the value at y 17 stands beside the label at y
  // 3 of that image.
  const int filasY[] = {17, 37, 57, 77, 97, 118, 138, 158, 178, 198, 219, 239, 259, 279, 299};
  const std::vector<FilaPagina> filas = FilasFicha(h, 3);
  ASSERT_EQ(filas.size(), esperadas.size());
  for (std::size_t i = 0; i < filas.size(); ++i) {
    EXPECT_EQ(filas[i].y, filasY[i]);
    EXPECT_EQ(filas[i].texto, esperadas[i]) << "row at y " << filasY[i];
  }
}

// Values of damaged or extreme records: each still gives one short, readable text.
struct CasoExtremo {
  // Also becomes the test's name in GoogleTest, so it must be unique and hold only letters, digits
  // or underscores.
  const char* nombre;
  Integer tipo;
  Single dificultad;
  Long tiempo;
  Integer orden;
  // From here on, the texts expected in rows 5, 6, 10, 11 and 14 of the page.
  const char* clase;
  const char* forma;
  const char* textoDificultad;
  const char* textoTiempo;
  const char* textoOrden;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CasoExtremo; otherwise a failure prints the raw bytes of the struct.
void PrintTo(const CasoExtremo& c, std::ostream* os) { *os << c.nombre; }

class FichaExtrema : public ::testing::TestWithParam<CasoExtremo> {};

TEST_P(FichaExtrema, ShowsAShortText) {
  const CasoExtremo& c = GetParam();
  DatosHistorico h = Registro("Ana      ", "CASA.JPG    ", c.dificultad, c.tiempo);
  h.TipoPieza = c.tipo;
  const std::vector<FilaPagina> filas = FilasFicha(h, c.orden);
  EXPECT_EQ(filas[5].texto, c.clase);
  EXPECT_EQ(filas[6].texto, c.forma);
  EXPECT_EQ(filas[10].texto, c.textoDificultad);
  EXPECT_EQ(filas[11].texto, c.textoTiempo);
  EXPECT_EQ(filas[14].texto, c.textoOrden);
}

// Types 6 and -1 have no shape name, so the shape row repeats the class. 90061 s is 86400 + 3661,
// hence 1d 1:01:01, and 12.3456 becomes 12.346, rounded rather than cut.
INSTANTIATE_TEST_SUITE_P(
    Casos, FichaExtrema,
    ::testing::Values(
        CasoExtremo{"family6", 6, 50, 0, 1, "Dobles", "Dobles", "50.000", "0:00:00", "1"},
        CasoExtremo{"familyMinus1", -1, 50, 0, 1, "Simples", "Simples", "50.000", "0:00:00", "1"},
        CasoExtremo{"family0", 0, 50, 0, 1, "Simples", "Rectángulos", "50.000", "0:00:00", "1"},
        CasoExtremo{"family2", 2, 50, 0, 1, "Dobles", "Círculos/Rect.", "50.000", "0:00:00", "1"},
        CasoExtremo{"family4", 4, 50, 0, 1, "Dobles", "Elipses/Rect.", "50.000", "0:00:00", "1"},
        CasoExtremo{"difficulty0", 1, 0, 59, 1, "Simples", "Irregulares", "0.000", "0:00:59", "1"},
        CasoExtremo{"difficulty100", 1, 100, 3600, 1, "Simples", "Irregulares", "100.000", "1:00:00", "1"},
        CasoExtremo{"moreThanADay", 1, 99.9f, 90061, 9999, "Simples", "Irregulares", "99.900", "1d 1:01:01",
                    "9999"},
        CasoExtremo{"lastRecord", 1, 12.3456f, 0, 32767, "Simples", "Irregulares", "12.346", "0:00:00",
                    "32767"}),
    [](const ::testing::TestParamInfo<CasoExtremo>& i) { return std::string(i.param.nombre); });

TEST(ClaveOrden, FixedWidthsAndTheRecordNumberAtTheEnd) {
  const DatosHistorico h = Registro("Ana", "CASA.JPG", 54.877f, 125);
  // Name padded to 9, then 100 - 54.877 as 045.123, then the record number right-aligned in 5. The
  // complement makes an ascending text sort put the harder puzzle first.
  EXPECT_EQ(ClaveOrden(2, h, 7), "Ana      045.123    7");
  EXPECT_EQ(ClaveOrden(3, h, 7), "CASA.JPG    045.123    7");
  // Section 4 has no name: the time follows in six digits, so equal difficulties sort by the
  // shorter time.
  EXPECT_EQ(ClaveOrden(4, h, 7), "045.123000125    7");
  EXPECT_EQ(ClaveOrden(4, Registro("", "", 0.1f, 999999), 32767), "099.90099999932767");
  // Accented names count characters, not bytes.
  EXPECT_EQ(ClaveOrden(2, Registro("Íñigo", "", 50, 0), 12), "Íñigo    050.000   12");
  // Numbers from 10000 up leave no space before them, so in section 4 they touch the digits of the
  // time. The number can only be read back by its fixed width of five.
  for (int seccion : {2, 3, 4}) {
    for (int i : {1, 9, 10, 9999, 10000, 32767})
      EXPECT_EQ(IndiceDeClave(ClaveOrden(seccion, Registro("Zoë", "ÁRBOL.JPG", 33.3f, 77), i)), i)
          << "section " << seccion << ", record " << i;
  }
  // 0 means no record, as the history's records start at 1.
  EXPECT_EQ(IndiceDeClave(""), 0);
  EXPECT_EQ(IndiceDeClave("abcdefgh"), 0);
}

TEST(ClaveOrden, DamagedValuesKeepTheKeyAligned) {
  // The reference length comes from ordinary values: 7 for the difficulty, 6 for the time and 5
  // for the number.
  const std::size_t largo = ClaveOrden(4, Registro("", "", 50, 60), 1).size();
  // Below 0, above 100, far too long for seven characters, and NaN, which makes every ordered
  // comparison false.
  const Single raras[] = {-5.0f, 150.0f, 1e30f, -1e30f, std::numeric_limits<Single>::quiet_NaN()};
  for (Single d : raras)
    for (Long t : {Long{-1}, Long{0}, Long{1234567}, std::numeric_limits<Long>::max()}) {
      // 1234567 has one digit more than the time field holds, and -1 brings a sign. Only the
      // length and the record number are checked, not where such a key sorts.
      const std::string clave = ClaveOrden(4, Registro("", "", d, t), 42);
      EXPECT_EQ(clave.size(), largo) << clave;
      EXPECT_EQ(IndiceDeClave(clave), 42) << clave;
    }
}

}  // namespace
