// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// PulsaBoton: the eleven commands. Modes that another command would disturb end first; the
// command's button is drawn pressed while it runs; the work itself belongs to the play procedures,
// the dialogs and the help, except the hidden pieces, the tutor and the exit, done here.
#include "buttons/Comandos.h"

#include "buttons/Ayuda.h"
#include "buttons/Botones.h"
#include "buttons/Salida.h"
#include "core/Autoguardado.h"
#include "core/FamiliasPieza.h"
#include "core/FicheroIni.h"
#include "core/NumerosComando.h"
#include "core/Redondeo.h"
#include "core/Tablero.h"
#include "core/Volderix.h"
#include "dialogs/Mensajes.h"
#include "history/FormHistoric.h"
#include "history/PartidaCompletada.h"
#include "pieces/Dibujo.h"
#include "platform/controls/Controls.h"
#include "play/Arrastre.h"
#include "play/Avisos.h"
#include "play/Barajar.h"
#include "play/Colocacion.h"
#include "play/CortaPuzzle.h"
#include "play/Crono.h"
#include "play/Ordenar.h"
#include "play/Resolver.h"
#include "play/Teclado.h"
#include "settings/AbrirFic.h"
#include "support/PuzzBas.h"
#include "support/Recursos.h"

using vx::SetScreenPointer;

