// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The form `AbrirFic`: its frame, its controls in place, opening, accept, reject and what's-this help.
#include "settings/FormAbrirFic.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <filesystem>

#include "core/Autoguardado.h"
#include "core/DirTrabajo.h"
#include "core/FamiliasPieza.h"
#include "core/Volderix.h"
#include "dialogs/Mensajes.h"
#include "pieces/Cortado.h"
#include "pieces/Medidas.h"
#include "platform/media/Clipboard.h"
#include "platform/media/Picture.h"
#include "platform/media/Resources.h"
#include "platform/services/ErrorCodes.h"
#include "platform/services/Files.h"
#include "play/Avisos.h"
#include "settings/AbrirFic.h"
#include "settings/Aspecto.h"
#include "settings/ReglasAjustes.h"
#include "support/PuzzBas.h"
#include "support/Recursos.h"

namespace {

constexpr int kAncho = 640, kAlto = 480;

bool MismoFichero(const std::string& a, const std::string& b) {
  std::error_code e;
  return !b.empty() && std::filesystem::equivalent(a, b, e);
}

// The reject and accept icons of the game window's button strip.
constexpr int kIconoNo = 540, kIconoSi = 589;
constexpr char kTemaQueEs[] = "vxQueEs";

void TemaQueEs(QWidget& w, int tema) { w.setProperty(kTemaQueEs, tema); }

}  // namespace

AbrirFic::AbrirFic(Volderix& juego) : vx::Form(vx::WindowOnTop()), v(juego) {
  setObjectName("AbrirFic");
  setBackColor(vx::kFaceGrey);
  setSize(kAncho, kAlto);
  canvas().font = &FuenteDialogo();
  vx::LoadImageResource("BmpVario", Pic_BmpVario);

  CreaNavegador();
  CreaOpciones();
  CreaContadores();

  Bot_Botones = new vx::PushButton(this);
  Bot_Botones->setObjectName("Bot_Botones");
  Bot_Botones->moveTo(449, 7);
  Bot_Botones->setSize(148, 23);
  Bot_Botones->setCaption("Personalizar botones >>");
  Bot_Botones->setFontPixels(11);
  Bot_Botones->Click = [this] { Bot_Botones_Click(); };
  Bot_Botones->MouseMove = [this](int, int, int, int) { PonManitaSi(*Bot_Botones, true); };

  Bot_QueEs = new vx::PushButton(this);
  Bot_QueEs->setObjectName("Bot_QueEs");
  Bot_QueEs->moveTo(603, 7);
  Bot_QueEs->setSize(23, 23);
  Bot_QueEs->setCaption("?");
  Bot_QueEs->setFontPixels(11, true);
  Bot_QueEs->Click = [this] { Bot_QueEs_Click(); };

  Pic_No = NuevoPanel(this, "Pic_No", 462, 414, 56, 56);
  Pic_Si = NuevoPanel(this, "Pic_Si", 558, 414, 56, 56);
  Pic_No->MouseDown = [this](int, int, int, int) { Pic_No_MouseDown(); };
  Pic_Si->MouseDown = [this](int, int, int, int) { Pic_Si_MouseDown(); };
  Pic_No->MouseMove = [this](int, int, int, int) { PonManitaSi(*Pic_No, true); };
  Pic_Si->MouseMove = [this](int, int, int, int) { PonManitaSi(*Pic_Si, true); };

  CreaLugarBotones();
  NombraControles();
  AsignaTemasAyuda();
  PreparaTeclado();

  // The clipboard button follows what the clipboard holds while the dialog is open.
  if (QClipboard* portapapeles = QGuiApplication::clipboard())
    connect(portapapeles, &QClipboard::dataChanged, this,
            [this] { Bot_Portapapeles->setEnabled(vx::ClipboardHasBitmap()); });

  Load = [this] { Form_Load(); };
}

AbrirFic::~AbrirFic() {
  if (ModoQueEs) {
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
  }
}

void AbrirFic::DibujaMarco() {
  vx::Canvas& c = canvas();
  c.box(0, 0, kAncho - 1, kAlto - 1, kGris);
  c.line(0, 0, kAncho - 1, 0, vx::kWhite);
  c.line(0, 0, 0, kAlto - 1, vx::kWhite);
  surface().refresh();
}

