// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The image browser as a player uses it: choosing files, the zoom proposal, the shapes, the preview,
// the size read-out, formats, damaged files, the clipboard and the folder lists.
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QListWidget>
#include <QMimeData>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/AdmisionImagen.h"
#include "platform/media/Clipboard.h"
#include "platform/media/QtImage.h"
#include "tests/settings/Dialogo.h"

namespace {

namespace fs = std::filesystem;

// What the dialog showed after a file was chosen.
struct Eleccion {
  int zoom = 0;
  bool valida = false;
  // Size of the game's source picture, which is the chosen file after the zoom, or the earlier
  // picture when the file was refused.
  int origenW = 0, origenH = 0;
  // Whether the buttons of shape 1 and shape 5 were enabled for the picture's proportions.
  bool irregulares = false, estrellas = false;
  // Starts at -1, which is no shape, so a run that never reached the reading cannot pass for shape
  // 0.
  int tipo = -1;
  vx::Color modeloDentro = 0, modeloFuera = 0;  // preview pixel inside and just outside the picture
  std::vector<std::string> titulos;
};

class NavegadorTest : public DialogoTest {
 protected:
  // Writes the picture, opens the dialog on the folder and chooses the file. The results are
  // copied while the dialog is still open, before Abre closes it; the notices also stay in
  // `avisos` for the caller.
  Eleccion EligeFichero(const std::string& nombre, int w, int h, Integer tipo = 1) {
    Imagen(nombre, w, h);
    G.Ajustes.TipoPieza = tipo;
    Eleccion e;
    Abre([&](AbrirFic& d) {
      // Opening may already have chosen a file and told something about it; the titles collected
      // below belong to the choice that follows.
      avisos.lista.clear();
      // When opening has already chosen this file, setting its index again would be no change, and
      // Elige runs the click handler instead.
      Elige(d, nombre);
      e.zoom = G.Ajustes.Zoom;
      e.valida = G.Tablero.ImagenValida;
      e.origenW = v->Pic_Origin.width();
      e.origenH = v->Pic_Origin.height();
      e.irregulares = d.Pic_TipPuz[1]->isEnabled();
      e.estrellas = d.Pic_TipPuz[5]->isEnabled();
      e.tipo = G.Ajustes.TipoPieza;
      const vx::Canvas& m = d.Pic_Modelo->canvas();
      // The last pixel of the preview, at its bottom right, lies well below the black band that
      // Imagen paints across the top, so it shows the picture's own colour.
      e.modeloDentro = m.pixel(d.AnchoModelo - 1, d.AltoModelo - 1);
      // A preview less than 180 high leaves its blank strip below the picture; one that takes the
      // full height leaves it at the right.
      e.modeloFuera = d.AltoModelo < 180 ? m.pixel(0, d.AltoModelo) : m.pixel(d.AnchoModelo, 0);
      for (const Aviso& a : avisos.lista) e.titulos.push_back(a.titulo);
    });
    return e;
  }
};

TEST_F(NavegadorTest, LargePictureIsZoomedDownWithANotice) {
  const Eleccion e = EligeFichero("GRANDE.BMP", 2000, 1500);
  // 2000 x 1500 at 50 gives 1000 x 750. The next step, 55, would give 1100 x 825, beyond the 1050
  // x 787 that the spinner already refuses.
  EXPECT_EQ(e.zoom, 50);
  EXPECT_TRUE(e.valida);
  EXPECT_EQ(e.origenW, 1000);
  EXPECT_EQ(e.origenH, 750);
  EXPECT_EQ(e.titulos, (std::vector<std::string>{"Imagen fuera de límites"}));
  // Eight lines, where the spinner's notice with the same title has six: the two are different
  // texts.
  EXPECT_EQ(avisos.lista.back().lineas, 8);
  EXPECT_EQ(G.Ajustes.FicheroImagen, carpeta / "GRANDE.BMP");
  EXPECT_EQ(G.Ajustes.NombreImagen, "GRANDE.BMP");
  EXPECT_EQ(G.Ajustes.DirectorioImagen, carpeta.ruta);
}

TEST_F(NavegadorTest, SmallPictureIsZoomedUpAndTheReadOutShowsTheNewSize) {
  Imagen("PEQUE.BMP", 200, 150);
  std::vector<std::string> lecturas;
  Abre([&](AbrirFic& d) {
    // The zoom proposed is 165: 200 becomes 330, and 150 becomes 247.5, cut to 247. The expected
    // read-out uses these zoomed figures, not the file's.
    Elige(d, "PEQUE.BMP");
    // The read-out is printed in blue on light yellow; compare it with the texts drawn alike.
    vx::Canvas esperado(d.Pic_DatosBmp->canvas().width(), d.Pic_DatosBmp->canvas().height(), 0x80FFFF);
    // The comparison goes pixel by pixel, so the expected canvas needs the very font, colour and
    // positions of the dialog's box; a remnant of an older read-out would also show as a
    // difference.
    esperado.font = d.Pic_DatosBmp->canvas().font;
    esperado.foreColor = 0xFF0000;
    esperado.currentX = 3;
    esperado.currentY = 13;
    esperado.print("Ancho: 330");
    esperado.currentX = 3;
    esperado.currentY = 35;
    esperado.print("Alto: 247");
    EXPECT_TRUE(std::equal(esperado.data(), esperado.data() + esperado.width() * esperado.height(),
                           d.Pic_DatosBmp->canvas().data()));
  });
  EXPECT_EQ(G.Ajustes.Zoom, 165);
  EXPECT_EQ(v->Pic_Origin.width(), 330);
  EXPECT_EQ(v->Pic_Origin.height(), 247);
  ASSERT_FALSE(avisos.lista.empty());
  // The notice names the size of the file itself, while the read-out shows the size after the
  // zoom.
  EXPECT_NE(avisos.lista.back().texto.find("( 200 x 150 pixels )"), std::string::npos);
}

// Without a picture there is no size to read out: not the blank stand-in's 320 x 240, on opening
// nor after a press of the zoom spinner, nor after a file that cannot be read.
TEST_F(NavegadorTest, WithoutAPictureTheReadOutStaysEmpty) {
  PonImagenEnBlanco(*v);
  G.Tablero.ImagenValida = false;
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // dialog lists it. It has a bitmap's first two letters and nothing of a picture behind them.
  std::ofstream(carpeta / "ROTA.BMP") << "BM no picture";
  Abre([&](AbrirFic& d) {
    const vx::Canvas& datos = d.Pic_DatosBmp->canvas();
    const vx::Canvas claro(datos.width(), datos.height(), 0x80FFFF);
    // The canvas is held by reference, so each call looks at what the box shows at that moment.
    auto vacia = [&] {
      return std::equal(claro.data(), claro.data() + claro.width() * claro.height(), datos.data());
    };
    EXPECT_TRUE(vacia()) << "on opening";
    // Calls the end of a spinner press directly, without an arrow being held; this is the step
    // after which the read-out could be printed anew.
    d.FinContador(d.ContadorZoom);
    EXPECT_TRUE(vacia()) << "after the zoom spinner";
    Elige(d, "ROTA.BMP");
    EXPECT_TRUE(vacia()) << "after a file that cannot be read";
  });
}

TEST_F(NavegadorTest, ExtremeProportionsAreRefusedAndTheSourceStays) {
  EnUso("BUENA.BMP", 640, 480);
  const Eleccion e = EligeFichero("TIRA.BMP", 3000, 500);
  // A file that can be read but does not fit switches ImagenValida off, whereas a damaged one
  // leaves the earlier picture valid.
  EXPECT_FALSE(e.valida);
  EXPECT_EQ(e.origenW, 640) << "the game's source picture is not rebuilt";
  EXPECT_EQ(e.titulos, (std::vector<std::string>{"Imagen no válida"}));
  EXPECT_EQ(avisos.lista.back().lineas, 9);
  EXPECT_EQ(G.Ajustes.Zoom, 100);
}

TEST_F(NavegadorTest, ShapesFollowTheProportionsOfThePicture) {
  // Each case gives the size, the shape set before opening, the two buttons expected to be
  // enabled, and the shape left afterwards. A shape whose button is disabled falls back to 0: with
  // 1000 x 450, shape 1 is lost but shape 5 stays, and with 1000 x 400 both are lost. 400 x 1000
  // fares like 1000 x 400, so the ratio counts in either direction.
  const struct {
    int w, h;
    Integer tipo;
    bool irregulares, estrellas;
    int tipoFinal;
  } casos[] = {
      {640, 480, 5, true, true, 5},    {1000, 450, 1, false, true, 0},   // r = 2.22
      {1000, 450, 5, false, true, 5},  {1000, 400, 5, false, false, 0},  // r = 2.5
      {400, 1000, 1, false, false, 0},
  };
  int n = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " shape " + std::to_string(c.tipo));
    // A new name for each case makes every choice that of a new file, although the earlier ones
    // stay in the folder.
    const Eleccion e = EligeFichero("FORMA" + std::to_string(n++) + ".BMP", c.w, c.h, c.tipo);
    EXPECT_EQ(e.irregulares, c.irregulares);
    EXPECT_EQ(e.estrellas, c.estrellas);
    EXPECT_EQ(e.tipo, c.tipoFinal);
    // Of the shapes these cases end with, 5 sets Dobles to 1 and 0 leaves it at 0.
    EXPECT_EQ(G.Tablero.Dobles, c.tipoFinal > 1 ? 1 : 0);
  }
}

