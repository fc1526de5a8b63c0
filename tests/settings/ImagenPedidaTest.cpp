// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A picture from outside the game (a drop on its window, a second start): the settings dialog opens
// with it chosen; a drop is refused while something moves or is open over the game, and a carried
// picture waits for a modal window to close, or goes to the open settings dialog.
#include <QCoreApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QUrl>
#include <filesystem>

#include "app/ImagenPedida.h"
#include "core/SesionEnCurso.h"
#include "dialogs/Mensajes.h"
#include "tests/settings/Dialogo.h"

namespace {

class ImagenPedidaTest : public DialogoTest {
 protected:
  void SetUp() override {
    DialogoTest::SetUp();
    EnUso("ENUSO.BMP", 640, 480);
    std::filesystem::create_directory(otra);
    vx::Surface s(640, 480, 0x30A050);
    ASSERT_EQ(vx::SavePicture(s, foto), 0);
    v->showFullScreenForm();
    AceptaImagenesSoltadas(*v);
    SesionEnCurso = true;
    // Each opening of the dialog is noted with what it shows, and rejected.
    AlMostrarAbrirFic = [this](AbrirFic& d) {
      vistos.push_back({G.Ajustes.FicheroImagen, d.Dir1->path(), d.File1->fileName()});
      if (AlVer) AlVer(d);
      if (!d.Cerrado()) d.Pic_No_MouseDown();
    };
  }
  void TearDown() override {
    SesionEnCurso = false;
    AlMostrarMensaje = nullptr;
    DialogoTest::TearDown();
  }
  // Drags data over the game window and drops it there: whether the game took it.
  bool Suelta(QMimeData& datos) {
    const QPoint en(500, 400);
    QDragEnterEvent entra(en, Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(v.get(), &entra);
    QDropEvent suelta(en, Qt::CopyAction, &datos, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(v.get(), &suelta);
    return entra.isAccepted() && suelta.isAccepted();
  }
  bool SueltaUrl(const QUrl& url) {
    QMimeData datos;
    datos.setUrls({url});
    return Suelta(datos);
  }
  static QUrl Url(const std::string& ruta) { return QUrl::fromLocalFile(QString::fromStdString(ruta)); }

  struct Visto {
    std::string fichero, carpeta, elegido;
  };
  std::vector<Visto> vistos;
  std::function<void(AbrirFic&)> AlVer;
  const std::string otra = carpeta / "otra carpeta";
  const std::string foto = otra + "/FOTO.BMP";
};

TEST_F(ImagenPedidaTest, ADroppedPictureIsChosenInTheDialogAndRejectLeavesTheGameAsItWas) {
  ASSERT_TRUE(SueltaUrl(Url(foto)));
  ASSERT_TRUE(vxtest::RunUntil([&] { return !vistos.empty(); }));
  EXPECT_EQ(vistos[0].fichero, foto);
  EXPECT_EQ(vistos[0].carpeta, otra) << "its folder is listed";
  EXPECT_EQ(vistos[0].elegido, "FOTO.BMP") << "and the file chosen in it";
  EXPECT_EQ(G.Ajustes.FicheroImagen, carpeta / "ENUSO.BMP");
  EXPECT_FALSE(G.Tablero.RehacerPuzzle);
}

TEST_F(ImagenPedidaTest, WhatIsNoLocalPictureOrComesWhileTheGameIsBusyIsRefused) {
  QMimeData dos;
  dos.setUrls({Url(foto), Url(carpeta / "ENUSO.BMP")});
  EXPECT_FALSE(Suelta(dos)) << "two files";
  EXPECT_FALSE(SueltaUrl(QUrl("https://volderix.example/FOTO.BMP")));
  EXPECT_FALSE(SueltaUrl(QUrl("file://otra-maquina" + QString::fromStdString(foto))));
  QMimeData texto;
  texto.setText(QString::fromStdString(foto));
  EXPECT_FALSE(Suelta(texto)) << "a bare text is no file";
  for (bool* bandera : {&G.Arrastre.Arrastrando, &G.Arrastre.Soltando}) {
    *bandera = true;
    EXPECT_FALSE(SueltaUrl(Url(foto))) << "during a drag";
    *bandera = false;
  }
  G.Tablero.ModoResolver = true;
  EXPECT_FALSE(SueltaUrl(Url(foto))) << "during the solver's animation";
  G.Tablero.ModoResolver = false;
  bool tomadaConAviso = true;
  AlMostrarMensaje = [&](const std::string&, const std::string&, vx::Form& aviso) {
    tomadaConAviso = SueltaUrl(Url(foto));
    aviso.closeForm();
  };
  MuestraMensaje("VOLDERIX", "Un aviso", 1, 1);
  EXPECT_FALSE(tomadaConAviso) << "with a modal window open";
  QCoreApplication::processEvents();
  EXPECT_TRUE(vistos.empty());
  // Drops taken, of a file that is no picture and of one no zoom brings within the limits: told,
  // and nothing opens.
  std::vector<std::string> avisos;
  AlMostrarMensaje = [&](const std::string& titulo, const std::string& texto, vx::Form& aviso) {
    avisos.push_back(titulo + ": " + texto.substr(0, texto.find('\r')));
    aviso.closeForm();
  };
  EscribeFichero(otra + "/roto.jpg", "no soy una imagen");
  ASSERT_EQ(vx::SavePicture(vx::Surface(16, 16, 0x30A050), otra + "/diminuta.bmp"), 0);
  for (const char* nombre : {"/roto.jpg", "/diminuta.bmp"}) {
    EXPECT_TRUE(SueltaUrl(Url(otra + nombre))) << nombre;
    QCoreApplication::processEvents();
  }
  ASSERT_TRUE(vxtest::RunUntil([&] { return avisos.size() == 2; }));
  EXPECT_EQ(avisos[0], "Imagen no válida: No  se  puede  leer  la  imagen  que  acaba  de  seleccionar:");
  EXPECT_EQ(avisos[1], "Imagen no válida: La  imagen  que  acaba  de  seleccionar  ( 16 x 16 pixels)");
  QCoreApplication::processEvents();
  EXPECT_TRUE(vistos.empty());
}

TEST_F(ImagenPedidaTest, ACarriedPictureWaitsForAModalWindowToClose) {
  std::size_t durante = 99;
  AlMostrarMensaje = [&](const std::string&, const std::string&, vx::Form& aviso) {
    PideImagen(*v, foto);
    vxtest::RunUntil([] { return false; }, 600);  // past two of its retries
    durante = vistos.size();
    aviso.closeForm();
  };
  MuestraMensaje("VOLDERIX", "Un aviso", 1, 1);
  EXPECT_EQ(durante, 0u) << "no dialog over the open notice";
  ASSERT_TRUE(vxtest::RunUntil([&] { return !vistos.empty(); }))
      << "the dialog opens once the notice is closed";
  EXPECT_EQ(vistos[0].fichero, foto);
}

TEST_F(ImagenPedidaTest, ACarriedPictureGoesToTheOpenSettingsDialog) {
  std::string entregada;
  AlVer = [&](AbrirFic& d) {
    PideImagen(*v, foto);
    entregada = d.File1->fileName() + " " + G.Ajustes.FicheroImagen;
    d.Pic_Si_MouseDown();
  };
  MuestraAbrirFic(*v);
  AlVer = nullptr;
  EXPECT_EQ(entregada, "FOTO.BMP " + foto);
  EXPECT_EQ(G.Ajustes.FicheroImagen, foto) << "accepted";
  EXPECT_TRUE(G.Tablero.RehacerPuzzle);
  vxtest::RunUntil([] { return false; }, 600);
  EXPECT_EQ(vistos.size(), 1u) << "no second dialog follows";
}

}  // namespace