std::string AbrirFic::CarpetaNavegador() const { return Dir1->path(); }

void AbrirFic::Form_Load() {
  vx::SetScreenPointer(vx::kPointerHourglass);
  moveTo((G.Entorno.AnchoPantalla - kAncho) / 2, (G.Entorno.AltoPantalla - kAlto) / 2);
  if (G.Entorno.AnchoPantalla <= 0 || G.Entorno.AltoPantalla <= 0) centreOnScreen();
  DibujaMarco();
  Cargando = kTrue;
  GuardaCopia();
  AbreNavegador();
  if (!ImagenPedida.empty() && ImagenUtilizable(ImagenPedida)) EligeImagen(ImagenPedida);
  DibujaOpciones();
  CompruebaPistasAbrirfic();
  Cargando = kFalse;
  vx::SetScreenPointer(vx::kPointerDefault);
}

// What the cancel button puts back.
void AbrirFic::GuardaCopia() {
  Pic_OriginMem = v.Pic_Origin;
  Copia.NombreImagen = G.Ajustes.NombreImagen;
  Copia.FicheroImagen = G.Ajustes.FicheroImagen;
  Copia.PiezasLado = G.Ajustes.PiezasLado;
  Copia.TipoPieza = G.Ajustes.TipoPieza;
  Copia.BotonSiempre = G.Ajustes.BotonSiempre;
  Copia.BotonDerecho = G.Ajustes.BotonDerecho;
  Copia.Sonido = G.Ajustes.Sonido;
  Copia.Cronometro = G.Ajustes.Cronometro;
  Copia.Pistas = G.Ajustes.Pistas;
  Copia.ColorFondo = G.Ajustes.ColorFondo;
  Copia.FactorPegado = G.Ajustes.FactorPegado;
  Copia.Velocidad = G.Ajustes.Velocidad;
  Copia.Zoom = G.Ajustes.Zoom;
  Copia.ImagenValida = G.Tablero.ImagenValida;
}

// The browser and the picture in use, chosen in it where it is listed.
void AbrirFic::AbreNavegador() {
  // The browser opens where it was left; a folder that has gone opens the working folder instead.
  Drive1->setDrive(G.Ajustes.UnidadImagen.empty() ? G.Entorno.DirTrabajo : G.Ajustes.UnidadImagen);
  if (Dir1->setPath(G.Ajustes.DirectorioImagen) == vx::kErrPathNotFound) {
    Drive1->setDrive(G.Entorno.DirTrabajo);
    Dir1->setPath(G.Entorno.DirTrabajo);
  }
  if (File1->path() != Dir1->path()) Dir1_Change();

  // The picture in use, for the zoom spinner also when the browser does not list it.
  std::string enUso;
  if (G.Tablero.ImagenValida) {
    vx::Surface imagen;
    // A name without a folder (the shipped session's) is a picture of the working folder.
    const std::string ruta = G.Ajustes.FicheroImagen.rfind('/', 0) == 0
                                 ? G.Ajustes.FicheroImagen
                                 : EnDirTrabajo(G.Ajustes.FicheroImagen);
    if (vx::LoadPicture(ruta, imagen) == 0) {
      PonEnComprobar(imagen);
      enUso = ruta;
    }
  }
  // A game in progress is listed only as its own file: one of the same name in the folder the
  // browser has gone to since is another picture.
  int encontrado = -1;
  for (int i = 0; i < File1->listCount() && encontrado < 0; ++i)
    if (File1->fileNameAt(i) == G.Ajustes.NombreImagen &&
        (!G.Tablero.ImagenValida || MismoFichero(RutaEnNavegador(G.Ajustes.NombreImagen), enUso)))
      encontrado = i;
  if (encontrado >= 0) {
    SeleccionaFichero(encontrado);
  } else if (G.Tablero.ImagenValida) {
    // The picture in use stays, shown with no entry chosen: only a choice of the player changes it.
    if (!enUso.empty()) {
      MuestraEleccion(Pic_Comprobar.width(), Pic_Comprobar.height());
      UsaComprobar();
    }
  } else if (File1->listCount() > 0) {
    Cargando = kFalse;
    SeleccionaFichero(0);
    Cargando = kTrue;
  }
}

