// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Admission of the last session's picture: the size rule after zooming, the two notices, the blank
// picture, and a zoom that repeats or drops whole pixels.
#include <gtest/gtest.h>

#include <set>

#include "app/Ventana.h"
#include "core/AdmisionImagen.h"
#include "core/Constantes.h"
#include "core/PuzzGbl.h"
#include "core/Reinicio.h"
#include "core/Volderix.h"
#include "platform/media/Picture.h"
#include "platform/services/Files.h"
#include "tests/core/Apoyo.h"
#include "tests/media/ManyScans.h"

namespace {

// Each refused row moves one side one pixel past its limit and keeps the other on its own limit,
// so a failure names the bound that broke.
TEST(ReglaTamano, BoundsAreIncluded) {
  const struct {
    int ancho, alto;
    bool admitido;
  } casos[] = {
      {kAnchoMinimo, kAltoMinimo, true},
      {kAnchoMaximo, kAltoMaximo, true},
      {640, 480, true},
      {kAnchoMinimo - 1, kAltoMinimo, false},
      {kAnchoMinimo, kAltoMinimo - 1, false},
      {kAnchoMaximo + 1, kAltoMaximo, false},
      {kAnchoMaximo, kAltoMaximo + 1, false},
      {0, 0, false},
  };
  for (const auto& c : casos)
    EXPECT_EQ(TamanoAdmitido(c.ancho, c.alto), c.admitido) << c.ancho << " x " << c.alto;
}

TEST(ReglaTamano, ZoomDropsTheFraction) {
  const struct {
    int lado, zoom, esperado;
  } casos[] = {
      {640, 150, 960}, {480, 150, 720}, {1014, 101, 1024}, {2000, 50, 1000},
      {1500, 50, 750}, {400, 50, 200},  {333, 33, 109},    {30000, 995, 298500},
  };
  for (const auto& c : casos)
    EXPECT_EQ(LadoConZoom(c.lado, c.zoom), c.esperado) << c.lado << " at " << c.zoom << "%";
}

TEST(TextosImagen, RefusedImageTextKeepsItsDoubledBlanks) {
  ReiniciaEstado();
  G.Tablas.SaltoLinea = kSaltoLinea;
  // The text is compared byte for byte, doubled blanks included. The picture's own size is written
  // without a thousands point (1280), while the limit has one (1.024).
  EXPECT_EQ(TextoImagenNoValida(1280, 960),
            "El  tama\xC3\xB1o  de  la  imagen  que  est\xC3\xA1  intentando  cargar\r\n"
            "( 1280 x 960 pixels ) no est\xC3\xA1 dentro de los l\xC3\xADmites permitidos:\r\n"
            "\r\n"
            "               Entre 320 y 1.024 pixels de anchura\r\n"
            "               Entre 240 y 768 pixels de altura");
}

TEST(TextosImagen, MissingImageTextShowsThePathBetweenEmptyLines) {
  ReiniciaEstado();
  G.Tablas.SaltoLinea = kSaltoLinea;
  EXPECT_EQ(TextoImagenNoEncontrada("/home/ana/fotos/playa.jpg"),
            "No  se  encuentra  la  imagen  utilizada  en  la  \xC3\xBAltima  sesi\xC3\xB3n:\r\n"
            "\r\n"
            "/home/ana/fotos/playa.jpg\r\n"
            "\r\n"
            "Cargue  desde  el  disco  una  imagen  que  sirva  de  fondo\r\n"
            "para  el  puzzle.");
}

// Members are destroyed in reverse order, so the window object goes before the folder holding its
// pictures is removed.
class AdmisionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ConectaVentana(v);
    ReiniciaEstado();
    // These values are set after ReiniciaEstado, so that the reset cannot undo them.
    G.Tablas.SaltoLinea = kSaltoLinea;
    G.Entorno.DirTrabajo = carpeta.ruta;
    G.Ajustes.Zoom = 100;
  }

  // A picture of two colours in a one-pixel checkerboard, so that any blending would show.
  std::string Imagen(const std::string& nombre, int ancho, int alto) {
    vx::Surface s(ancho, alto, vx::kWhite);
    // Pixels whose x + y is odd are painted and the others stay white, so the corner (0, 0) is
    // white.
    for (int y = 0; y < alto; ++y)
      for (int x = 0; x < ancho; ++x)
        if ((x + y) % 2) s.setPixel(x, y, 0x0000FF);
    const std::string ruta = carpeta / nombre;
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot
    // stand in a function that returns a string.
    EXPECT_EQ(vx::SavePicture(s, ruta), 0);
    return ruta;
  }

  // A canvas without pixels would count as blank too, so callers also check its size.
  bool EsBlanca(const vx::Canvas& c) {
    for (int y = 0; y < c.height(); ++y)
      for (int x = 0; x < c.width(); ++x)
        if (c.pixel(x, y) != vx::kWhite) return false;
    return true;
  }

  CarpetaTemporal carpeta;
  Volderix v;
};

