// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window `Historic`: opening (the widened notebook), the current-puzzle page with the name box,
// the four sections with their covers and sort lists, page turns, tabs, exit and pointers.
#include "history/FormHistoric.h"

#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "core/Autoguardado.h"
#include "history/ClavesHistorico.h"
#include "history/EntradaNombre.h"
#include "history/PaginasHistorico.h"
#include "platform/media/Fonts.h"
#include "platform/media/Resources.h"
#include "support/PuzzBas.h"
#include "support/Recursos.h"

namespace {

constexpr vx::Color kGranate = 0x000080;  // RGB (128, 0, 0)
constexpr vx::Color kAzul = 0xFF0000;
constexpr int kAncho = 541, kAlto = 344;
constexpr int kAnchoDibujo = 275;
constexpr int kAyuda = 1250;

// Columns of a page's values: x of the text and the last column it may use.
constexpr int kXActual = 420, kDerechaIzquierda = 250, kDerechaDerecha = 510;

// Inclusive pixel ranges of the click areas.
struct Zona {
  int x1, y1, x2, y2;
  bool contiene(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};
constexpr Zona kSalida{4, 5, 26, 27};
constexpr Zona kAtras{30, 318, 54, 334};
constexpr Zona kAdelante{486, 318, 510, 334};
constexpr int kBandas[4][2] = {{30, 96}, {102, 168}, {174, 240}, {246, 312}};

// The section whose tab is at (x, y), in either column; 0 when there is none.
int PestanaEn(int x, int y) {
  if (!((x >= 3 && x <= 28) || (x >= 512 && x <= 537))) return 0;
  for (int s = 0; s < 4; ++s)
    if (y >= kBandas[s][0] && y <= kBandas[s][1]) return s + 1;
  return 0;
}

vx::PictureBox* NuevaCaja(QWidget* padre, const char* nombre, int ancho, int alto) {
  auto* b = new vx::PictureBox(padre);
  b->setObjectName(nombre);
  b->setBorder(vx::PictureBox::Border::None);
  b->setSize(ancho, alto);
  return b;
}

// The name as the box shows it: without the blanks that pad it to 9 characters.
std::string SinRelleno(const std::string& nombre) {
  const std::size_t fin = nombre.find_last_not_of(' ');
  return fin == std::string::npos ? std::string() : nombre.substr(0, fin + 1);
}

// Drops the last UTF-8 character.
void QuitaUltimo(std::string& t) {
  while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xC0) == 0x80) t.pop_back();
  if (!t.empty()) t.pop_back();
}

}  // namespace

Historic::Historic() : vx::Form(vx::WindowOnTop()) {
  setObjectName("Historic");
  setBackColor(kGranate);
  setSize(kAncho, kAlto);
  vx::SetHelpTopic(*this, kAyuda);

  Pic_Parche1 = NuevaCaja(this, "Pic_Parche1", 124, 298);
  Pic_Parche2 = NuevaCaja(this, "Pic_Parche2", 124, 298);
  Pic_Parche1->hide();
  Pic_Parche2->hide();

  Tex_Nombre = new vx::TextBox(this);
  Tex_Nombre->setObjectName("Tex_Nombre");
  Tex_Nombre->setSize(89, 19);
  Tex_Nombre->setFontPixels(11, true);
  Tex_Nombre->hide();
  Tex_Nombre->Change = [this] { Tex_Nombre_Change(); };

  // Above everything else, so that a covered tab receives no press.
  for (int i = 1; i <= 2; ++i) {
    Pic_Tapa[i] = NuevaCaja(this, i == 1 ? "Pic_Tapa1" : "Pic_Tapa2", 26, 1);
    Pic_Tapa[i]->canvas().backColor = kGranate;
    Pic_Tapa[i]->canvas().cls();
    Pic_Tapa[i]->MouseMove = [this](int, int, int, int) { surface().setPointer(vx::kPointerDefault); };
  }

  for (vx::ListBox** lista : {&Lis_Orden2, &Lis_Orden3, &Lis_Orden4}) {
    *lista = new vx::ListBox(this);
    (*lista)->setSorted(true);
    (*lista)->hide();
  }

  CreaZonasTeclado();
  surface().MouseDown = [this](int b, int s, int x, int y) { Form_MouseDown(b, s, x, y); };
  surface().MouseMove = [this](int b, int s, int x, int y) { Form_MouseMove(b, s, x, y); };
  Load = [this] { Form_Load(); };
}