// The captions, the options with the settings as they stand, and the two answer buttons.
void AbrirFic::DibujaOpciones() {
  ImprimeTexto3D(*Pic_ImagenPuzz, 83, 6, "Imagen del puzzle");
  Bot_Portapapeles->setEnabled(vx::ClipboardHasBitmap());

  ImprimeTexto3D(*Pic_NroPiezas, 43, 5, "Número de piezas");
  CargaLisNroPiezas();
  ImprimeTexto3D(*Pic_TiposPuz, 28, 7, "Forma de las piezas");
  for (int i = 0; i < 6; ++i) DibujaForma(*Pic_TipPuz[i], Pic_BmpVario, i);
  Pic_TipPuz_Click(EsFamilia(G.Ajustes.TipoPieza) ? G.Ajustes.TipoPieza : kRectangulos);
  ImprimeTexto3D(*Pic_Colorfon, 38, 7, "Color del fondo");
  Pic_ColFon_Click(G.Ajustes.ColorFondo >= 0 && G.Ajustes.ColorFondo <= 5 ? G.Ajustes.ColorFondo : 0);

  ConstruyeContador(ContadorFactor, "Factor de atracción");
  DibujaCuadriculaPrueba();
  ConstruyeContador(ContadorVelocidad, "Velocidad de juego");
  ConstruyeContador(ContadorZoom, "Zoom de la imagen");

  for (auto& fila : EtiquetaSelector) fila.fill(std::string(12, ' '));
  EtiquetaSelector[1][1] = "Visible";
  EtiquetaSelector[1][2] = "Oculto";
  EtiquetaSelector[2][1] = "Activado";
  EtiquetaSelector[2][2] = "Desactivado";
  EtiquetaSelector[3][1] = "Activada";
  EtiquetaSelector[3][2] = "Desactivada";
  DibujaSelector("Cronómetro", 1, G.Ajustes.Cronometro, *Pic_Cronometro);
  DibujaSelector("Sonido", 2, G.Ajustes.Sonido, *Pic_Sonido);
  DibujaSelector("Información Botones", 3, G.Ajustes.Pistas, *Pic_Pistas);

  for (auto [boton, x] : {std::pair{Pic_No, kIconoNo}, std::pair{Pic_Si, kIconoSi}}) {
    boton->canvas().cls();
    boton->canvas().bitBlt(3, 3, 48, 48, v.Pic_BmpBoton, x, 1);
    boton->refresh();
  }
}

void AbrirFic::SeleccionaFichero(int index) {
  // Choosing the entry already chosen is no change of the list, but the choice runs all the same.
  if (File1->listIndex() == index)
    File1_Click();
  else
    File1->setListIndex(index);
}

bool AbrirFic::IntentaPrimerFichero() {
  if (G.Tablero.ImagenValida) return false;
  if (File1->listCount() > 0 && File1->listIndex() < 0) {
    File1->setListIndex(0);  // runs the file choice
    return true;
  }
  if (File1->listIndex() >= 0) File1_Click();
  return true;
}

