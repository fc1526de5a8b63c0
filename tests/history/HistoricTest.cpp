// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The history window as a player meets it: the widened notebook, page turns and tabs with their
// covers, the order of the records in each section, the name box, pointers, F1 and the exit icon.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <memory>

#include "app/Ventana.h"
#include "core/Autoguardado.h"
#include "core/FicheroIni.h"
#include "core/Reinicio.h"
#include "core/Volderix.h"
#include "history/ClavesHistorico.h"
#include "history/FormHistoric.h"
#include "history/Historico.h"
#include "platform/controls/FocusFrame.h"
#include "platform/media/Fonts.h"
#include "platform/media/Resources.h"
#include "tests/controls/Input.h"
#include "tests/controls/ScreenGrab.h"
#include "tests/core/Apoyo.h"
#include "tests/history/Partida.h"

namespace {

using vxtest::Registro;

constexpr vx::Color kGranate = 0x000080;
const QPoint kAdelante{498, 326}, kAtras{42, 326}, kSalida{15, 16};

void PonHistorial(const std::vector<DatosHistorico>& registros) {
  G.Historia.Historico.assign(1, DatosHistorico{});
  G.Historia.Historico.insert(G.Historia.Historico.end(), registros.begin(), registros.end());
  G.Historia.Historico.resize(G.Historia.Historico.size() + 20);
  G.Historia.NroHistoricos = static_cast<Integer>(registros.size());
}

std::vector<DatosHistorico> Varios(int n) {
  std::vector<DatosHistorico> r;
  for (int i = 1; i <= n; ++i)
    r.push_back(Registro("Jugador" + std::to_string(i), "CASA.JPG", 10.0f * i, 60 * i));
  return r;
}

class HistoricTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciaEstado();
    G.Ajustes.Sonido = 2;
    G.Ajustes.NombreImagen = "PALMERAS.JPG";
    PonHistorial({});
  }
  void TearDown() override { AlMostrarHistoric = nullptr; }

  Historic& Abre() {
    ventana_ = std::make_unique<Historic>();
    EXPECT_TRUE(vxtest::ShowExposed(*ventana_));
    return *ventana_;
  }
  void Pulsa(QPoint p) { vxtest::Click(*ventana_, p); }
  // Pixels of the canvas inside [x1, x2] × [y1, y2] that are not white.
  int Escritos(int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += ventana_->canvas().pixel(x, y) != vx::kWhite;
    return n;
  }

  std::unique_ptr<Historic> ventana_;
};

QRect Geometria(const vx::PictureBox* b) { return b->geometry(); }

TEST_F(HistoricTest, OpeningWidensTheNotebookByTheFourCopiesInOrder) {
  vx::Surface dibujo;
  ASSERT_TRUE(vx::LoadImageResource("Historic", dibujo));
  ASSERT_EQ(dibujo.width(), 275);
  ASSERT_EQ(dibujo.height(), 344);
  // The reference: the drawing on the maroon window, then each copy column by column.
  std::vector<std::vector<vx::Color>> ref(344, std::vector<vx::Color>(541, kGranate));
  for (int y = 0; y < 344; ++y)
    for (int x = 0; x < 275; ++x) ref[y][x] = dibujo.pixel(x, y);
  auto copia = [&](int destino, int origen, int columnas) {
    for (int y = 0; y < 344; ++y)
      for (int k = 0; k < columnas; ++k) ref[y][destino + k] = ref[y][origen + k];
  };
  copia(487, 221, 54);
  for (int x = 414; x <= 486; ++x) copia(x, 220, 1);
  copia(252, 57, 163);
  for (int x = 56; x <= 251; ++x) copia(x, 56, 1);

  Historic& h = Abre();
  EXPECT_EQ(h.width(), 541);
  EXPECT_EQ(h.height(), 344);
  const vx::Surface& fondo = h.canvas().picture();
  ASSERT_EQ(fondo.width(), 541);
  int distintos = 0;
  for (int y = 0; y < 344; ++y)
    for (int x = 0; x < 541; ++x) distintos += fondo.pixel(x, y) != ref[y][x];
  EXPECT_EQ(distintos, 0);

  // On the screen, outside the value areas, the name box with its focus frame and the left cover, it
  // is the same.
  const QImage pantalla = vxtest::OnScreen(h);
  ASSERT_NE(h.focusFrame(), nullptr);
  const QRect tapados[] = {QRect(QPoint(160, 16), QPoint(250, 310)),
                           QRect(QPoint(415, 16), QPoint(510, 310)),
                           h.Tex_Nombre->geometry(),
                           Geometria(h.Pic_Tapa[1]),
                           Geometria(h.Pic_Tapa[2]),
                           h.focusFrame()->isVisible() ? h.focusFrame()->geometry() : QRect()};
  distintos = 0;
  for (int y = 0; y < 344; ++y)
    for (int x = 0; x < 541; ++x) {
      bool fuera = true;
      for (const QRect& r : tapados) fuera = fuera && !r.contains(x, y);
      if (fuera) distintos += vxtest::PixelAt(pantalla, x, y) != ref[y][x];
    }
  EXPECT_EQ(distintos, 0);
  // The covers are the window's maroon.
  EXPECT_EQ(vxtest::PixelAt(pantalla, 15, 60), kGranate);
}