namespace {

void Pulsa(Volderix& v, int c, bool pulsado) {
  G.Tablero.BotonPulsado[c] = pulsado;
  DibuBot(v, c, *v.Pic_BotonSiempre[c]);
}

void Ocupado() { SetScreenPointer(vx::kPointerHourglass); }
void Libre() { SetScreenPointer(vx::kPointerDefault); }

void Ayuda(Volderix& v) {
  Pulsa(v, kComandoAyuda, true);
  ParaCrono(v);
  MuestraIndiceAyuda();
  ArrancaCrono(v);
  Pulsa(v, kComandoAyuda, false);
}

void Personalizar(Volderix& v) {
  Ocupado();
  Pulsa(v, kComandoPersonalizar, true);
  ParaCrono(v);
  MuestraAbrirFic(v);
  if (G.Tablero.RehacerPuzzle) CortaPuzzle(v);
  DibujaBotonesSiempre(v);
  ArrancaCrono(v);
  Pulsa(v, kComandoPersonalizar, false);
  Libre();
}

void Modelo(Volderix& v) {
  Ocupado();
  Pulsa(v, kComandoModelo, true);
  Espera(5);
  G.Ajustes.MostrarModelo = !G.Ajustes.MostrarModelo;
  vx::PictureBox& muestra = *v.Pic_Muestra;
  // The window lies on the work area: centred on the view as it is scrolled, both ways.
  if (G.Ajustes.MostrarModelo)
    muestra.moveTo(Redondea((G.Entorno.AnchoPantalla - muestra.width()) / 2.0) + v.BarraHor->value(),
                   v.BarraHor->top() - muestra.height() + v.BarraVer->value());
  muestra.setVisible(G.Ajustes.MostrarModelo);
  G.Tablero.BotonPulsado[kComandoModelo] = false;
  Espera(5);
  DibuBot(v, kComandoModelo, *v.Pic_BotonSiempre[kComandoModelo]);
  Libre();
}

void Baraja(Volderix& v) {
  Pulsa(v, kComandoBarajar, true);
  Ocupado();
  Barajar(v);
  ActualizaBSInfo(v);
  Libre();
  Pulsa(v, kComandoBarajar, false);
}

// Every piece away from home comes above all pieces at home, one at a time from the bottom up.
void MuestraOcultas(Volderix& v) {
  Pulsa(v, kComandoOcultas, true);
  Ocupado();
  if (HayPiezas()) {
    Integer k = G.Ajustes.NroPiezas;
    for (int vez = 0; vez < G.Ajustes.NroPiezas; ++vez) {
      // A depth that holds no piece is passed over like a piece at home.
      const DatosPieza* p = PiezaEn(k);
      if (!p || EnCasa(*p)) {
        --k;
      } else {
        PiezaPrioritaria(k);
        if (G.Ajustes.TipoPieza != kRectangulos) EnmascaraPieza(v, 1);
        MuestraPieza(v, v.Pic_Imagen, 1);
      }
      if (const DatosPieza* q = PiezaEn(1)) {
        const vx::Rect caja = CajaPieza(*q);
        v.Pic_Trabajo->canvas().bitBlt(caja.left, caja.top, caja.width(), caja.height(), v.Pic_Imagen,
                                       caja.left, caja.top);
      }
      Espera(5);
    }
  }
  Libre();
  Pulsa(v, kComandoOcultas, false);
}

void MuestraColocadas(Volderix& v) {
  Pulsa(v, kComandoColocadas, true);
  Ocupado();
  G.Tablero.MostrarColocadas = !G.Tablero.MostrarColocadas;
  MostrarPiezasBienoMal(v);
  Libre();
  Pulsa(v, kComandoColocadas, false);
}

void Ordena(Volderix& v) {
  Pulsa(v, kComandoOrdenar, !G.Tablero.BotonPulsado[kComandoOrdenar]);
  G.Tablero.ModoOrdenar = !G.Tablero.ModoOrdenar;
  if (G.Tablero.ModoOrdenar) OrdenarPiezas(v);
}

// Flashes the top piece's place and its home place four times.
void Tutor(Volderix& v) {
  Pulsa(v, kComandoTutor, true);
  Ocupado();
  if (const DatosPieza* arriba = PiezaEn(1); arriba && !EnCasa(*arriba)) {
    const DatosPieza p = *arriba;
    vx::Canvas& trabajo = v.Pic_Trabajo->canvas();
    trabajo.drawMode = vx::DrawMode::Invert;
    for (int vez = 0; vez < 8; ++vez) {
      trabajo.boxFilled(p.X, p.Y, p.X + G.Tablero.AnchoPieza, p.Y + G.Tablero.AltoPieza, vx::kBlack);
      trabajo.boxFilled(p.XOrigen, p.YOrigen, p.XOrigen + G.Tablero.AnchoPieza,
                        p.YOrigen + G.Tablero.AltoPieza, vx::kBlack);
      Espera(22);
    }
    trabajo.drawMode = vx::DrawMode::Copy;
  }
  Libre();
  Pulsa(v, kComandoTutor, false);
}

void Resuelve(Volderix& v) {
  Pulsa(v, kComandoResolver, !G.Tablero.BotonPulsado[kComandoResolver]);
  G.Tablero.ModoResolver = !G.Tablero.ModoResolver;
  if (G.Tablero.ModoResolver) ResuelvePuzzle(v);
}

void Historico(Volderix& v) {
  Pulsa(v, kComandoHistorico, true);
  Ocupado();
  ParaCrono(v);
  MuestraHistoric(v);
  ArrancaCrono(v);
  Pulsa(v, kComandoHistorico, false);
  Libre();  // the window sets it when it opens; without it the hourglass would stay
}

void Salir(Volderix& v) {
  Ocupado();
  Pulsa(v, kComandoSalir, true);
  ParaCrono(v);
  Libre();
  MuestraMensaje("SALIR DE VOLDERIX", "¿Desea abandonar el programa?", 1, 2);
  // A close request in the middle of a drag: the button came up over the question, so the piece
  // is dropped where it is before anything else, whatever the answer.
  const bool respuesta = RespuestaMensaje;
  if (G.Arrastre.Arrastrando)
    Pic_Trabajo_MouseUp(v, vx::kLeftButton, 0, G.Arrastre.RatonX, G.Arrastre.RatonY);
  if (!respuesta) {
    ArrancaCrono(v);
    Pulsa(v, kComandoSalir, false);
    return;
  }
  GrabaPartidaCompletada(true);  // a game completed while the question was asked
  GrabaFicheroIni();
  TerminaPrograma(v);
}

// A command other than its own ends the display of the placed pieces, the solver and the arrange.
void TerminaModos(Volderix& v, Integer c) {
  if (c != kComandoColocadas && G.Tablero.MostrarColocadas) {
    Ocupado();
    G.Tablero.MostrarColocadas = false;
    MostrarPiezasBienoMal(v);
    Libre();
  }
  if (c != kComandoResolver && G.Tablero.ModoResolver) {
    G.Tablero.ModoResolver = false;
    Pulsa(v, kComandoResolver, false);
  }
  if (c != kComandoOrdenar && G.Tablero.ModoOrdenar) {
    G.Tablero.ModoOrdenar = false;
    Pulsa(v, kComandoOrdenar, false);
  }
}

}  // namespace