TEST_F(NavegadorTest, PreviewKeepsTheProportionsInTheTopLeftCorner) {
  // One wide and one tall picture, so that EligeFichero looks for the blank strip once below the
  // preview and once at its right.
  for (auto [w, h] : {std::pair{800, 400}, std::pair{300, 600}}) {
    const Eleccion e = EligeFichero("VISTA" + std::to_string(w) + ".BMP", w, h);
    EXPECT_EQ(e.modeloDentro, 0x2080C0u) << w << "x" << h;
    EXPECT_EQ(e.modeloFuera, vx::kWhite) << w << "x" << h;
  }
}

TEST_F(NavegadorTest, PictureFormatsOfQtsReadersLoadLikeTheOthers) {
  for (const char* ext : {"png", "gif", "webp", "tif", "tiff", "svg", "jpeg"}) {
    SCOPED_TRACE(ext);
    const std::string nombre = std::string("foto.") + ext;
    if (std::string(ext) == "gif") {  // Qt reads GIF but does not write it
      fs::copy_file(VX_SOURCE_DIR "/tests/fixtures/solid400x300.gif", carpeta / nombre);
    } else if (std::string(ext) == "svg") {
      std::ofstream(carpeta / nombre)
          << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"300\">"
             "<rect width=\"400\" height=\"300\" fill=\"#C08020\"/></svg>";
    } else {
      QImage img(400, 300, QImage::Format_RGB32);
      img.fill(QColor(0x20, 0x80, 0xC0));
      // The writer is given "tif" and "jpg", while the file keeps the longer extension that the
      // dialog has to recognise.
      const char* formato = std::string(ext) == "tiff" ? "tif" : std::string(ext) == "jpeg" ? "jpg" : ext;
      ASSERT_TRUE(img.save(QString::fromStdString(carpeta / nombre), formato));
    }
    // Cleared in each pass, so that the success of the previous format cannot stand in for this
    // one's.
    G.Tablero.ImagenValida = false;
    avisos.lista.clear();
    Abre([&](AbrirFic& d) { Elige(d, nombre); });
    EXPECT_TRUE(G.Tablero.ImagenValida);
    EXPECT_EQ(G.Ajustes.NombreImagen, nombre);
    // All the samples measure 400 x 300, which needs no zoom; hence the unchanged size and the
    // absence of notices.
    EXPECT_EQ(v->Pic_Origin.width(), 400);
    EXPECT_EQ(v->Pic_Origin.height(), 300);
    EXPECT_TRUE(avisos.lista.empty());
  }
}

