// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The form `AbrirFic`: the settings dialog, its panels, its snapshot and its handlers.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/PuzzGbl.h"
#include "platform/controls/Controls.h"

class Volderix;

// What the dialog can change, copied when it opens so that reject can write it back.
struct CopiaAjustes {
  std::string NombreImagen, FicheroImagen;
  Integer PiezasLado = 0, TipoPieza = 0;
  std::array<bool, 12> BotonSiempre{}, BotonDerecho{};
  Integer Sonido = 0, Cronometro = 0, Pistas = 0;
  Integer ColorFondo = 0, FactorPegado = 0, Velocidad = 0, Zoom = 0;
  bool ImagenValida = false;
};

// A percentage changed with two arrow buttons that repeat while held.
struct Contador {
  vx::PictureBox* panel = nullptr;
  vx::PictureBox* valor = nullptr;
  Integer* ajuste = nullptr;
  int minimo = 0, maximo = 100;
  bool esZoom = false;
  int arribaX = 114, arribaY = 25, abajoX = 114, abajoY = 40;
  Integer repiteArriba = 0, repiteAbajo = 0;  // true while that button is held
};

class AbrirFic : public vx::Form {
  Q_OBJECT
 public:
  explicit AbrirFic(Volderix& juego);
  ~AbrirFic() override;

  Volderix& v;

  // Image browser.
  vx::PictureBox* Pic_ImagenPuzz;
  vx::DriveList* Drive1;
  vx::DirList* Dir1;
  vx::FileList* File1;
  vx::PushButton* Bot_Portapapeles;
  vx::PictureBox* Pic_Modelo;
  vx::PictureBox* Pic_DatosBmp;
  // Options.
  vx::PictureBox* Pic_NroPiezas;
  vx::ListBox* Lis_NroPiezas;
  vx::PictureBox* Pic_TiposPuz;
  std::array<vx::PictureBox*, 6> Pic_TipPuz{};
  vx::PictureBox* Pic_Colorfon;
  std::array<vx::PictureBox*, 6> Pic_ColFon{};
  vx::PictureBox* Pic_Cronometro;
  vx::PictureBox* Pic_Sonido;
  vx::PictureBox* Pic_Pistas;
  // Spinners and the demonstration.
  vx::PictureBox* Pic_FactorPegado;
  vx::PictureBox* Pic_PorcFactorPegado;
  vx::PictureBox* Pic_Velocidad;
  vx::PictureBox* Pic_PorcVelocidad;
  vx::PictureBox* Pic_Zoom;
  vx::PictureBox* Pic_PorcZoom;
  vx::PictureBox* Pic_Prueba;
  vx::PictureBox* Pic_PruebaPeq;
  vx::PushButton* Bot_Prueba;
  // Buttons of the dialog.
  vx::PushButton* Bot_Botones;
  vx::PushButton* Bot_QueEs;
  vx::PictureBox* Pic_No;
  vx::PictureBox* Pic_Si;
  // Button placement.
  vx::PictureBox* Pic_LugarBotones;
  std::array<vx::PictureBox*, 12> Picture2{};
  std::array<vx::Label*, 12> Lab_Botones{};
  std::array<vx::PictureBox*, 12> Pic_BotLugBot{};
  std::array<vx::OptionButton*, 12> Opt_Siempre{};
  std::array<vx::OptionButton*, 12> Opt_Derecho{};
  vx::PictureBox* Pic_SalirPicBotones;

  // Hidden pictures.
  vx::Canvas Pic_OriginMem;  // the game's source picture as it was at opening
  vx::Canvas Pic_Comprobar;  // the chosen picture at its own size
  vx::Surface Pic_BmpVario;  // the strip of small images of the panels

  CopiaAjustes Copia;
  Integer Cargando = 0;       // building: the list handlers stay silent, the zoom is kept
  Integer CargandoLista = 0;  // the piece-count list is being refilled
  Long AnchoModelo = 240, AltoModelo = 180;
  std::array<std::array<std::string, 4>, 4> EtiquetaSelector{};
  Contador ContadorFactor, ContadorVelocidad, ContadorZoom;
  bool ModoQueEs = false;  // the next click shows a help topic instead of acting
  int ProfundidadAbierta = 0;
  // A picture from outside, chosen while the dialog is built (ImagenParaAbrirFic): its notices then
  // come before the dialog, as those of the first file's choice do.
  std::string ImagenPedida;  // the event dispatch's depth where the dialog was opened