TEST_F(HistoricTest, CurrentPuzzlePageAtOpening) {
  G.Ajustes.NombreJugador = "Ana      ";
  G.Ajustes.PiezasLado = 8;
  vx::SetScreenPointer(vx::kPointerHourglass);  // as command 10 leaves it
  Historic& h = Abre();
  EXPECT_EQ(vx::ScreenPointer(), vx::kPointerDefault);
  EXPECT_EQ(h.ModoHistorico, 0);
  EXPECT_EQ(Geometria(h.Pic_Tapa[1]), QRect(3, 28, 26, 287));
  EXPECT_EQ(Geometria(h.Pic_Tapa[2]), QRect(512, 27, 26, 1));
  EXPECT_FALSE(h.Pic_Parche1->isVisible());
  EXPECT_FALSE(h.Pic_Parche2->isVisible());
  EXPECT_TRUE(h.Tex_Nombre->isVisible());
  EXPECT_EQ(h.Tex_Nombre->geometry(), QRect(419, 293, 89, 19));
  EXPECT_EQ(h.Tex_Nombre->text(), "Ana");
  EXPECT_EQ(G.Ajustes.NombreJugador, "Ana      ");
  EXPECT_EQ(Geometria(h.Pic_Parche1), QRect(291, 14, 124, 298));
  EXPECT_EQ(Geometria(h.Pic_Parche2), QRect(40, 14, 124, 298));
  // Parche2 holds the same labels as Parche1.
  vx::Surface rotulos;
  ASSERT_TRUE(vx::LoadImageResource("HistoricParche", rotulos));
  for (int y = 0; y < 298; y += 3)
    for (int x = 0; x < 124; x += 3) {
      ASSERT_EQ(h.Pic_Parche1->canvas().pixel(x, y), rotulos.pixel(x, y));
      ASSERT_EQ(h.Pic_Parche2->canvas().pixel(x, y), rotulos.pixel(x, y));
    }
  // Values are printed from x 420 at the rows' heights; nothing on the left page.
  EXPECT_GT(Escritos(420, 42, 510, 53), 0);  // Archivo imagen
  EXPECT_GT(Escritos(420, 84, 510, 95), 0);  // Piezas por lado
  EXPECT_EQ(Escritos(415, 16, 419, 310), 0);
  EXPECT_EQ(Escritos(160, 16, 250, 310), 0);
}

// Paging forward from the current puzzle through all four sections and back, for several counts:
// the section, the count and the covers at every step.
class PaginasTest : public HistoricTest, public ::testing::WithParamInterface<int> {};

struct Paso {
  int seccion, pagina;  // section 0: the current-puzzle page
};

void CompruebaPaso(Historic& h, const Paso& p, int n, const std::string& donde) {
  static const QRect kTapa1[5] = {
      {3, 28, 26, 287}, {3, 100, 26, 215}, {3, 172, 26, 143}, {3, 244, 26, 71}, {3, 315, 26, 1}};
  static const QRect kTapa2[5] = {
      {512, 27, 26, 1}, {512, 28, 26, 72}, {512, 28, 26, 144}, {512, 28, 26, 216}, {512, 28, 26, 288}};
  EXPECT_EQ(h.ModoHistorico, p.seccion) << donde;
  if (p.seccion > 0) {
    EXPECT_EQ(h.ContadorHistorico, 2 * p.pagina) << donde;
  }
  EXPECT_EQ(h.Pic_Tapa[1]->geometry(), kTapa1[p.seccion]) << donde;
  EXPECT_EQ(h.Pic_Tapa[2]->geometry(), kTapa2[p.seccion]) << donde;
  EXPECT_EQ(h.Tex_Nombre->isVisible(), p.seccion == 0) << donde;
  EXPECT_EQ(h.Pic_Parche1->isVisible(), p.seccion > 0) << donde;
  if (p.seccion == 1 && n > 0) {
    // Newest first: the last record printed is position 2k, or 2k − 1 on a last half-empty page.
    const int ultima = std::min(2 * p.pagina, n);
    EXPECT_EQ(h.FichaActual, n - ultima + 1) << donde;
  }
}

