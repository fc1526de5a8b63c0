// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The image browser: drive, folder and file lists, the clipboard button, the preview, the zoom
// proposal and the game's source picture rebuilt from the chosen file.
#include <QListWidget>
#include <filesystem>
#include <utility>

#include "core/AdmisionImagen.h"
#include "core/DirTrabajo.h"
#include "core/Volderix.h"
#include "dialogs/Mensajes.h"
#include "pieces/Cortado.h"
#include "pieces/Medidas.h"
#include "platform/controls/Application.h"
#include "platform/controls/PatternSet.h"
#include "platform/media/Clipboard.h"
#include "platform/media/Picture.h"
#include "platform/media/PictureKinds.h"
#include "platform/services/ErrorCodes.h"
#include "platform/services/Files.h"
#include "platform/services/Format.h"
#include "settings/Aspecto.h"
#include "settings/FormAbrirFic.h"
#include "settings/ReglasAjustes.h"
#include "support/PuzzBas.h"
#include "support/Recursos.h"

namespace {

std::string EnCarpeta(const std::string& carpeta, const std::string& nombre) {
  return carpeta.empty() || carpeta.back() == '/' ? carpeta + nombre : carpeta + "/" + nombre;
}

}  // namespace

void AbrirFic::CreaNavegador() {
  Pic_ImagenPuzz = NuevoPanel(this, "Pic_ImagenPuzz", 5, 6, 260, 468);

  Drive1 = new vx::DriveList(Pic_ImagenPuzz);
  Drive1->setObjectName("Drive1");
  Drive1->moveTo(8, 27);
  Drive1->setSize(240, 21);
  Dir1 = new vx::DirList(Pic_ImagenPuzz);
  Dir1->setObjectName("Dir1");
  Dir1->moveTo(8, 52);
  Dir1->setSize(118, 111);
  File1 = new vx::FileList(Pic_ImagenPuzz);
  File1->setObjectName("File1");
  File1->moveTo(130, 52);
  File1->setSize(118, 110);
  File1->setPattern(vx::PictureFilePattern());

  Bot_Portapapeles = new vx::PushButton(Pic_ImagenPuzz);
  Bot_Portapapeles->setObjectName("Bot_Portapapeles");
  Bot_Portapapeles->moveTo(8, 178);
  Bot_Portapapeles->setSize(240, 22);
  Bot_Portapapeles->setCaption("Cargar imagen del Portapapeles");
  Bot_Portapapeles->setFontPixels(11);

  // The preview's border is drawn around it, so that the whole 240 × 180 box shows the picture.
  Pic_Modelo = NuevoPanel(Pic_ImagenPuzz, "Pic_Modelo", 8, 209, 240, 180, vx::kWhite);
  Pic_ImagenPuzz->canvas().box(7, 208, 248, 389, vx::kBlack);
  Pic_DatosBmp = NuevoPanel(Pic_ImagenPuzz, "Pic_DatosBmp", 163, 395, 85, 64, kAmarilloClaro);
  Pic_DatosBmp->setBorder(vx::PictureBox::Border::Single);
  Pic_DatosBmp->canvas().foreColor = kAzul;

  Drive1->Change = [this] { Drive1_Change(); };
  Dir1->Change = [this] { Dir1_Change(); };
  File1->Click = [this] { File1_Click(); };
  File1->DblClick = [this] { File1_Click(); };
  Bot_Portapapeles->Click = [this] { Bot_Portapapeles_Click(); };
  Drive1->MouseMove = [this](int, int, int, int) { PonManitaSi(*Drive1, true); };
  Dir1->MouseMove = [this](int, int, int, int) { PonManitaSi(*Dir1, true); };
  File1->MouseMove = [this](int, int, int, int) {
    if (File1->listCount() == 0)
      File1->setPointer(vx::kPointerDefault);
    else
      PonManitaSi(*File1, true);
  };
  Bot_Portapapeles->MouseMove = [this](int, int, int, int) { PonManitaSi(*Bot_Portapapeles, true); };
}

void AbrirFic::PonManitaSi(vx::Control& c, bool condicion) {
  if (condicion && c.pointer() == vx::kPointerDefault) PonCursor(c, kManoIndice);
}

void AbrirFic::PonManitaSi(vx::PictureBox& c, bool condicion) {
  if (condicion && c.pointer() == vx::kPointerDefault) PonCursor(c, kManoIndice);
}

void AbrirFic::Drive1_Change() {
  TocaSonido(kSonidoLista);
  const std::string unidad = Drive1->drive();
  std::string carpeta = vx::CurrentFolder();
  if (vx::DriveOf(carpeta) != unidad) carpeta = unidad;
  // A drive that is not ready leaves the folder list as it was.
  if (vx::ChangeFolder(carpeta) != 0) return;
  Dir1->setPath(carpeta);
}

void AbrirFic::Dir1_Change() {
  TocaSonido(kSonidoLista);
  vx::ChangeFolder(Dir1->path());
  File1->setPath(Dir1->path());
  File1->setPointer(vx::kPointerDefault);
}