TEST_F(NavegadorTest, DamagedOrVanishedFilesKeepTheEarlierChoice) {
  EnUso("BUENA.BMP", 640, 480);
  Imagen("OTRA.BMP", 800, 600);
  // The opening bytes are those of a JPEG file, so the name and the signature agree and the
  // failure comes when the contents are read.
  std::ofstream(carpeta / "ROTA.JPG") << "\xFF\xD8\xFF\xE0 not a picture at all";
  // A header claiming a huge bitmap.
  std::string enorme(60, '\0');
  // The fields of a bitmap header, low byte first: the size of the info header at 14, the width at
  // 18, the height at 22, the planes at 26 and the bits per pixel at 28. Width and height come to
  // 0x7F7F7F, over eight million each, in a file of 60 bytes.
  enorme[0] = 'B';
  enorme[1] = 'M';
  enorme[14] = 40;
  enorme[18] = enorme[19] = enorme[20] = '\x7F';
  enorme[22] = enorme[23] = enorme[24] = '\x7F';
  enorme[26] = 1;
  enorme[28] = 24;
  std::ofstream(carpeta / "ENORME.BMP", std::ios::binary) << enorme;
  for (const char* nombre : {"ROTA.JPG", "ENORME.BMP", "OTRA.BMP"}) {
    SCOPED_TRACE(nombre);
    avisos.lista.clear();
    Abre([&](AbrirFic& d) {
      const int i = Entrada(d, nombre);
      ASSERT_GE(i, 0);
      // Removing the file after its entry was found leaves the list naming a file that no longer
      // exists.
      if (std::string(nombre) == "OTRA.BMP") fs::remove(carpeta / nombre);  // gone after the listing
      d.File1->setListIndex(i);
      // The failed choice must leave all three as they were: the valid mark, the path and the
      // source picture.
      EXPECT_TRUE(G.Tablero.ImagenValida);
      EXPECT_EQ(G.Ajustes.FicheroImagen, carpeta / "BUENA.BMP");
      EXPECT_EQ(v->Pic_Origin.width(), 640);
      d.Pic_Si_MouseDown();
    });
    // The list was cleared before the dialog opened, so this single notice also shows that opening
    // on the good picture says nothing.
    ASSERT_EQ(avisos.lista.size(), 1u);
    EXPECT_EQ(avisos.lista[0].titulo, "Imagen no válida");
    EXPECT_NE(avisos.lista[0].texto.find(nombre), std::string::npos);
    // Accepting after a failed choice changes no picture, so the puzzle need not be cut again.
    EXPECT_FALSE(G.Tablero.RehacerPuzzle);
  }
}