void Historic::Form_Load() {
  centreOnScreen();
  vx::Surface dibujo;
  if (vx::LoadImageResource("Historic", dibujo)) canvas().bitBlt(0, 0, kAnchoDibujo, kAlto, dibujo, 0, 0);
  EnsanchaFondo();
  canvas().keepAsPicture();
  MuestraPuzzleActual();
  OrdenHecho = {false, false, false};

  vx::Surface rotulos;
  if (vx::LoadImageResource("HistoricParche", rotulos)) Pic_Parche1->canvas().setPicture(rotulos);
  Pic_Parche1->moveTo(291, 14);
  Pic_Parche1->setSize(124, 298);
  Pic_Parche2->canvas().setPicture(Pic_Parche1->canvas());
  Pic_Parche2->moveTo(40, 14);
  Pic_Parche2->setSize(124, 298);
  vx::SetScreenPointer(vx::kPointerDefault);

  // Once the window is on the screen: the keys go to the name box (there may be no window manager).
  QTimer::singleShot(0, this, [this] {
    if (!isVisible()) return;
    raise();
    activateWindow();
    if (Tex_Nombre->isVisible()) Tex_Nombre->edit()->setFocus();
    if (AlMostrarHistoric) AlMostrarHistoric(*this);
  });
}

// The 275-pixel drawing becomes 541 wide: every copy reads what the copies before it have left.
void Historic::EnsanchaFondo() {
  vx::Canvas& c = canvas();
  c.bitBlt(487, 0, 54, kAlto, c, 221, 0);
  for (int x = 414; x <= 486; ++x) c.bitBlt(x, 0, 1, kAlto, c, 220, 0);
  c.bitBlt(252, 0, 163, kAlto, c, 57, 0);
  for (int x = 56; x <= 251; ++x) c.bitBlt(x, 0, 1, kAlto, c, 56, 0);
}

void Historic::LimpiaValores() {
  canvas().fillBox(160, 16, 250, 310, vx::kWhite);
  canvas().fillBox(415, 16, 510, 310, vx::kWhite);
}

// Prints a value from (x, y) up to column `derecha`: in the window's font, or a pixel or two smaller
// when a long name would not fit; one that still runs past the column is cut and ends in an
// ellipsis, so that the page shows it goes on.
void Historic::Imprime(int x, int y, int derecha, const std::string& texto) {
  const int ancho = derecha + 1 - x;
  const vx::Font* fuente = &vx::EmbeddedFont(11, true);
  for (int pixeles = 10; pixeles >= 9 && fuente->textWidth(texto) > ancho; --pixeles)
    fuente = &vx::EmbeddedFont(pixeles, true);
  std::string t = texto;
  if (fuente->textWidth(t) > ancho) {
    const std::string puntos = "\u2026";
    while (!t.empty() && (t.back() == ' ' || fuente->textWidth(t + puntos) > ancho)) QuitaUltimo(t);
    t += puntos;
  }
  canvas().drawText(x, y, t, *fuente, vx::kBlack);
}

void Historic::MuestraPuzzleActual() {
  ModoHistorico = 0;
  Pic_Tapa[1]->moveTo(3, 28);
  Pic_Tapa[1]->setSize(26, 287);
  Pic_Tapa[2]->moveTo(512, 27);
  Pic_Tapa[2]->setSize(26, 1);
  LimpiaValores();
  Pic_Parche1->hide();
  Pic_Parche2->hide();
  const std::vector<FilaPagina> filas = FilasPuzzleActual();
  for (const FilaPagina& f : filas) Imprime(kXActual, f.y, kDerechaDerecha, f.texto);
  LeePagina("Puzzle Actual", LecturaPuzzleActual(filas));
  Tex_Nombre->moveTo(419, 293);
  Tex_Nombre->show();
  Tex_Nombre->setText(SinRelleno(G.Ajustes.NombreJugador));
  ColocaPestanas();
  // The keys go to the name, unless the player is going through the notebook with them.
  if (isVisible() && !qobject_cast<vx::HotSpot*>(focusWidget())) Tex_Nombre->edit()->setFocus();
}

void Historic::Tex_Nombre_Change() {
  const std::string texto = Tex_Nombre->text();
  GuardaNombreJugador(texto);
  // A pasted line break or control character leaves the box as well; this runs once more, clean.
  const std::string limpio = LimpiaNombre(texto);
  if (limpio != texto) Tex_Nombre->setText(limpio);
}