void AbrirFic::Bot_Portapapeles_Click() {
  if (!vx::ClipboardHasBitmap()) return;
  {
    // The picture meets a chosen file's budget and admission before anything is written; it is
    // freed before its file is read back.
    vx::Surface imagen;
    QSize declarado;
    const bool leida = vx::ClipboardBitmap(imagen, &declarado);
    const int W = leida ? imagen.width() : declarado.width(),
              H = leida ? imagen.height() : declarado.height();
    const bool demasiado = !leida && declarado.isValid() && !vx::PictureSizeAllowed(W, H);
    if (!leida || !ZoomUtilizable(ZoomPropuesto(W, H), W, H)) {
      vx::SetScreenPointer(vx::kPointerDefault);
      TocaSonido(kSonidoAviso);
      if (leida || demasiado)
        MuestraMensaje("Imagen no válida", TextoImagenRechazada(W, H), 9, 1);
      else
        MuestraMensaje("Imagen del Portapapeles", TextoPortapapelesIlegible(), 7, 1);
      return;
    }
    // Saved in the working folder, the one folder the game knows it may write.
    if (vx::SavePicture(imagen, EnDirTrabajo(kFicheroPortapapeles)) != 0) {
      TocaSonido(kSonidoAviso);
      MuestraMensaje("Imagen del Portapapeles", TextoPortapapelesNoGuardado(G.Entorno.DirTrabajo), 8, 1);
      return;
    }
  }
  Drive1->setDrive(G.Entorno.DirTrabajo);
  Dir1->setPath(G.Entorno.DirTrabajo);
  File1->refresh();
  for (int i = 0; i < File1->listCount(); ++i)
    if (File1->fileNameAt(i) == kFicheroPortapapeles) SeleccionaFichero(i);
}

void AbrirFic::File1_Click() {
  if (!Cargando) TocaSonido(kSonidoLista);
  const std::string nombre = File1->fileName();
  if (nombre.empty()) return;
  const std::string ruta = RutaEnNavegador(nombre);
  const bool enUso = Cargando && G.Tablero.ImagenValida;  // the dialog opens on the picture in use

  int W = 0, H = 0;
  vx::Surface leida;
  if (vx::LoadPicture(ruta, leida) == 0) {
    PonEnComprobar(leida);
    W = Pic_Comprobar.width();
    H = Pic_Comprobar.height();
  } else if (enUso || vx::PictureSize(ruta, W, H) != 0 || ZoomUtilizable(ZoomPropuesto(W, H), W, H)) {
    // A file that has gone or cannot be decoded is told to the player; the earlier choice stays.
    vx::SetScreenPointer(vx::kPointerDefault);
    TocaSonido(kSonidoAviso);
    MuestraMensaje("Imagen no válida", TextoImagenIlegible(nombre), 7, 1);
    return;
  } else {
    // Too large for the decoder, and refused for the size its header gives as any other picture
    // would be: the test picture stays empty, so the preview shows nothing.
    Pic_Comprobar.clearPicture();
    Pic_Comprobar.resize(320, 240);
    Pic_Comprobar.cls();
  }
  MuestraEleccion(W, H);

  if (!enUso) {
    G.Ajustes.FicheroImagen = ruta;
    G.Ajustes.NombreImagen = nombre;
    G.Ajustes.UnidadImagen = Drive1->drive();
    G.Ajustes.DirectorioImagen = Dir1->path();

    G.Ajustes.Zoom = 100;
    ImprimeZoom();
    const int zoom = ZoomPropuesto(W, H);
    if (!ZoomUtilizable(zoom, W, H)) {
      Pic_DatosBmp->canvas().cls();
      Pic_DatosBmp->refresh();
      vx::SetAccessText(*Pic_DatosBmp, "");
      vx::SetScreenPointer(vx::kPointerDefault);
      TocaSonido(kSonidoAviso);
      MuestraMensaje("Imagen no válida", TextoImagenRechazada(W, H), 9, 1);
      G.Tablero.ImagenValida = false;
      return;
    }
    if (zoom != 100) {
      G.Ajustes.Zoom = static_cast<Integer>(zoom);
      ImprimeZoom();
      vx::SetScreenPointer(vx::kPointerDefault);
      MuestraMensaje("Imagen fuera de límites", TextoImagenAdaptada(W, H), 8, 1);
    }
    G.Tablero.ImagenValida = true;
  }
  UsaComprobar();
}

bool AbrirFic::EligeImagen(const std::string& ruta) {
  const std::filesystem::path p(ruta);
  const std::string carpeta = p.parent_path().string(), nombre = p.filename().string();
  Drive1->setDrive(carpeta);
  if (Dir1->setPath(carpeta) != vx::kErrNone) return false;
  if (File1->path() != Dir1->path()) Dir1_Change();
  File1->refresh();
  for (int i = 0; i < File1->listCount(); ++i) {
    if (File1->fileNameAt(i) != nombre) continue;
    // A choice of the player's, with its sound and its zoom adapted, also while the dialog is built.
    const Integer cargando = std::exchange(Cargando, kFalse);
    SeleccionaFichero(i);
    Cargando = cargando;
    return true;
  }
  return false;
}