TEST_F(AdmisionTest, AdmittedImageIsZoomedWithoutBlending) {
  G.Ajustes.FicheroImagen = Imagen("CUADROS.BMP", 320, 240);
  G.Ajustes.Zoom = 150;
  Avisos avisos;
  EXPECT_EQ(CargaImagenSesion(v), ResultadoImagen::Admitida);
  EXPECT_TRUE(avisos.lista.empty());
  ASSERT_EQ(v.Pic_Origin.width(), 480);
  ASSERT_EQ(v.Pic_Origin.height(), 360);
  EXPECT_TRUE(v.Pic_Origin.hasPicture());
  // At 150% the 320 x 240 picture becomes 480 x 360, and source pixels cannot all be repeated
  // equally often. A zoom that averaged neighbours would add a third colour to this set.
  std::set<vx::Color> colores;
  for (int y = 0; y < 360; ++y)
    for (int x = 0; x < 480; ++x) colores.insert(v.Pic_Origin.pixel(x, y));
  EXPECT_EQ(colores, (std::set<vx::Color>{vx::kWhite, 0x0000FF}));
  EXPECT_EQ(v.Pic_Origin.pixel(0, 0), vx::kWhite);
  EXPECT_EQ(G.Ajustes.Zoom, 150);
}

TEST_F(AdmisionTest, RelativeNameIsFoundInTheWorkingFolder) {
  Imagen("PALMERAS.BMP", 640, 480);
  G.Ajustes.FicheroImagen = "PALMERAS.BMP";
  // The process leaves for the root folder, so the bare name can only be found through
  // G.Entorno.DirTrabajo.
  vx::ChangeFolder("/");
  EXPECT_EQ(CargaImagenSesion(v), ResultadoImagen::Admitida);
  EXPECT_EQ(v.Pic_Origin.width(), 640);
}

TEST_F(AdmisionTest, RefusedImageTellsItsZoomedSizeAndLeavesTheBlankPicture) {
  // The rule applies to the zoomed size: 400 x 300 would be admitted as it is but falls to 200 x
  // 150 at 50%, and 100 x 80 is too small as it is but grows to 2000 x 1600 at 2000%.
  const struct {
    int ancho, alto, zoom;
    const char* linea;
  } casos[] = {
      {1280, 960, 100, "( 1280 x 960 pixels ) no est\xC3\xA1 dentro de los l\xC3\xADmites permitidos:"},
      {400, 300, 50, "( 200 x 150 pixels ) no est\xC3\xA1 dentro de los l\xC3\xADmites permitidos:"},
      {100, 80, 2000, "( 2000 x 1600 pixels ) no est\xC3\xA1 dentro de los l\xC3\xADmites permitidos:"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.linea);
    G.Ajustes.FicheroImagen = Imagen("GRANDE.BMP", c.ancho, c.alto);
    G.Ajustes.Zoom = static_cast<Integer>(c.zoom);
    // Set to true beforehand, so that finding it false afterwards shows that the call cleared it.
    G.Tablero.ImagenValida = true;
    // Must exist before the call, since it answers the notice with a key; a new one for each case
    // starts with an empty list.
    Avisos avisos;
    EXPECT_EQ(CargaImagenSesion(v), ResultadoImagen::Rechazada);
    ASSERT_EQ(avisos.lista.size(), 1u);
    EXPECT_EQ(avisos.lista[0].titulo, "Imagen no v\xC3\xA1lida");
    EXPECT_EQ(avisos.lista[0].lineas, 6);
    EXPECT_EQ(Lineas(avisos.lista[0].texto).at(1), c.linea);
    // A refusal puts the zoom back to 100, whereas a picture that cannot be loaded leaves it
    // alone.
    EXPECT_EQ(G.Ajustes.Zoom, 100);
    EXPECT_FALSE(G.Tablero.ImagenValida);
    EXPECT_EQ(v.Pic_Origin.width(), 320);
    EXPECT_EQ(v.Pic_Origin.height(), 240);
    EXPECT_TRUE(EsBlanca(v.Pic_Origin));
  }
}

