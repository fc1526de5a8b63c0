// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fixture of the settings dialog's tests: a fresh game state with the defaults, a game window, a
// folder of pictures, and the dialog opened modally with a player's actions run inside it.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <string>

#include "app/Ventana.h"
#include "core/Constantes.h"
#include "core/PuzzGbl.h"
#include "core/Reinicio.h"
#include "core/Volderix.h"
#include "platform/media/Picture.h"
#include "platform/services/Files.h"
#include "settings/AbrirFic.h"
#include "settings/FormAbrirFic.h"
#include "support/PuzzBas.h"
#include "tests/controls/Input.h"
#include "tests/core/Apoyo.h"

class DialogoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciaEstado();
    G.Tablas.SaltoLinea = kSaltoLinea;
    LlenaTablasConstantes();
    G.Entorno.DirTrabajo = carpeta.ruta;
    AplicaValoresDefecto();
    G.Entorno.AnchoPantalla = 1024;
    G.Entorno.AltoPantalla = 768;
    G.Ajustes.Velocidad = 100;  // no pauses
    vx::ChangeFolder(carpeta.ruta);
    v = std::make_unique<Volderix>();
    ConectaVentana(*v);
    SustitutoAbrirFic = nullptr;  // these tests open the real dialog
  }
  void TearDown() override {
    AlMostrarAbrirFic = nullptr;
    SetSleepForTesting({});
  }

  // A picture file of the folder, one colour with a black band so that a stretch shows.
  std::string Imagen(const std::string& nombre, int w, int h, vx::Color c = 0x2080C0) {
    vx::Surface s(w, h, c);
    s.fillRect({0, 0, w, h / 4 + 1}, vx::kBlack);
    EXPECT_EQ(vx::SavePicture(s, carpeta / nombre), 0) << nombre;
    return carpeta / nombre;
  }

  // The game as it runs with an admitted picture of the folder: the state start-up leaves.
  void EnUso(const std::string& nombre, int w, int h, Integer zoom = 100) {
    Imagen(nombre, w, h);
    G.Ajustes.FicheroImagen = carpeta / nombre;
    G.Ajustes.NombreImagen = nombre;
    G.Ajustes.Zoom = zoom;
    G.Tablero.ImagenValida = true;
    vx::Surface s;
    ASSERT_EQ(vx::LoadPicture(G.Ajustes.FicheroImagen, s), 0);
    v->Pic_Origin = vx::Canvas(s.width() * zoom / 100, s.height() * zoom / 100);
    v->Pic_Origin.stretchBlt(0, 0, v->Pic_Origin.width(), v->Pic_Origin.height(), s, 0, 0, s.width(),
                             s.height());
    v->Pic_Origin.keepAsPicture();
  }

  // Opens the dialog and runs the player's actions in it. True when the actions closed it; a
  // dialog they leave open is closed afterwards, so that a fault fails instead of hanging.
  bool Abre(const std::function<void(AbrirFic&)>& acciones) {
    bool cerrado = false;
    AlMostrarAbrirFic = [&](AbrirFic& d) {
      acciones(d);
      cerrado = d.Cerrado();
      if (!cerrado) d.closeForm();
    };
    MuestraAbrirFic(*v);
    AlMostrarAbrirFic = nullptr;
    return cerrado;
  }

  // The entry of the file list with that name, -1 when it is not listed.
  static int Entrada(AbrirFic& d, const std::string& nombre) {
    for (int i = 0; i < d.File1->listCount(); ++i)
      if (d.File1->fileNameAt(i) == nombre) return i;
    return -1;
  }
  static void Elige(AbrirFic& d, const std::string& nombre) {
    const int i = Entrada(d, nombre);
    ASSERT_GE(i, 0) << nombre << " is not listed";
    // Choosing the entry already chosen is no change of the list; the choice runs all the same.
    if (d.File1->listIndex() == i)
      d.File1_Click();
    else
      d.File1->setListIndex(i);
  }
  // A press of the left button at a point of a control, delivered through the dialog's window.
  static void Pulsa(AbrirFic& d, QWidget& control, QPoint p) {
    vxtest::Press(d, Qt::LeftButton, Qt::NoModifier, control.mapTo(&d, p));
  }
  static void Suelta(AbrirFic& d, QWidget& control, QPoint p) {
    vxtest::Release(d, Qt::LeftButton, Qt::NoModifier, control.mapTo(&d, p));
  }

  CarpetaTemporal carpeta;
  Avisos avisos;  // every notice, answered with a key
  std::unique_ptr<Volderix> v;
};