TEST_P(PaginasTest, ForwardThroughEverySectionAndBack) {
  const int n = GetParam();
  PonHistorial(Varios(n));
  Historic& h = Abre();
  const int paginas = std::max(1, (n + 1) / 2);
  std::vector<Paso> adelante = {{0, 0}};
  for (int s = 1; s <= 4; ++s)
    for (int k = 1; k <= paginas; ++k) adelante.push_back({s, k});
  for (std::size_t i = 1; i < adelante.size(); ++i) {
    Pulsa(kAdelante);
    CompruebaPaso(h, adelante[i], n, "forward step " + std::to_string(i));
  }
  // In the last section forward does nothing more.
  Pulsa(kAdelante);
  CompruebaPaso(h, adelante.back(), n, "forward past the end");

  // Back: within a section page by page; from a first page to the first page of the section before.
  Paso p = adelante.back();
  for (int i = 1; p.seccion > 0; ++i) {
    p = p.pagina > 1 ? Paso{p.seccion, p.pagina - 1} : Paso{p.seccion - 1, p.seccion > 1 ? 1 : 0};
    Pulsa(kAtras);
    CompruebaPaso(h, p, n, "back step " + std::to_string(i));
  }
  Pulsa(kAtras);
  CompruebaPaso(h, {0, 0}, n, "back from the current puzzle");
}

INSTANTIATE_TEST_SUITE_P(Registros, PaginasTest, ::testing::Values(0, 1, 2, 3, 5),
                         [](const ::testing::TestParamInfo<int>& i) {
                           return std::to_string(i.param) + "records";
                         });

TEST_F(HistoricTest, EmptyAndHalfEmptyPagesPrintNothingThere) {
  PonHistorial({});
  Abre();
  Pulsa(kAdelante);
  EXPECT_EQ(Escritos(160, 16, 250, 310), 0);
  EXPECT_EQ(Escritos(415, 16, 510, 310), 0);

  PonHistorial(Varios(3));
  Historic& h = Abre();
  Pulsa(kAdelante);
  EXPECT_GT(Escritos(170, 17, 250, 310), 0);
  EXPECT_GT(Escritos(421, 17, 510, 310), 0);
  Pulsa(kAdelante);  // record 1 alone on the left page
  EXPECT_EQ(h.FichaActual, 1);
  EXPECT_EQ(h.ContadorHistorico, 4);
  EXPECT_GT(Escritos(170, 17, 250, 310), 0);
  EXPECT_EQ(Escritos(415, 16, 510, 310), 0);
}

// The order of the records through each section, for five records with ties of every kind.
TEST_F(HistoricTest, EachSectionOrdersTheRecords) {
  PonHistorial({Registro("bea      ", "CASA.JPG    ", 60, 100),
                Registro("Ana      ", "PUERTA.JPG  ", 30, 200), Registro("ana      ", "casa.jpg    ", 70, 50),
                Registro("BEA      ", "ARBOL.JPG   ", 60, 90),
                Registro("Ana      ", "CASA.JPG    ", 30, 150)});
  const std::vector<int> esperados[5] = {{},
                                         {5, 4, 3, 2, 1},
                                         {3, 2, 5, 1, 4},   // name, then the more difficult, then record
                                         {4, 3, 1, 5, 2},   // image likewise, letter case ignored
                                         {3, 4, 1, 5, 2}};  // difficulty, then the shorter time
  Historic& h = Abre();
  const int pestanaY[5] = {0, 60, 130, 200, 280};
  for (int s = 1; s <= 4; ++s) {
    Pulsa({525, pestanaY[s]});  // from the current-puzzle page every tab stands in the right column
    std::vector<int> vistos;
    for (int pagina = 1; pagina <= 3; ++pagina) {
      ASSERT_EQ(h.ModoHistorico, s);
      // The right page's record, or the left page's on the half-empty last page.
      vistos.push_back(h.FichaActual);
      if (pagina < 3) Pulsa(kAdelante);
    }
    EXPECT_EQ(vistos, (std::vector<int>{esperados[s][1], esperados[s][3], esperados[s][4]}))
        << "section " << s;
    if (s >= 2) {
      const vx::ListBox* lista = s == 2 ? h.Lis_Orden2 : s == 3 ? h.Lis_Orden3 : h.Lis_Orden4;
      ASSERT_EQ(lista->listCount(), 5);
      EXPECT_FALSE(lista->isVisible());
    }
    // Back to the current puzzle, so that the next tab is in the right column again.
    for (int i = 0; i < 8 && h.ModoHistorico != 0; ++i) Pulsa(kAtras);
  }
  EXPECT_TRUE(h.OrdenHecho[0] && h.OrdenHecho[1] && h.OrdenHecho[2]);
}