TEST_F(NavegadorTest, NamesWithBlanksAccentsAndWindows1252BytesShowAndLoad) {
  // The second name holds the single bytes F1 and 80, which the list shows as ñ and €, while the
  // settings keep the bytes as they are on disk. Its literal is split after \xF1 because the
  // following "a" is a hexadecimal digit and would be read as part of the escape.
  const struct {
    std::string nombre, mostrado;
  } casos[] = {{"Playa de Cádiz 2.bmp", "Playa de Cádiz 2.bmp"},
               {"Espa\xF1"
                "a \x80.bmp",
                "España €.bmp"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.mostrado);
    Imagen(c.nombre, 640, 480);
    G.Tablero.ImagenValida = false;
    std::string visto;
    Abre([&](AbrirFic& d) {
      Elige(d, c.nombre);
      visto = d.File1->list(d.File1->listIndex());
    });
    EXPECT_EQ(visto, c.mostrado);
    EXPECT_TRUE(G.Tablero.ImagenValida);
    EXPECT_EQ(G.Ajustes.NombreImagen, c.nombre);
    EXPECT_EQ(G.Ajustes.FicheroImagen, carpeta / c.nombre);
    std::filesystem::remove(carpeta / c.nombre);
  }
}

TEST_F(NavegadorTest, ClipboardPictureBecomesAFileOfTheWorkingFolder) {
  QImage img(500, 400, QImage::Format_RGB32);
  img.fill(QColor(0x10, 0xA0, 0x30));
  QGuiApplication::clipboard()->setImage(img);
  if (!vx::ClipboardHasBitmap()) GTEST_SKIP() << "this platform keeps no clipboard";
  fs::create_directory(carpeta / "otra");
  // The browser starts in another folder than the working one, so the path checked below tells
  // which of the two received the file.
  G.Ajustes.DirectorioImagen = carpeta / "otra";
  bool activo = false;
  const bool cerrado = Abre([&](AbrirFic& d) {
    activo = d.Bot_Portapapeles->isEnabled();
    d.Bot_Portapapeles_Click();
    d.Pic_Si_MouseDown();
  });
  EXPECT_TRUE(activo);
  EXPECT_TRUE(cerrado);
  EXPECT_EQ(G.Ajustes.NombreImagen, "vxportap.bmp");
  EXPECT_EQ(G.Ajustes.FicheroImagen, carpeta / "vxportap.bmp");
  EXPECT_EQ(v->Pic_Origin.width(), 500);
  // The image was filled with red 10, green A0 and blue 30. A vx::Color carries blue in its high
  // byte, hence 0x30A010.
  EXPECT_EQ(v->Pic_Origin.pixel(10, 10), 0x30A010u);
  EXPECT_TRUE(G.Tablero.RehacerPuzzle);
  vx::Surface guardada;
  // Reading the file back checks what was written to disk, not just the picture held in memory.
  ASSERT_EQ(vx::LoadPicture(carpeta / "vxportap.bmp", guardada), 0);
  EXPECT_EQ(guardada.width(), 500);
  // The clipboard belongs to the whole process, so it is emptied to keep this picture out of the
  // tests that follow.
  QGuiApplication::clipboard()->clear();
}