void PulsaBoton(Volderix& v, Integer c) {
  // A command takes the work area over: a piece still in its own window comes back to the canvas,
  // and one the keys hold is dropped.
  AlcanzaPieza(v);
  TerminaTeclado(v);
  TerminaModos(v, c);

  // While the finished picture is shown whole there are no pieces to help with.
  const bool rehusado = AyudaConPiezas(c) && G.Tablero.ImagenRestaurada != 0;
  if (rehusado) return;
  switch (c) {
    case kComandoAyuda:
      Ayuda(v);
      break;
    case kComandoPersonalizar:
      Personalizar(v);
      break;
    case kComandoModelo:
      Modelo(v);
      break;
    case kComandoBarajar:
      Baraja(v);
      break;
    case kComandoOcultas:
      MuestraOcultas(v);
      break;
    case kComandoColocadas:
      MuestraColocadas(v);
      break;
    case kComandoOrdenar:
      Ordena(v);
      break;
    case kComandoTutor:
      Tutor(v);
      break;
    case kComandoResolver:
      Resuelve(v);
      break;
    case kComandoHistorico:
      Historico(v);
      break;
    case kComandoSalir:
      Salir(v);
      return;
    default:
      return;
  }
  // Help and the history change nothing the session file keeps; everything else may have.
  if (c != kComandoAyuda && c != kComandoHistorico) AnotaCambio();
}

void OyeAvisoComandos(Volderix& v, const Aviso& aviso) {
  switch (aviso.que) {
    case QueAviso::FinColocadas:
      PulsaBoton(v, kComandoColocadas);
      break;
    case QueAviso::Resuelto:
      GrabaPartidaCompletada(true);
      break;
    default:
      break;
  }
}

void ConectaBotones(Volderix& v) {
  SuscribeAvisos(OyeAvisoComandos);
  for (int c = 1; c <= kNroComandos; ++c) {
    v.Pic_BotonSiempre[c]->MouseDown = [&v, c](int, int, int, int) { Pic_BotonSiempre_MouseDown(v, c); };
    v.Pic_BotonDerecho[c]->MouseDown = [&v, c](int, int, int, int) { Pic_BotonDerecho_MouseDown(v, c); };
  }
}

void PreparaSalida(Volderix& v) {
  PreparaSalidaSegura(v, [&v] { PulsaBoton(v, kComandoSalir); });
}

bool CierraBotonesDerecho(Volderix& v) {
  if (v.Pic_BotonesDerecho->isHidden()) return false;
  v.Pic_BotonesDerecho->hide();
  Pic_Trabajo_Paint(v);  // what the bar covered comes back
  return true;
}

void Pic_BotonSiempre_MouseDown(Volderix& v, int c) {
  v.Pic_BotonesDerecho->hide();
  TocaSonido(kSonidoBoton);
  PulsaBoton(v, static_cast<Integer>(c));
}

void Pic_BotonDerecho_MouseDown(Volderix& v, int c) {
  CierraBotonesDerecho(v);
  TocaSonido(kSonidoBoton);
  PulsaBoton(v, static_cast<Integer>(c));
}