void AbrirFic::Pic_Si_MouseDown() {
  if (cerrado_ || IntentaPrimerFichero()) return;
  vx::SetScreenPointer(vx::kPointerHourglass);
  TocaSonido(kSonidoSalida);

  const bool nuevoPuzzle = G.Ajustes.FicheroImagen != Copia.FicheroImagen ||
                           G.Ajustes.PiezasLado != Copia.PiezasLado ||
                           G.Ajustes.TipoPieza != Copia.TipoPieza || G.Ajustes.Zoom != Copia.Zoom;
  // The clipboard's picture becomes a file of the working folder; a puzzle is never begun from a
  // file that could not be written.
  if (nuevoPuzzle && G.Ajustes.NombreImagen == kFicheroPortapapeles) {
    if (vx::SavePicture(Pic_Comprobar, G.Ajustes.FicheroImagen) != 0) {
      vx::SetScreenPointer(vx::kPointerDefault);
      TocaSonido(kSonidoAviso);
      MuestraMensaje("Imagen del Portapapeles", TextoPortapapelesNoGuardado(CarpetaNavegador()), 8, 1);
      return;
    }
  }

  G.Tablero.RehacerPuzzle = G.Ajustes.ColorFondo != Copia.ColorFondo;
  if (nuevoPuzzle) {
    G.Tablero.RehacerPuzzle = true;
    v.BarraHor->setValue(0);
    v.BarraVer->setValue(0);
    G.Tablero.PartidaValida = kTrue;
    G.Crono.TiempoJuego = 0;
    v.Pic_Cronome->canvas().cls();
    v.Pic_Cronome->refresh();
    vx::SetAccessText(*v.Pic_Cronome, "");
  }
  if (G.Ajustes.FactorPegado != Copia.FactorPegado) {
    CalculaDificultad();
    G.Tablero.PartidaValida = kFalse;
  }
  v.Pic_Cronome->setVisible(G.Ajustes.Cronometro != 2);
  AnotaCambio();  // the settings now differ from the session file
  Cierra();
}

void AbrirFic::Pic_No_MouseDown() {
  if (cerrado_ || IntentaPrimerFichero()) return;
  if (!Copia.ImagenValida) return;  // opened on a refused picture: only accept leaves it
  vx::SetScreenPointer(vx::kPointerHourglass);
  TocaSonido(kSonidoSalida);
  DevuelveCopia();
  Cierra();
  vx::SetScreenPointer(vx::kPointerDefault);
}

void AbrirFic::DevuelveCopia() {
  v.Pic_Origin = Pic_OriginMem;
  G.Ajustes.FicheroImagen = Copia.FicheroImagen;
  G.Ajustes.NombreImagen = Copia.NombreImagen;
  G.Ajustes.PiezasLado = Copia.PiezasLado;
  G.Ajustes.TipoPieza = Copia.TipoPieza;
  G.Tablero.Dobles = DoblesDe(G.Ajustes.TipoPieza);
  CalculaMedidasPiezas(v.Pic_Origin);
  G.Ajustes.BotonSiempre = Copia.BotonSiempre;
  G.Ajustes.BotonDerecho = Copia.BotonDerecho;
  G.Ajustes.Sonido = Copia.Sonido;
  G.Ajustes.Cronometro = Copia.Cronometro;
  G.Ajustes.Pistas = Copia.Pistas;
  DaAviso(v, {QueAviso::Pistas});
  G.Ajustes.ColorFondo = Copia.ColorFondo;
  G.Ajustes.FactorPegado = Copia.FactorPegado;
  G.Ajustes.Velocidad = Copia.Velocidad;
  G.Ajustes.Zoom = Copia.Zoom;
  G.Tablero.RehacerPuzzle = false;
}

// Closed by the window system: a reject where reject may close it, otherwise the dialog stays, so
// that the game never goes on with half-applied settings.
void AbrirFic::closeEvent(QCloseEvent* e) {
  if (cerrado_) {
    vx::Form::closeEvent(e);
    return;
  }
  e->ignore();
  Pic_No_MouseDown();
}

void AbrirFic::Cierra() {
  cerrado_ = true;
  closeForm();
}

void AbrirFic::CompruebaPistasAbrirfic() {
  const bool pistas = G.Ajustes.Pistas == 1;
  Pic_Si->setToolTipText(pistas ? "Aceptar los cambios y salir de Personalizar" : "");
  Pic_No->setToolTipText(pistas ? "Rechazar los cambios y salir de Personalizar" : "");
  Pic_SalirPicBotones->setToolTipText(pistas ? "Salir de Personalizar Botones" : "");
}