// Another program's picture arrives as a file's bytes. One too large for the budget, or that the
// zoom cannot bring into the limits, is refused like a chosen file, with the notice naming its size,
// before anything is written; bytes that are no picture are told apart. The earlier choice stays.
TEST_F(NavegadorTest, ClipboardPictureMeetsTheAdmissionOfAFileBeforeItIsWritten) {
  QFile enorme(QString::fromStdString(std::string(VX_SOURCE_DIR) +
                                      "/tests/fixtures/hostile/png-20000x20000-header.png"));
  ASSERT_TRUE(enorme.open(QIODevice::ReadOnly));
  QImage ancha(3000, 500, QImage::Format_RGB32);  // zoom 30 leaves it 150 pixels high
  ancha.fill(Qt::blue);
  QByteArray anchaPng;
  // Encodes the wide image into memory, so that it reaches the clipboard as the bytes of a PNG
  // file and not as an image object.
  QBuffer buffer(&anchaPng);
  ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && ancha.save(&buffer, "PNG"));
  QImage imagenEnorme(20000, 20000, QImage::Format_Mono);  // this process's own image, 50 MB
  ASSERT_FALSE(imagenEnorme.isNull());
  imagenEnorme.fill(0);
  const struct {
    const char* caso;
    QByteArray bytes;  // a PNG file's bytes, or else the image
    QImage imagen;
    const char* titulo;
    const char* texto;
  } casos[] = {
      {"20000 x 20000", enorme.readAll(), {}, "Imagen no válida", "( 20000 x 20000 pixels)"},
      {"20000 x 20000 image", {}, imagenEnorme, "Imagen no válida", "( 20000 x 20000 pixels)"},
      {"3000 x 500", anchaPng, {}, "Imagen no válida", "( 3000 x 500 pixels)"},
      {"no picture", QByteArray("\x89PNG\r\n\x1A\n dañado"), {}, "Imagen del Portapapeles", "Portapapeles"}};
  EnUso("ANTES.BMP", 640, 480);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // The clipboard takes ownership of this object in setMimeData, so it is allocated for each
    // case and not deleted here.
    auto* datos = new QMimeData;
    if (c.bytes.isEmpty())
      datos->setImageData(c.imagen);
    else
      datos->setData("image/png", c.bytes);
    QGuiApplication::clipboard()->setMimeData(datos);
    // Reading the data back finds out whether the platform kept it; without that, the expectations
    // below would fail for a reason outside the dialog.
    const QMimeData* puesto = QGuiApplication::clipboard()->mimeData();
    if (!puesto || puesto->formats().isEmpty()) GTEST_SKIP() << "this platform keeps no clipboard";
    bool activo = false;
    Abre([&](AbrirFic& d) {
      // The button is expected to be enabled in all four cases, even for the broken bytes: what
      // the clipboard holds is judged when the button is pressed.
      activo = d.Bot_Portapapeles->isEnabled();
      avisos.lista.clear();
      d.Bot_Portapapeles_Click();
    });
    EXPECT_TRUE(activo);
    ASSERT_EQ(avisos.lista.size(), 1u);
    EXPECT_EQ(avisos.lista[0].titulo, c.titulo);
    EXPECT_NE(avisos.lista[0].texto.find(c.texto), std::string::npos) << avisos.lista[0].texto;
    // No case may leave a file behind, since the refusal comes before the writing.
    EXPECT_FALSE(fs::exists(carpeta / "vxportap.bmp"));
    EXPECT_EQ(G.Ajustes.NombreImagen, "ANTES.BMP");
  }
  QGuiApplication::clipboard()->clear();
}