TEST_F(HistoricTest, SortListsAreFilledOncePerOpening) {
  PonHistorial(Varios(3));
  Historic& h = Abre();
  EXPECT_FALSE(h.OrdenHecho[0] || h.OrdenHecho[1] || h.OrdenHecho[2]);
  Pulsa({525, 130});  // name tab
  ASSERT_EQ(h.ModoHistorico, 2);
  EXPECT_EQ(h.Lis_Orden2->listCount(), 3);
  // A solve recorded meanwhile is not in this opening's list; going back and in again adds nothing.
  G.Historia.Historico[4] = Registro("Zoe      ", "CASA.JPG    ", 1, 1);
  G.Historia.NroHistoricos = 4;
  Pulsa(kAtras);
  Pulsa(kAtras);
  Pulsa({525, 130});
  EXPECT_EQ(h.Lis_Orden2->listCount(), 3);
  // A fresh opening sees it.
  Historic& otra = Abre();
  Pulsa({525, 130});
  EXPECT_EQ(otra.Lis_Orden2->listCount(), 4);
}

TEST_F(HistoricTest, CoveredTabsReceiveNoPress) {
  PonHistorial(Varios(3));
  Historic& h = Abre();
  Pulsa({15, 60});  // left tab 1, under the cover on the current-puzzle page
  EXPECT_EQ(h.ModoHistorico, 0);
  Pulsa({525, 60});  // right tab 1
  EXPECT_EQ(h.ModoHistorico, 1);
  Pulsa({525, 60});  // now covered
  EXPECT_EQ(h.ModoHistorico, 1);
  Pulsa({525, 280});  // right tab 4
  EXPECT_EQ(h.ModoHistorico, 4);
  EXPECT_EQ(h.ContadorHistorico, 2);
  Pulsa({15, 130});  // left tab 2
  EXPECT_EQ(h.ModoHistorico, 2);
  Pulsa({15, 99});  // between two bands
  EXPECT_EQ(h.ModoHistorico, 2);
}

TEST_F(HistoricTest, LongTextsStayInsideTheirValueArea) {
  G.Ajustes.NombreImagen = "una_imagen_con_un_nombre_larguisimo_de_verdad.jpg";
  G.Crono.TiempoJuego = 2000000000;
  PonHistorial({Registro("WWWWWWWWW", "WWWWWWWWWWWW", 99.9f, 2000000000),
                Registro("ÁÉÍÓÚÑ€Ww", "ñandú©®±µ¶.j", 0.1f, 86401)});
  Historic& h = Abre();
  auto limpio = [&](int x1, int x2) {
    int distintos = 0;
    for (int y = 0; y < 344; ++y)
      for (int x = x1; x <= x2; ++x) distintos += h.canvas().pixel(x, y) != h.canvas().picture().pixel(x, y);
    return distintos;
  };
  EXPECT_EQ(limpio(511, 540), 0);
  Pulsa(kAdelante);
  EXPECT_EQ(limpio(251, 414), 0);  // the binding and the labels beside the left page's values
  EXPECT_EQ(limpio(511, 540), 0);
  EXPECT_GT(Escritos(170, 57, 250, 68), 0);
}

