// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The dialog's rules without a window: zoom proposal, preview, shapes, grids, steps, demonstration.
#include <gtest/gtest.h>

#include "core/Constantes.h"
#include "settings/ReglasAjustes.h"

namespace {

// One picture size with the zoom expected for it and whether that zoom may be used. The two are
// separate because a proposal is still returned for pictures that end up refused.
struct CasoZoom {
  int w, h;
  int zoom;  // proposed
  bool utilizable;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CasoZoom; without it a failure would dump raw bytes.
void PrintTo(const CasoZoom& c, std::ostream* os) { *os << c.w << "x" << c.h; }

class ZoomPropuestoTest : public ::testing::TestWithParam<CasoZoom> {};

TEST_P(ZoomPropuestoTest, BringsThePictureIntoTheLimitsOrRefusesIt) {
  const CasoZoom& c = GetParam();
  EXPECT_EQ(ZoomPropuesto(c.w, c.h), c.zoom);
  // The proposal is fed back in, so a size can fail here although its zoom is right: 2000x100 at
  // 50 % is 1000x50, too low for the 240 pixel minimum.
  EXPECT_EQ(ZoomUtilizable(ZoomPropuesto(c.w, c.h), c.w, c.h), c.utilizable);
}

// Proposals are multiples of five, and an exact fit moves one step further inside: 200x150 would
// reach 320x240 at 160 % but gets 165, and 2048x1536 gets 45, not 50. 16x16 is refused although
// 2005 % makes it about 320 pixels each way, so the zoom itself is bounded too.
INSTANTIATE_TEST_SUITE_P(Tamanos, ZoomPropuestoTest,
                         ::testing::Values(CasoZoom{640, 480, 100, true}, CasoZoom{200, 150, 165, true},
                                           CasoZoom{100, 75, 325, true}, CasoZoom{2048, 1536, 45, true},
                                           CasoZoom{2000, 1500, 50, true}, CasoZoom{4000, 3000, 25, true},
                                           CasoZoom{30000, 200, 0, false}, CasoZoom{16, 16, 2005, false},
                                           CasoZoom{100, 100, 325, true}, CasoZoom{2000, 1000, 50, true},
                                           CasoZoom{2000, 100, 50, false}, CasoZoom{3000, 500, 30, false},
                                           CasoZoom{320, 240, 100, true}, CasoZoom{1024, 768, 100, true},
                                           CasoZoom{1, 1, 32005, false}),
                         [](const auto& info) {
                           // Test names must be unique within the suite, so no size may be listed
                           // twice.
                           return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

// The box is 240x180 and the tighter side sets the scale: 300x600 shrinks by 0.3 to 90x180. An
// empty picture gets the whole box.
TEST(ReglasAjustes, PreviewKeepsTheProportionsInTheBox) {
  const struct {
    int w, h, ancho, alto;
  } casos[] = {{640, 480, 240, 180},
               {800, 400, 240, 120},
               {300, 600, 90, 180},
               {1000, 100, 240, 24},
               {0, 0, 240, 180}};
  for (const auto& c : casos) {
    const MedidasModelo m = CalculaModelo(c.w, c.h);
    EXPECT_EQ(m.ancho, c.ancho) << c.w << "x" << c.h;
    EXPECT_EQ(m.alto, c.alto) << c.w << "x" << c.h;
  }
}

// The lower bounds mirror the upper ones: 1/2.1 is about 0.476 and 1/2.4 about 0.417. At 2.2 only
// the stars remain.
TEST(ReglasAjustes, ElongatedPicturesLoseTheKnobbedAndStarShapes) {
  EXPECT_TRUE(PermiteIrregulares(2.1f) && PermiteIrregulares(0.476f) && PermiteIrregulares(4.0f / 3));
  EXPECT_FALSE(PermiteIrregulares(2.2f) || PermiteIrregulares(0.47f));
  EXPECT_TRUE(PermiteEstrellas(2.4f) && PermiteEstrellas(2.2f) && PermiteEstrellas(0.42f));
  EXPECT_FALSE(PermiteEstrellas(2.5f) || PermiteEstrellas(0.41f));
}

// The largest grids, 20 for 640x480 and 10 for 320x240, both give cells of 32x24 pixels. An empty
// list is a valid result.
TEST(ReglasAjustes, GridsOffered) {
  EXPECT_EQ(LadosPosibles(640, 480),
            (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
  EXPECT_EQ(LadosPosibles(320, 240), (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(LadosPosibles(1024, 768).front(), 8);
  EXPECT_TRUE(LadosPosibles(1024, 50).empty());
}

TEST(ReglasAjustes, SpinnerStepsGoToTheNextMultipleOfFive) {
  EXPECT_EQ(PasoArriba(52), 55);
  // Down takes five off and then drops to a multiple of five: 52, 47, 45.
  EXPECT_EQ(PasoAbajo(52), 45);
  EXPECT_EQ(PasoArriba(55), 60);
  EXPECT_EQ(PasoAbajo(55), 50);
  EXPECT_EQ(PasoArriba(990), 995);
  EXPECT_EQ(PasoAbajo(3), 0);
  EXPECT_EQ(PasoAbajo(5), 0);
}

TEST(ReglasAjustes, DemonstrationDistanceFollowsTheFactor) {
  EXPECT_EQ(DistanciaAtraccion(50), 13);
  EXPECT_EQ(DistanciaAtraccion(100), 0);
  EXPECT_EQ(DistanciaAtraccion(0), 26);
  // Fractions are cut, not rounded: 45 % of 26 is 11.7.
  EXPECT_EQ(DistanciaAtraccion(55), 11);
}

TEST(ReglasAjustes, MessagesPrintTheSizeWithTheLeadingBlankOfPositiveNumbers) {
  // Set before any text is built, as the checks below look for "\r\n".
  G.Tablas.SaltoLinea = kSaltoLinea;
  const std::string rechazo = TextoImagenRechazada(200, 30000);
  EXPECT_EQ(rechazo.substr(0, rechazo.find("\r\n")),
            "La  imagen  que  acaba  de  seleccionar  ( 200 x 30000 pixels)");
  const std::string adaptada = TextoImagenAdaptada(200, 150);
  EXPECT_NE(adaptada.find("\r\n( 200 x 150 pixels ) no está dentro de los límites permitidos:\r\n"),
            std::string::npos);
  EXPECT_NE(adaptada.find("               Entre 320 y 1.024 pixels de anchura.\r\n"), std::string::npos);
  const std::string zoom = TextoZoomFueraDeLimites();
  EXPECT_EQ(zoom.substr(zoom.size() - 2), "\r\n") << "the text ends with a line break";
  // These limit lines have no full stop, unlike those of the other two messages.
  EXPECT_NE(zoom.find("\r\n\r\n               Entre 320 y 1.024 pixels de anchura\r\n"
                      "               Entre 240 y 768 pixels de altura\r\n"),
            std::string::npos);
  EXPECT_NE(rechazo.find("\r\n\r\n               Entre 320 y 1.024 pixels de anchura.\r\n"
                         "               Entre 240 y 768 pixels de altura.\r\n\r\n"),
            std::string::npos);
}

}  // namespace