TEST_F(NavegadorTest, FolderListLeadsTheFileListAndAMissingFolderFallsBackToTheWorkingOne) {
  fs::create_directory(carpeta / "sub");
  Imagen("sub/DENTRO.BMP", 640, 480);
  Imagen("FUERA.BMP", 640, 480);
  // This folder was never created; the dialog is expected to open on the working folder in its
  // place.
  G.Ajustes.DirectorioImagen = carpeta / "borrada";
  std::vector<std::string> antes, despues;
  Abre([&](AbrirFic& d) {
    EXPECT_EQ(d.Dir1->path(), carpeta.ruta);
    for (int i = 0; i < d.File1->listCount(); ++i) antes.push_back(d.File1->list(i));
    // The file list follows at once, and the current folder moves along. The folder stored with
    // the chosen picture does not, because visiting a folder chooses nothing.
    d.Dir1->setPath(carpeta / "sub");
    for (int i = 0; i < d.File1->listCount(); ++i) despues.push_back(d.File1->list(i));
    EXPECT_EQ(vx::CurrentFolder(), carpeta / "sub");
  });
  EXPECT_EQ(antes, (std::vector<std::string>{"FUERA.BMP"}));
  EXPECT_EQ(despues, (std::vector<std::string>{"DENTRO.BMP"}));
  EXPECT_EQ(G.Ajustes.DirectorioImagen, carpeta.ruta)
      << "the first file was chosen on opening, before the visit";
}

// A click of the left button on an entry of the file list, as the player gives it.
void PulsaEntrada(AbrirFic& d, int i) {
  QListWidget& lista = *d.File1->widget();
  // The entry's rectangle is given in the coordinates of the list's viewport, so the point is
  // mapped from there and not from the list widget, whose frame would shift it.
  const QPoint p = lista.viewport()->mapTo(&d, lista.visualItemRect(lista.item(i)).center());
  vxtest::Click(d, p);
}

// A whole 1-bit bitmap of any size, without the decoder that would refuse to write it.
void EscribeBmp1(const std::string& ruta, int w, int h) {
  // Rows of a bitmap are filled up to whole groups of 32 bits. A width of 30000 needs 938 groups,
  // that is 3752 bytes; 200 such rows after the 62 bytes of headers and palette make 750462.
  const std::uint32_t fila = ((static_cast<std::uint32_t>(w) + 31) / 32) * 4;
  const std::uint32_t datos = 14 + 40 + 8, total = datos + fila * static_cast<std::uint32_t>(h);
  // Zeros throughout, so the pixels all point to palette entry 0, black, and the fields not
  // written below stay zero.
  std::string b(total, '\0');
  // Writes the lowest n bytes of a number, low byte first, as the format asks, whatever the byte
  // order of the machine.
  auto pon = [&](std::size_t at, std::uint32_t v, int n) {
    for (int k = 0; k < n; ++k) b[at + k] = static_cast<char>((v >> (8 * k)) & 0xFF);
  };
  b[0] = 'B';
  b[1] = 'M';
  pon(2, total, 4);
  pon(10, datos, 4);
  pon(14, 40, 4);
  pon(18, static_cast<std::uint32_t>(w), 4);
  pon(22, static_cast<std::uint32_t>(h), 4);
  pon(26, 1, 2);
  pon(28, 1, 2);
  pon(58, 0xFFFFFF, 4);  // palette entry 1: white
  std::ofstream(ruta, std::ios::binary) << b;
}

