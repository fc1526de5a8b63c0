// The session file VOLDRIX.INI: settings, button placement, the game in progress, every piece.
#include "core/FicheroIni.h"

#include <cstdint>
#include <vector>

#include "core/AdmisionImagen.h"
#include "core/Constantes.h"
#include "core/DirTrabajo.h"
#include "core/PuzzGbl.h"
#include "core/TextosError.h"
#include "core/Volderix.h"
#include "dialogs/Mensajes.h"
#include "pieces/Cortado.h"
#include "platform/controls/Controls.h"
#include "platform/services/ErrorCodes.h"
#include "platform/services/Files.h"
#include "platform/services/Format.h"
#include "platform/services/RecordFile.h"
#include "settings/AbrirFic.h"
#include "play/Barajar.h"

namespace {

constexpr const char* kFichero = "VOLDRIX.INI";

void MuestraErrorIni(int error) {
  if (error == vx::kErrOverflow) return;
  MuestraMensaje("Error leyendo fichero de datos iniciales", TextoErrorIni(error), 3, 1);
}

void EscribeFichero(vx::RecordWriter& w) {
  w.writeString(G.FicheroImagen);
  w.writeInt(G.FactorPegado);
  w.writeInt(G.ColorFondo);
  w.writeInt(G.Cronometro);
  w.writeBool(G.MostrarModelo);
  w.writeString(vx::FixedText(G.NombreJugador, 9));
  w.writeInt(G.Velocidad);
  w.writeInt(G.Sonido);
  w.writeInt(G.Pistas);
  w.endLine();
  for (int i = 1; i <= 11; ++i) {
    w.writeBool(G.BotonSiempre[i]);
    w.writeBool(G.BotonDerecho[i]);
    w.endLine();
  }
  w.writeString(G.NombreImagen);
  w.writeInt(G.NroPiezas);
  w.writeInt(G.PiezasLado);
  w.writeInt(G.ImagenRestaurada);
  w.writeInt(G.TipoPieza);
  w.writeInt(G.PartidaValida);
  w.writeInt(G.TiempoJuego);
  w.writeInt(G.Zoom);
  w.writeString(G.UnidadImagen);
  w.writeString(G.DirectorioImagen);
  w.endLine();
  for (int i = 1; i <= G.NroPiezas; ++i) {
    const bool hay = i < static_cast<int>(G.Pieza.size()) && i < static_cast<int>(G.Orden.size());
    const DatosPieza p = hay ? G.Pieza[i] : DatosPieza{};
    w.writeInt(p.X);
    w.writeInt(p.Y);
    w.writeInt(p.XOrigen);
    w.writeInt(p.YOrigen);
    w.writeInt(hay ? G.Orden[i] : 0);
    w.endLine();
  }
}

// Every item that cannot be read is skipped. The defaults are set first, so that a damaged file
// leaves a playable game (every button in a bar) rather than zero values.
void LeeAjustes(vx::RecordReader& r) {
  AplicaValoresDefecto();
  std::string nombre;
  r.readString(G.FicheroImagen);
  r.readInt16(G.FactorPegado);
  r.readInt16(G.ColorFondo);
  r.readInt16(G.Cronometro);
  r.readBool(G.MostrarModelo);
  if (r.readString(nombre) == 0) G.NombreJugador = vx::FixedText(nombre, 9);
  r.readInt16(G.Velocidad);
  r.readInt16(G.Sonido);
  r.readInt16(G.Pistas);
  for (int i = 1; i <= 11; ++i) {
    r.readBool(G.BotonSiempre[i]);
    r.readBool(G.BotonDerecho[i]);
  }
  r.readString(G.NombreImagen);
  r.readInt16(G.NroPiezas);
  r.readInt16(G.PiezasLado);
  r.readInt16(G.ImagenRestaurada);
  r.readInt16(G.TipoPieza);
  r.readInt16(G.PartidaValida);
  r.readInt32(G.TiempoJuego);
  r.readInt16(G.Zoom);
  r.readString(G.UnidadImagen);
  r.readString(G.DirectorioImagen);
}

// Reads the piece lines. False when one is missing or unreadable, when a piece has not the home of
// its cell or lies wholly off the work area, or when the stacking order is not a permutation.
bool LeePiezas(vx::RecordReader& r, const Volderix& v) {
  const int n = G.NroPiezas;
  if (static_cast<int>(G.Pieza.size()) <= n || static_cast<int>(G.Orden.size()) <= n) return false;
  ColocaPiezasEnCasa();  // the homes that the pieces read must have
  const int ancho = v.Pic_Imagen.width(), alto = v.Pic_Imagen.height();
  std::vector<bool> usado(n + 1, false);
  bool valido = true;
  for (int i = 1; i <= n; ++i) {
    DatosPieza p;
    Integer orden = 0;
    int e = r.readInt32(p.X);
    if (e == 0) e = r.readInt32(p.Y);
    if (e == 0) e = r.readInt32(p.XOrigen);
    if (e == 0) e = r.readInt32(p.YOrigen);
    if (e == 0) e = r.readInt16(orden);
    if (e != 0) return false;
    const DatosPieza& casa = G.Pieza[i];
    const std::int64_t x = p.X, y = p.Y;
    const bool alcanzable = x + G.AnchoPieza > 0 && x < ancho && y + G.AltoPieza > 0 && y < alto;
    if (p.XOrigen != casa.XOrigen || p.YOrigen != casa.YOrigen || !alcanzable) valido = false;
    if (orden < 1 || orden > n || usado[orden]) valido = false;
    else usado[orden] = true;
    G.Pieza[i] = p;
    G.Orden[i] = orden;
  }
  return valido;
}

// A session whose pieces cannot be restored starts that puzzle afresh instead of showing a broken state.
void EmpiezaDeNuevo(Volderix& v) {
  G.RecuperandoSesion = false;
  ColocaPiezasEnCasa();
  Barajar(v);
}

}  // namespace