  // Lifecycle.
  void Form_Load();
  void Pic_Si_MouseDown();
  void Pic_No_MouseDown();
  // The snapshot taken at opening written back into the game: what a rejected dialog leaves.
  void DevuelveCopia();
  void CompruebaPistasAbrirfic();
  void Bot_QueEs_Click();
  bool Cerrado() const { return cerrado_; }

  // Image browser.
  void Drive1_Change();
  void Dir1_Change();
  void File1_Click();
  void Bot_Portapapeles_Click();
  void CargaEnPicOrigin();
  // Lists the picture's folder and chooses the picture in it as a click would; false when the
  // browser does not list it.
  bool EligeImagen(const std::string& ruta);
  // Open with nothing over it and nothing held: a picture from outside may be chosen now.
  bool Libre() const;

  // Options.
  void ImprimeTexto3D(vx::PictureBox& objeto, int x, int y, const std::string& texto);
  void CargaLisNroPiezas();
  void Lis_NroPiezas_Click();
  void Pic_TipPuz_Click(int index);
  void Pic_ColFon_Click(int index);
  void DibujaSelector(const std::string& texto, int orden, int valor, vx::PictureBox& objeto);
  void HaPulsado(Integer& valor, int orden, vx::PictureBox& objeto);
  void Selector_MouseDown(int orden, int x, int y);

  // Spinners and the demonstration.
  void ImprimeZoom();
  void Contador_MouseDown(Contador& c, int x, int y);
  void Contador_MouseMove(Contador& c, int x, int y);
  void Contador_MouseUp(Contador& c);
  // One step of a spinner, as one round of a held arrow; false when the zoom refused it.
  bool PasoContador(Contador& c, bool arriba);
  void FinContador(const Contador& c);  // what the end of a press does: the zoom's new source picture
  void Bot_Prueba_Click();

  // Button placement.
  void Bot_Botones_Click();
  void Pic_SalirPicBotones_Click();

  // The keyboard: the stops of Tab in reading order (those of the button placement while it is
  // shown), and the keys the focused control leaves to the dialog.
  std::vector<QWidget*> ParadasTeclado();
  void Form_KeyDown(int tecla, int shift);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void CreaNavegador();
  void CreaOpciones();
  void CreaContadores();
  void CreaLugarBotones();
  void AsignaTemasAyuda();
  // What a screen reader says of the painted controls, and of the choices they show.
  void NombraControles();
  void MarcaElegidas();
  void MarcaSelector(vx::PictureBox& objeto, int valor, const std::string& etiqueta);
  void PreparaTeclado();
  void MueveEnRejilla(const std::array<vx::PictureBox*, 6>& celdas, int tecla);
  void TerminaQueEs(QWidget* sobre);
  void DibujaMarco();
  // The three parts of Form_Load.
  void GuardaCopia();
  void AbreNavegador();
  void DibujaOpciones();
  void DibujaCuadriculaPrueba();
  void ConstruyeContador(Contador& c, const std::string& titulo);
  void ImprimeValor(const Contador& c);
  void CopiaFlecha(Contador& c, bool arriba, bool pulsada);
  void MarcaEn(vx::PictureBox& panel, vx::PictureBox& elegido, vx::PictureBox*& marcado);
  void PonManitaSi(vx::Control& c, bool condicion);
  void PonManitaSi(vx::PictureBox& c, bool condicion);
  bool IntentaPrimerFichero();
  void SeleccionaFichero(int index);
  void PonEnComprobar(const vx::Surface& imagen);
  // The preview of the test picture and the shapes a W × H picture allows.
  void MuestraEleccion(int W, int H);
  // The game's source picture, piece measures and piece-count list rebuilt from the test picture.
  void UsaComprobar();
  std::string RutaEnNavegador(const std::string& nombre) const;  // the file of the listed folder
  void Cierra();
  std::string CarpetaNavegador() const;

  vx::PictureBox* marcadoTip_ = nullptr;
  vx::PictureBox* marcadoCol_ = nullptr;
  bool cerrado_ = false;
};

// The name the clipboard's picture is saved under in the working folder.
constexpr const char* kFicheroPortapapeles = "vxportap.bmp";