TEST_F(AdmisionTest, MissingOrUnusableImageShowsCargarImagenAndKeepsZoom) {
  EscribeFichero(carpeta / "ROTA.BMP", "BM esto no es una imagen");
  // A missing file, a file with only the first letters of a bitmap, an empty name, a blank and a
  // missing relative name must all end the same way.
  const std::string casos[] = {carpeta / "NOEXISTE.JPG", carpeta / "ROTA.BMP", "", " ", "NOEXISTE.BMP"};
  for (const auto& fichero : casos) {
    SCOPED_TRACE(fichero);
    G.Ajustes.FicheroImagen = fichero;
    G.Ajustes.Zoom = 150;
    G.Tablero.ImagenValida = false;
    Avisos avisos;
    EXPECT_EQ(CargaImagenSesion(v), ResultadoImagen::NoEncontrada);
    ASSERT_EQ(avisos.lista.size(), 1u);
    EXPECT_EQ(avisos.lista[0].titulo, "Cargar Imagen");
    EXPECT_EQ(avisos.lista[0].lineas, 6);
    const auto lineas = Lineas(avisos.lista[0].texto);
    // Checked before indexing. The count holds even for the empty name, because Lineas keeps empty
    // lines: the text then has three of them in a row.
    ASSERT_EQ(lineas.size(), 6u);
    EXPECT_EQ(lineas[1], "");
    EXPECT_EQ(lineas[2], fichero);
    EXPECT_EQ(lineas[3], "");
    EXPECT_EQ(G.Ajustes.Zoom, 150);
    EXPECT_FALSE(G.Tablero.ImagenValida);
    EXPECT_EQ(v.Pic_Origin.width(), 320);
    EXPECT_EQ(v.Pic_Origin.height(), 240);
    EXPECT_TRUE(EsBlanca(v.Pic_Origin));
  }
}

// A progressive JPEG of 8000 × 8000 pixels and 3000 scans (half a megabyte) took a minute to
// decode in the game's own process and froze the start-up. It is decoded in the child, whose CPU
// limit ends it long before: the picture is told as one that cannot be loaded.
TEST_F(AdmisionTest, PictureThatDecodesPastTheChildLimitsIsToldAsOneThatCannotBeLoaded) {
  const QByteArray jpeg = vxtest::ProgressiveJpegWithScans(8000, 8000, 3000);
  // The file must exist in memory yet stay under 1,048,576 bytes, so that the work of decoding is
  // what is tested and not a large file.
  ASSERT_GT(jpeg.size(), 0);
  ASSERT_LT(jpeg.size(), 1 << 20);
  G.Ajustes.FicheroImagen = carpeta / "BARRIDOS.JPG";
  EscribeFichero(G.Ajustes.FicheroImagen, jpeg.toStdString());
  G.Ajustes.Zoom = 9;  // 720 x 720, admitted once decoded
  Avisos avisos;
  // The zoomed size is within the limits, so a picture that did get decoded would come back as
  // Admitida.
  EXPECT_EQ(CargaImagenSesion(v), ResultadoImagen::NoEncontrada);
  ASSERT_EQ(avisos.lista.size(), 1u);
  EXPECT_EQ(avisos.lista[0].titulo, "Cargar Imagen");
  EXPECT_EQ(Lineas(avisos.lista[0].texto).at(2), G.Ajustes.FicheroImagen);
  EXPECT_EQ(v.Pic_Origin.width(), 320);
  EXPECT_TRUE(EsBlanca(v.Pic_Origin));
}

}  // namespace