void Historic::EntraEnSeccion(Integer seccion) {
  static constexpr int kTapaIzquierda[4][2] = {{100, 215}, {172, 143}, {244, 71}, {315, 1}};
  static constexpr int kTapaDerecha[4] = {72, 144, 216, 288};
  Pic_Tapa[1]->moveTo(3, kTapaIzquierda[seccion - 1][0]);
  Pic_Tapa[1]->setSize(26, kTapaIzquierda[seccion - 1][1]);
  Pic_Tapa[2]->moveTo(512, 28);
  Pic_Tapa[2]->setSize(26, kTapaDerecha[seccion - 1]);
  Tex_Nombre->hide();
  ModoHistorico = seccion;
  ColocaPestanas();
}

void Historic::LlenaOrden(Integer seccion) {
  vx::ListBox* lista = seccion == 2 ? Lis_Orden2 : seccion == 3 ? Lis_Orden3 : Lis_Orden4;
  const int cuenta =
      std::min<int>(G.Historia.NroHistoricos, static_cast<int>(G.Historia.Historico.size()) - 1);
  std::vector<std::string> claves;
  claves.reserve(std::max(cuenta, 0));
  for (int i = 1; i <= cuenta; ++i) claves.push_back(ClaveOrden(seccion, G.Historia.Historico[i], i));
  lista->addItems(claves);
  OrdenHecho[seccion - 2] = true;
}

Integer Historic::FichaEnPosicion(Integer seccion, Long n) {
  if (seccion == 1) return static_cast<Integer>(G.Historia.NroHistoricos - n + 1);
  const vx::ListBox* lista = seccion == 2 ? Lis_Orden2 : seccion == 3 ? Lis_Orden3 : Lis_Orden4;
  return static_cast<Integer>(IndiceDeClave(lista->list(static_cast<int>(n - 1))));
}

// The next double page of a section (its first one when ContadorHistorico is 0).
void Historic::MuestraDoblePagina(Integer seccion) {
  if (ContadorHistorico == 0) EntraEnSeccion(seccion);
  if (seccion >= 2 && !OrdenHecho[seccion - 2]) LlenaOrden(seccion);
  LimpiaValores();
  if (seccion == 1) canvas().fillBox(100, 20, 160, 320, vx::kWhite);
  Pic_Parche1->show();
  Pic_Parche2->show();
  LecturaFichas.clear();
  for (Integer columna : {Integer{0}, Integer{251}}) {
    ++ContadorHistorico;
    if (ContadorHistorico > G.Historia.NroHistoricos) continue;
    ColumnaPagina = columna;
    FichaActual = FichaEnPosicion(seccion, ContadorHistorico);
    MuestraFicha();
  }
  LeePagina(NombreSeccion(seccion), LecturaFichas);
}

void Historic::MuestraPorFecha() { MuestraDoblePagina(1); }
void Historic::MuestraPorNombre() { MuestraDoblePagina(2); }
void Historic::MuestraPorImagen() { MuestraDoblePagina(3); }
void Historic::MuestraPorDificultad() { MuestraDoblePagina(4); }

void Historic::MuestraSeccion(Integer seccion) {
  switch (seccion) {
    case 1:
      MuestraPorFecha();
      break;
    case 2:
      MuestraPorNombre();
      break;
    case 3:
      MuestraPorImagen();
      break;
    case 4:
      MuestraPorDificultad();
      break;
  }
}

void Historic::MuestraFicha() {
  // A list that does not name a record of the history prints nothing.
  if (FichaActual < 1 || FichaActual > G.Historia.NroHistoricos ||
      FichaActual >= static_cast<int>(G.Historia.Historico.size()))
    return;
  const int x = ColumnaPagina + 170;
  const int derecha = ColumnaPagina == 0 ? kDerechaIzquierda : kDerechaDerecha;
  const std::vector<FilaPagina> filas =
      FilasFicha(G.Historia.Historico[FichaActual], static_cast<Integer>(ContadorHistorico));
  for (const FilaPagina& f : filas) Imprime(x, f.y, derecha, f.texto);
  LecturaFichas += LecturaFicha(filas);
}

void Historic::PaginaSiguiente() {
  switch (ModoHistorico) {
    case 0:
      ContadorHistorico = 0;
      MuestraPorFecha();
      break;
    case 1:
    case 2:
    case 3:
      if (ContadorHistorico < G.Historia.NroHistoricos) {
        MuestraSeccion(ModoHistorico);
      } else {
        ContadorHistorico = 0;
        MuestraSeccion(static_cast<Integer>(ModoHistorico + 1));
      }
      break;
    case 4:
      if (ContadorHistorico < G.Historia.NroHistoricos) MuestraPorDificultad();
      break;
  }
}