// A picture name too long for the page ends in an ellipsis, cut where the two fit, in the smallest
// size the page prints in.
TEST_F(HistoricTest, ALongPictureNameEndsInAnEllipsisThatFits) {
  const std::string nombre = "Paisaje del monte Aitana al amanecer.jpg";
  G.Ajustes.NombreImagen = nombre;
  Historic& h = Abre();
  const vx::Font& fuente = vx::EmbeddedFont(9, true);
  const int alto = fuente.textHeight(), ancho = 510 + 1 - 420;
  auto fila = [&](const std::string& texto) {
    vx::Canvas c(ancho, alto);
    c.drawText(0, 0, texto, fuente, vx::kBlack);
    return c;
  };
  auto impreso = [&](const vx::Canvas& c) {
    for (int y = 0; y < alto; ++y)
      for (int x = 0; x < ancho; ++x)
        if (h.canvas().pixel(420 + x, 42 + y) != c.pixel(x, y)) return false;
    return true;
  };
  ASSERT_GT(Escritos(420, 42, 510, 42 + alto - 1), 0);
  std::size_t corte = 0;
  for (std::size_t k = nombre.size(); k > 0 && !corte; --k)
    if (fuente.textWidth(nombre.substr(0, k) + "\u2026") <= ancho &&
        impreso(fila(nombre.substr(0, k) + "\u2026")))
      corte = k;
  EXPECT_GE(corte, 15u) << "the page shows the name up to an ellipsis";
  EXPECT_GT(fuente.textWidth(nombre.substr(0, corte + 1) + "\u2026"), ancho) << "the longest part that fits";
  const vx::Canvas puntos = fila("\u2026");
  int negros = 0;
  for (int y = 0; y < alto; ++y)
    for (int x = 0; x < ancho; ++x) negros += puntos.pixel(x, y) == vx::kBlack;
  EXPECT_GT(negros, 2) << "the font draws the ellipsis";
}

// Names and picture names in the order a Spanish reader expects: accents folded into their letter,
// ñ a letter of its own after n, letter case ignored.
TEST_F(HistoricTest, NamesAndPicturesSortAsASpanishReaderExpects) {
  PonHistorial({Registro("Zoe", "Zoe.bmp", 50, 10), Registro("\u00D1and\u00FA", "\u00D1u.bmp", 50, 10),
                Registro("\u00C1lvaro", "\u00C1baco.bmp", 50, 10), Registro("Nube", "nube.jpg", 50, 10),
                Registro("\u00E9bano", "\u00C9lite.bmp", 50, 10), Registro("ana", "Acero.bmp", 50, 10)});
  Historic& h = Abre();
  auto orden = [](const vx::ListBox* lista) {
    std::vector<int> r;
    for (int i = 0; i < lista->listCount(); ++i) r.push_back(IndiceDeClave(lista->list(i)));
    return r;
  };
  Pulsa({525, 130});  // by name
  ASSERT_EQ(h.ModoHistorico, 2);
  EXPECT_EQ(orden(h.Lis_Orden2), (std::vector<int>{3, 6, 5, 4, 2, 1}));
  Pulsa({525, 200});  // by image
  ASSERT_EQ(h.ModoHistorico, 3);
  EXPECT_EQ(orden(h.Lis_Orden3), (std::vector<int>{3, 6, 5, 4, 2, 1}));
}

struct CasoNombre {
  const char* caso;
  std::string entrada;
  std::string guardado;
};
void PrintTo(const CasoNombre& c, std::ostream* os) { *os << c.caso; }

class NombreTest : public HistoricTest, public ::testing::WithParamInterface<CasoNombre> {};

// Any pasted text: the first 9 characters without control characters, padded to 9, and nothing
// left in the box that a record line could not hold.
TEST_P(NombreTest, StoresNineCharactersThatFitOnALine) {
  Historic& h = Abre();
  h.Tex_Nombre->edit()->clear();
  h.Tex_Nombre->edit()->insert(QString::fromStdString(GetParam().entrada));
  EXPECT_EQ(G.Ajustes.NombreJugador, GetParam().guardado);
  for (const std::string& t : {G.Ajustes.NombreJugador, h.Tex_Nombre->text()})
    for (unsigned char c : t) EXPECT_TRUE(c >= 0x20 && c != 0x7F) << "byte " << int(c) << " in '" << t << "'";
  EXPECT_EQ(QString::fromStdString(G.Ajustes.NombreJugador).toStdString(),
            G.Ajustes.NombreJugador);  // valid UTF-8

  // Solved under that name: the history gets one line that reads back as the same record, and the
  // session file keeps its line count.
  CarpetaTemporal carpeta;
  G.Entorno.DirTrabajo = carpeta.ruta;
  const std::string nombre = G.Ajustes.NombreJugador;
  GrabaHistorico();
  GrabaFicheroIni();
  auto lineas = [](const std::string& ruta) {
    const std::string t = LeeFichero(ruta);
    return std::count(t.begin(), t.end(), '\n');
  };
  EXPECT_EQ(lineas(carpeta / "VOLDRIX.HIS"), 1);
  EXPECT_EQ(lineas(carpeta / "VOLDRIX.INI"), 13);
  LeeHistorico();
  ASSERT_EQ(G.Historia.NroHistoricos, 1);
  EXPECT_EQ(G.Historia.Historico[1].Nombre, nombre);
}