// A click on the entry already chosen chooses it again: the zoom set by hand gives way to the one
// the picture's size asks for, with its notice.
TEST_F(NavegadorTest, AClickOnTheChosenFileChoosesItAgain) {
  // The hand-set zoom, then the one the click should bring. For 3000 x 2000 that is 30, which
  // gives 900 x 600, whereas the 25 set by hand gives 750 x 500.
  const struct {
    int w, h;
    Integer aMano, esperado;
    std::vector<std::string> titulos;
  } casos[] = {{640, 480, 95, 100, {}}, {3000, 2000, 25, 30, {"Imagen fuera de límites"}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    EnUso("ELEGIDA.BMP", c.w, c.h, c.aMano);
    std::vector<std::string> titulos;
    Abre([&](AbrirFic& d) {
      const int i = Entrada(d, "ELEGIDA.BMP");
      ASSERT_GE(i, 0);
      // The entry is already current on opening, so the click does not change the list's index;
      // the choice has to run from the click itself.
      EXPECT_EQ(d.File1->listIndex(), i);
      EXPECT_EQ(G.Ajustes.Zoom, c.aMano) << "opening keeps the zoom set by hand";
      avisos.lista.clear();
      PulsaEntrada(d, i);
      for (const Aviso& a : avisos.lista) titulos.push_back(a.titulo);
    });
    EXPECT_EQ(G.Ajustes.Zoom, c.esperado);
    EXPECT_EQ(titulos, c.titulos);
    EXPECT_EQ(v->Pic_Origin.width(), c.w * c.esperado / 100);
  }
}

// A picture too large for the decoder is still refused for its size, which its header gives, with
// the same notice as any picture no zoom can bring into the limits (a header that the file's bytes do
// not back is damage: DamagedOrVanishedFilesKeepTheEarlierChoice).
TEST_F(NavegadorTest, APictureTooLargeToDecodeIsRefusedForItsSize) {
  EnUso("BUENA.BMP", 640, 480);
  // All the rows the header promises are written, so the file counts as too large and not as
  // damaged, and it still takes less than a megabyte on disk.
  EscribeBmp1(carpeta / "ANCHA.BMP", 30000, 200);
  Abre([&](AbrirFic& d) {
    avisos.lista.clear();
    Elige(d, "ANCHA.BMP");
    EXPECT_FALSE(d.Pic_TipPuz[1]->isEnabled());
    EXPECT_EQ(d.Pic_Modelo->canvas().pixel(0, 0), vx::kWhite) << "nothing decoded, nothing shown";
  });
  ASSERT_EQ(avisos.lista.size(), 1u);
  EXPECT_EQ(avisos.lista[0].titulo, "Imagen no válida");
  EXPECT_EQ(avisos.lista[0].lineas, 9);
  EXPECT_EQ(Lineas(avisos.lista[0].texto).at(0),
            "La  imagen  que  acaba  de  seleccionar  ( 30000 x 200 pixels)");
  // Unlike a damaged file, this one becomes the current choice, with its name stored, but as a
  // picture that is not valid.
  EXPECT_FALSE(G.Tablero.ImagenValida);
  EXPECT_EQ(G.Ajustes.NombreImagen, "ANCHA.BMP");
  EXPECT_EQ(v->Pic_Origin.width(), 640) << "the game's source picture is not rebuilt";
}

}  // namespace