void Historic::PaginaAnterior() {
  if (ModoHistorico == 0) return;
  if (ContadorHistorico <= 2) {
    if (ModoHistorico == 1) {
      MuestraPuzzleActual();
      return;
    }
    ContadorHistorico = 0;
    MuestraSeccion(static_cast<Integer>(ModoHistorico - 1));
    return;
  }
  ContadorHistorico -= 4;
  MuestraSeccion(ModoHistorico);
}

void Historic::Pasa(const std::function<void()>& paso) {
  vx::SetScreenPointer(vx::kPointerHourglass);
  TocaSonido(kSonidoPagina);
  paso();
  vx::SetScreenPointer(vx::kPointerDefault);
}

void Historic::Sale() {
  closeForm();
  TocaSonido(kSonidoSalida);
}

void Historic::Form_MouseDown(int, int, int x, int y) {
  if (kSalida.contiene(x, y)) {
    Sale();
  } else if (kAtras.contiene(x, y)) {
    Pasa([this] { PaginaAnterior(); });
  } else if (kAdelante.contiene(x, y)) {
    Pasa([this] { PaginaSiguiente(); });
  } else if (const int seccion = PestanaEn(x, y)) {
    Pasa([this, seccion] {
      ContadorHistorico = 0;
      MuestraSeccion(static_cast<Integer>(seccion));
    });
  }
}

void Historic::Form_MouseMove(int, int, int x, int y) {
  vx::PictureBox& fondo = surface();
  const bool activa =
      kSalida.contiene(x, y) || kAtras.contiene(x, y) || kAdelante.contiene(x, y) || PestanaEn(x, y);
  if (!activa) {
    if (fondo.pointer() != vx::kPointerDefault) fondo.setPointer(vx::kPointerDefault);
  } else if (fondo.pointer() == vx::kPointerDefault) {
    PonCursor(fondo, kManoIndice);
  }
}

// The keyboard's stops lie over the mouse's places, and Space presses the mouse there.
void Historic::CreaZonasTeclado() {
  auto zona = [this](const char* nombre, const Zona& z) {
    auto* h = new vx::HotSpot(this);
    h->setObjectName(nombre);
    h->moveTo(z.x1, z.y1);
    h->setSize(z.x2 - z.x1 + 1, z.y2 - z.y1 + 1);
    h->Activate = [this, h] {
      const QPoint centro = h->geometry().center();
      Form_MouseDown(vx::kLeftButton, 0, centro.x(), centro.y());
    };
    return h;
  };
  Zona_Salida = zona("Zona_Salida", kSalida);
  for (int s = 1; s <= 4; ++s)
    Zona_Pestana[s] =
        zona(("Zona_Pestana" + std::to_string(s)).c_str(), {3, kBandas[s - 1][0], 28, kBandas[s - 1][1]});
  Zona_Atras = zona("Zona_Atras", kAtras);
  Zona_Adelante = zona("Zona_Adelante", kAdelante);
  // The exit and the tabs lie on the maroon, the corners and the name on the white page.
  vx::SetFocusColour(*Zona_Salida, vx::kWhite);
  for (int s = 1; s <= 4; ++s) vx::SetFocusColour(*Zona_Pestana[s], vx::kWhite);
  setTabStops(
      [this]() -> std::vector<QWidget*> {
        return {Zona_Salida,     Zona_Pestana[1], Zona_Pestana[2], Zona_Pestana[3],
                Zona_Pestana[4], Tex_Nombre,      Zona_Atras,      Zona_Adelante};
      },
      kAzul, 1);
  KeyDown = [this](int tecla, int shift) { Form_KeyDown(tecla, shift); };
  NombraZonas();
}

// The tabs of the sections reached stand in the left column, the others in the right one.
void Historic::ColocaPestanas() {
  for (int s = 1; s <= 4; ++s) {
    Zona_Pestana[s]->moveTo(s <= ModoHistorico ? 3 : 512, kBandas[s - 1][0]);
    vx::SetAccessChecked(*Zona_Pestana[s], s == ModoHistorico);
  }
}

void Historic::Form_KeyDown(int tecla, int shift) {
  const bool altF4 = tecla == vx::kKeyF4 && shift == vx::kAlt;
  if (tecla == vx::kKeyReturn || tecla == vx::kKeyEscape || altF4) Sale();
}

void MuestraHistoric(Volderix&) {
  const std::string antes = G.Ajustes.NombreJugador;
  {
    Historic ventana;
    ventana.showModal();
  }
  // A new name is worth keeping even if the game never reaches its exit.
  if (G.Ajustes.NombreJugador != antes) AnotaCambio();
}