const std::string kEmoji = "\xF0\x9F\x98\x80";
INSTANTIATE_TEST_SUITE_P(
    Entradas, NombreTest,
    ::testing::Values(CasoNombre{"short", "Juan", "Juan     "},
                      CasoNombre{"twelveCharacters", "José María P", "José Marí"},
                      CasoNombre{"lineBreak", "línea\r\nnueva", "líneanuev"},
                      CasoNombre{"controls",
                                 std::string("\t\x01\x7F"
                                             "ab\x1B"),
                                 "ab       "},
                      CasoNombre{"separators", "\u2028sep\u0085\u2029", "sep      "},
                      CasoNombre{"emoji",
                                 [] {
                                   std::string s;
                                   for (int i = 0; i < 10; ++i) s += kEmoji;
                                   return s;
                                 }(),
                                 [] {
                                   std::string s;
                                   for (int i = 0; i < 9; ++i) s += kEmoji;
                                   return s;
                                 }()},
                      CasoNombre{"twoHundred", std::string(200, 'x'), std::string(9, 'x')},
                      CasoNombre{"quotesAndCommas", "Ana, \"la\" jefa", "Ana, \"la\""},
                      CasoNombre{"comma", "Ana, Luis", "Ana, Luis"}, CasoNombre{"empty", "", "         "}),
    [](const ::testing::TestParamInfo<CasoNombre>& i) { return std::string(i.param.caso); });

TEST_F(HistoricTest, TypedNameIsStoredAtEveryChange) {
  G.Ajustes.NombreJugador = "Ana      ";
  Historic& h = Abre();
  QLineEdit* caja = h.Tex_Nombre->edit();
  caja->setFocus();
  caja->end(false);
  QTest::keyClicks(caja, "bel");
  EXPECT_EQ(G.Ajustes.NombreJugador, "Anabel   ");
  QTest::keyClicks(caja, " Perez");
  EXPECT_EQ(G.Ajustes.NombreJugador, "Anabel Pe");
  QTest::keyClick(caja, Qt::Key_Return);  // no line break either
  EXPECT_EQ(G.Ajustes.NombreJugador, "Anabel Pe");
}

TEST_F(HistoricTest, HandPointerOverTheClickAreasOnly) {
  Historic& h = Abre();
  struct Punto {
    QPoint p;
    bool mano;
  };
  const Punto puntos[] = {{kSalida, true}, {{300, 200}, false}, {kAdelante, true},  {{470, 326}, false},
                          {kAtras, true},  {{525, 60}, true},   {{525, 99}, false}, {{525, 250}, true}};
  for (const Punto& p : puntos) {
    vxtest::Move(h, Qt::NoButton, p.p);
    EXPECT_EQ(h.surface().pointer(), p.mano ? vx::kPointerCustom : vx::kPointerDefault)
        << p.p.x() << "," << p.p.y();
  }
  // Over a cover the window's pointer is the default again.
  vxtest::Move(h, Qt::NoButton, {525, 60});
  vxtest::Move(h, Qt::NoButton, {15, 60});
  EXPECT_EQ(h.surface().pointer(), vx::kPointerDefault);
}

TEST_F(HistoricTest, F1OpensTopic1250FromTheNameBoxAndTheRecordPages) {
  int tema = 0;
  vx::SetHelpHandler([&](int t) { tema = t; });
  PonHistorial(Varios(2));
  Historic& h = Abre();
  h.Tex_Nombre->edit()->setFocus();
  vxtest::Key(*h.Tex_Nombre->edit(), Qt::Key_F1);
  EXPECT_EQ(tema, 1250);
  tema = 0;
  Pulsa(kAdelante);
  QWidget* foco = QApplication::focusWidget();
  vxtest::Key(foco ? *foco : static_cast<QWidget&>(h), Qt::Key_F1);
  EXPECT_EQ(tema, 1250);
  vx::SetHelpHandler(nullptr);
}