void AbrirFic::AsignaTemasAyuda() {
  vx::SetHelpTopic(*this, 1230);
  vx::SetHelpTopic(*Pic_ImagenPuzz, 1231);
  for (QWidget* w : std::initializer_list<QWidget*>{Drive1, Dir1, File1, Pic_Modelo}) TemaQueEs(*w, 1231);
  TemaQueEs(*Bot_Portapapeles, 1232);
  for (QWidget* w : std::initializer_list<QWidget*>{Pic_Zoom, Pic_PorcZoom, Pic_DatosBmp}) {
    TemaQueEs(*w, 1233);
    vx::SetHelpTopic(*w, 1602);
  }
  TemaQueEs(*Pic_NroPiezas, 1234);
  vx::SetHelpTopic(*Pic_NroPiezas, 1602);
  TemaQueEs(*Lis_NroPiezas, 1234);
  TemaQueEs(*Pic_TiposPuz, 1235);
  vx::SetHelpTopic(*Pic_TiposPuz, 1602);
  for (auto* b : Pic_TipPuz) {
    TemaQueEs(*b, 1235);
    vx::SetHelpTopic(*b, 1602);
  }
  TemaQueEs(*Pic_Colorfon, 1236);
  vx::SetHelpTopic(*Pic_Colorfon, 1236);
  for (auto* b : Pic_ColFon) {
    TemaQueEs(*b, 1236);
    vx::SetHelpTopic(*b, 1602);
  }
  TemaQueEs(*Pic_FactorPegado, 1237);
  vx::SetHelpTopic(*Pic_FactorPegado, 1237);
  for (QWidget* w : std::initializer_list<QWidget*>{Pic_PorcFactorPegado, Pic_PruebaPeq}) {
    TemaQueEs(*w, 1237);
    vx::SetHelpTopic(*w, 1602);
  }
  TemaQueEs(*Pic_Prueba, 1237);
  vx::SetHelpTopic(*Pic_Prueba, 1603);
  TemaQueEs(*Bot_Prueba, 1237);
  for (QWidget* w : std::initializer_list<QWidget*>{Pic_Velocidad, Pic_PorcVelocidad}) {
    TemaQueEs(*w, 1238);
    vx::SetHelpTopic(*w, 1602);
  }
  int tema = 1239;
  for (QWidget* w : std::initializer_list<QWidget*>{Pic_Cronometro, Pic_Sonido, Pic_Pistas}) {
    TemaQueEs(*w, tema++);
    vx::SetHelpTopic(*w, 1602);
  }
  TemaQueEs(*Bot_Botones, 1242);
  vx::SetHelpTopic(*Pic_LugarBotones, 1242);
  // Picture boxes take the focus when clicked, so that F1 asks for the topic of the one in use.
  for (QObject* o : findChildren<vx::PictureBox*>())
    if (auto* p = static_cast<vx::PictureBox*>(o); p != &surface()) p->setFocusPolicy(Qt::ClickFocus);
}

void AbrirFic::Bot_QueEs_Click() {
  if (ModoQueEs) return;
  ModoQueEs = true;
  QApplication::setOverrideCursor(QCursor(Qt::WhatsThisCursor));
  qApp->installEventFilter(this);
}

bool AbrirFic::eventFilter(QObject* watched, QEvent* e) {
  if (!ModoQueEs || !watched->isWidgetType()) return false;
  auto* w = static_cast<QWidget*>(watched);
  if (w->window() != this) return false;
  if (e->type() == QEvent::MouseButtonPress) {
    TerminaQueEs(w);
    return true;
  }
  // From the keyboard: Space or Return asks for the focused control's topic, Escape asks for none.
  if (e->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(e)->key();
    if (tecla == Qt::Key_Escape) {
      TerminaQueEs(nullptr);
      return true;
    }
    if (tecla == Qt::Key_Space || tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      TerminaQueEs(focusWidget());
      return true;
    }
  }
  return false;
}

void AbrirFic::TerminaQueEs(QWidget* sobre) {
  // The control's own topic, else its panel's, else the F1 topic of the place clicked.
  int tema = 0;
  for (const QWidget* p = sobre; p && !tema; p = p->parentWidget()) tema = p->property(kTemaQueEs).toInt();
  if (sobre && !tema) tema = vx::HelpTopicFor(sobre);
  ModoQueEs = false;
  qApp->removeEventFilter(this);
  QApplication::restoreOverrideCursor();
  if (sobre) vx::RequestHelpTopic(tema);
}