std::string TextoErrorIni(int error) {
  return TextoErrorFichero("INI", error,
                           "No se encuentra el fichero de inicialización con los datos de la última sesión. "
                           "Cargue desde el disco una imagen que sirva de fondo para el puzzle.",
                           "de inicialización");
}

int EscribeFicheroIni() {
  vx::ChangeFolder(G.DirTrabajo);
  // The new file replaces the old one only once it is complete, so a failure keeps the last session.
  vx::RecordWriter w;
  int e = w.open(EnDirTrabajo(kFichero), vx::RecordWriter::Mode::Atomic);
  if (e == 0) {
    EscribeFichero(w);
    e = w.commit();
  }
  if (e != 0) w.abandon();
  return e;
}

void GrabaFicheroIni() {
  const int e = EscribeFicheroIni();
  if (e == 0) return;
  MuestraMensaje("Error grabando fichero de datos iniciales",
                 "No se ha podido guardar la sesión en el fichero de inicialización (INI ERROR " +
                     std::to_string(e) + "). Se conserva el fichero de la sesión anterior.",
                 3, 1);
}

void CargaFicheroIni(Volderix& v) {
  G.ErrorFichero = 0;
  vx::ChangeFolder(G.DirTrabajo);
  vx::RecordReader r;
  if (int e = r.open(EnDirTrabajo(kFichero)); e != 0) {
    G.ErrorFichero = static_cast<Integer>(e);
    MuestraErrorIni(e);
  }

  if (G.ErrorFichero != 0) {
    AplicaValoresDefecto();
    PonImagenEnBlanco(v);
    MuestraAbrirFic(v);  // command 2: the player chooses a picture; the cut below is its re-cut
    PreparaBitmap(v);
    vx::SetScreenPointer(vx::kPointerDefault);
    return;
  }

  LeeAjustes(r);
  CorrigeValoresFuera();
  G.Dobles = G.TipoPieza > 1 ? 1 : 0;

  // From a read-only medium the image browser starts in the working folder, whatever the file says.
  if (!MismaCarpeta(vx::ProgramFolder(), G.DirTrabajo)) {
    G.UnidadImagen = vx::DriveOf(G.DirTrabajo);
    G.DirectorioImagen = G.DirTrabajo;
  }

  if (CargaImagenSesion(v) == ResultadoImagen::Admitida) {
    G.RecuperandoSesion = true;
    G.ImagenValida = true;
    PreparaBitmap(v);
    if (LeePiezas(r, v))
      Barajar(v);
    else
      EmpiezaDeNuevo(v);
    G.RecuperandoSesion = false;
  } else {
    MuestraAbrirFic(v);  // command 2: the player chooses a picture; the cut below is its re-cut
    PreparaBitmap(v);
  }
  vx::SetScreenPointer(vx::kPointerDefault);
}