TEST_F(HistoricTest, ExitIconClosesTheModalWindow) {
  G.Ajustes.NombreJugador = "Ana      ";
  PonHistorial(Varios(3));
  bool visto = false;
  AlMostrarHistoric = [&](Historic& h) {
    visto = true;
    EXPECT_TRUE(h.isModalOpen());
    EXPECT_TRUE(h.Tex_Nombre->edit()->hasFocus() || !h.isActiveWindow());
    h.Tex_Nombre->edit()->setText("Luis");
    vxtest::Click(h, kAdelante);
    vxtest::Click(h, {300, 200});  // a page: nothing happens
    EXPECT_TRUE(h.isVisible());
    vxtest::Click(h, kSalida);
    if (h.isVisible()) {
      ADD_FAILURE() << "the exit icon did not close the window";
      h.closeForm();
    }
  };
  Volderix juego;
  ConectaVentana(juego);
  AutoguardadoJuego().escritoAparte();
  MuestraHistoric(juego);
  EXPECT_TRUE(visto);
  EXPECT_EQ(G.Ajustes.NombreJugador, "Luis     ");
  // The new name waits for the autosave; the same name again is no change.
  EXPECT_TRUE(AutoguardadoJuego().pendiente());
  AutoguardadoJuego().escritoAparte();  // no write from this test
  AlMostrarHistoric = [](Historic& h) { vxtest::Click(h, kSalida); };
  MuestraHistoric(juego);
  EXPECT_FALSE(AutoguardadoJuego().pendiente());
}

// The keyboard reaches every place of the notebook in reading order: Space on a corner turns the
// page, on a tab opens its section (the tab's stop goes with the tab to the left column), and
// Escape or Return leave.
TEST_F(HistoricTest, TheKeyboardVisitsThePlacesInReadingOrderAndSpacePressesThem) {
  PonHistorial(Varios(3));
  Historic& h = Abre();
  auto tecla = [&](int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
    QWidget* foco = h.focusWidget();
    vxtest::Key(foco ? *foco : static_cast<QWidget&>(h), key, mods, text);
  };
  auto parada = [&] { return h.focusedStop() ? h.focusedStop()->objectName().toStdString() : "(none)"; };
  h.Zona_Salida->setFocus();
  std::vector<std::string> vistas{parada()};
  for (int i = 0; i < 8; ++i) {
    tecla(Qt::Key_Tab);
    vistas.push_back(parada());
  }
  EXPECT_EQ(vistas, (std::vector<std::string>{"Zona_Salida", "Zona_Pestana1", "Zona_Pestana2",
                                              "Zona_Pestana3", "Zona_Pestana4", "Tex_Nombre", "Zona_Atras",
                                              "Zona_Adelante", "Zona_Salida"}));
  tecla(Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_EQ(parada(), "Zona_Adelante");
  tecla(Qt::Key_Space, Qt::NoModifier, " ");
  EXPECT_EQ(h.ModoHistorico, 1);
  EXPECT_EQ(parada(), "Zona_Adelante") << "the focus stays on the corner";
  h.Zona_Pestana[3]->setFocus();
  EXPECT_EQ(h.Zona_Pestana[3]->x(), 512);
  tecla(Qt::Key_Space, Qt::NoModifier, " ");
  EXPECT_EQ(h.ModoHistorico, 3);
  EXPECT_EQ(h.Zona_Pestana[3]->x(), 3) << "the tab now stands in the left column";
  EXPECT_EQ(h.Zona_Pestana[4]->x(), 512);
  // The frame: white around a tab on the maroon, blue around a corner on the white page.
  QApplication::setActiveWindow(&h);  // it follows the application's focus
  const vx::FocusFrame& marco = *h.focusFrame();
  for (auto [zona, color] :
       {std::pair{h.Zona_Pestana[3], vx::kWhite}, std::pair{h.Zona_Atras, vx::Color{0xFF0000}}}) {
    zona->setFocus();
    EXPECT_TRUE(marco.isVisible());
    EXPECT_EQ(marco.colour(), color);
    EXPECT_EQ(marco.geometry(), zona->geometry().adjusted(-3, -3, 3, 3));
  }
  tecla(Qt::Key_Escape, Qt::NoModifier, "\x1b");
  EXPECT_FALSE(h.isVisible());
}

}  // namespace