bool ImagenUtilizable(const std::string& ruta) {
  const std::string nombre = std::filesystem::path(ruta).filename().string();
  int W = 0, H = 0;
  bool legible = false;
  if (vx::MatchesPattern(nombre, vx::PictureFilePattern())) {
    vx::Surface leida;
    legible = vx::LoadPicture(ruta, leida) == 0;
    if (legible) {
      W = leida.width();
      H = leida.height();
    } else {
      // Too large for the decoder: refused for the size its header gives, as a chosen file is.
      legible = vx::PictureSize(ruta, W, H) == 0 && !ZoomUtilizable(ZoomPropuesto(W, H), W, H);
    }
  }
  if (legible && ZoomUtilizable(ZoomPropuesto(W, H), W, H)) return true;
  vx::SetScreenPointer(vx::kPointerDefault);
  TocaSonido(kSonidoAviso);
  if (legible)
    MuestraMensaje("Imagen no válida", TextoImagenRechazada(W, H), 9, 1);
  else
    MuestraMensaje("Imagen no válida", TextoImagenIlegible(ruta), 7, 1);
  return false;
}

bool AbrirFic::Libre() const {
  if (cerrado_ || !isModalOpen() || ModoQueEs || Pic_LugarBotones->isVisible()) return false;
  for (const Contador* c : {&ContadorFactor, &ContadorVelocidad, &ContadorZoom})
    if (c->repiteArriba || c->repiteAbajo) return false;
  // Nothing over it, and no handler of its own letting events run (a held arrow, the demonstration).
  return vx::WindowOnTop() == this && vx::EventDepth() <= ProfundidadAbierta + 1;
}

std::string AbrirFic::RutaEnNavegador(const std::string& nombre) const {
  return EnCarpeta(Dir1->path(), nombre);
}

void AbrirFic::MuestraEleccion(int W, int H) {
  const MedidasModelo m = CalculaModelo(W, H);
  AnchoModelo = m.ancho;
  AltoModelo = m.alto;
  vx::Canvas& modelo = Pic_Modelo->canvas();
  modelo.cls();
  modelo.stretchBlt(0, 0, AnchoModelo, AltoModelo, Pic_Comprobar, 0, 0, Pic_Comprobar.width(),
                    Pic_Comprobar.height());
  Pic_Modelo->refresh();

  const Single r = static_cast<Single>(W) / static_cast<Single>(H);
  for (auto [forma, permitida] : {std::pair{1, PermiteIrregulares(r)}, std::pair{5, PermiteEstrellas(r)}}) {
    Pic_TipPuz[forma]->setEnabled(true);
    if (!permitida) {
      if (G.Ajustes.TipoPieza == forma) Pic_TipPuz_Click(0);
      Pic_TipPuz[forma]->setEnabled(false);
    }
    DibujaForma(*Pic_TipPuz[forma], Pic_BmpVario, forma);
  }
}

void AbrirFic::UsaComprobar() {
  CargaEnPicOrigin();
  CalculaMedidasPiezas(v.Pic_Origin);
  CargandoLista = kTrue;
  CargaLisNroPiezas();
  CargandoLista = kFalse;
}

void AbrirFic::PonEnComprobar(const vx::Surface& imagen) {
  Pic_Comprobar.clearPicture();
  Pic_Comprobar.resize(imagen.width(), imagen.height());
  Pic_Comprobar.bitBlt(0, 0, imagen.width(), imagen.height(), imagen, 0, 0);
}

void AbrirFic::CargaEnPicOrigin() {
  const int W = Pic_Comprobar.width(), H = Pic_Comprobar.height();
  const int ancho = LadoConZoom(W, G.Ajustes.Zoom), alto = LadoConZoom(H, G.Ajustes.Zoom);
  // Only an admitted size is built: a zoom read from a damaged session must not exhaust memory.
  if (W > 0 && H > 0 && TamanoAdmitido(ancho, alto)) {
    v.Pic_Origin.clearPicture();
    v.Pic_Origin.resize(ancho, alto);
    v.Pic_Origin.stretchBlt(0, 0, ancho, alto, Pic_Comprobar, 0, 0, W, H);
    v.Pic_Origin.keepAsPicture();
  }
  vx::Canvas& datos = Pic_DatosBmp->canvas();
  datos.cls();
  // Without an admitted picture the source is the blank stand-in, whose size is nobody's.
  if (!G.Tablero.ImagenValida || W <= 0 || H <= 0) {
    Pic_DatosBmp->refresh();
    return;
  }
  datos.currentX = 3;
  datos.currentY = 13;
  datos.print("Ancho: " + vx::FormatNumber(v.Pic_Origin.width(), "###0"));
  datos.currentX = 3;
  datos.currentY = 35;
  datos.print("Alto: " + vx::FormatNumber(v.Pic_Origin.height(), "###0"));
  Pic_DatosBmp->refresh();
  vx::SetAccessText(*Pic_DatosBmp, "Ancho: " + vx::FormatNumber(v.Pic_Origin.width(), "###0") +
                                       ", alto: " + vx::FormatNumber(v.Pic_Origin.height(), "###0"));
}
