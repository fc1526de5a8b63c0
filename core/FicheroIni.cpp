// The session file VOLDRIX.INI: settings, button placement, the game in progress, every piece.
#include "core/FicheroIni.h"

#include <QCoreApplication>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "core/AdmisionImagen.h"
#include "core/Constantes.h"
#include "core/DirTrabajo.h"
#include "core/FamiliasPieza.h"
#include "core/NombresSesion.h"
#include "core/NumerosComando.h"
#include "core/PuzzGbl.h"
#include "core/TextosError.h"
#include "core/Volderix.h"
#include "dialogs/Mensajes.h"
#include "pieces/Cortado.h"
#include "pieces/Redondeo.h"
#include "platform/controls/Controls.h"
#include "platform/services/BackgroundWriter.h"
#include "platform/services/ErrorCodes.h"
#include "platform/services/Files.h"
#include "platform/services/Format.h"
#include "platform/services/RecordReader.h"
#include "platform/services/RecordWriter.h"
#include "play/Barajar.h"
#include "settings/AbrirFic.h"

namespace {

constexpr const char* kFichero = "VOLDRIX.INI";
constexpr const char* kFicheroDanado = "VOLDRIX.INI.bad";
// No item of the file is longer than a path the system allows: a longer one is damage.
constexpr std::size_t kMaxElemento = PATH_MAX - 1;

void MuestraErrorIni(int error) {
  if (error == vx::kErrOverflow) return;
  MuestraMensaje("Error leyendo fichero de datos iniciales", TextoErrorIni(error), 3, 1);
}

void EscribeFichero(vx::RecordWriter& w) {
  w.writeString(NombreParaSesion(G.FicheroImagen));
  w.writeInt(G.FactorPegado);
  w.writeInt(G.ColorFondo);
  w.writeInt(G.Cronometro);
  w.writeBool(G.MostrarModelo);
  w.writeString(vx::FixedText(G.NombreJugador, 9));
  w.writeInt(G.Velocidad);
  w.writeInt(G.Sonido);
  w.writeInt(G.Pistas);
  w.endLine();
  for (int i = 1; i <= kNroComandos; ++i) {
    w.writeBool(G.BotonSiempre[i]);
    w.writeBool(G.BotonDerecho[i]);
    w.endLine();
  }
  w.writeString(NombreParaSesion(G.NombreImagen));
  w.writeInt(G.NroPiezas);
  w.writeInt(G.PiezasLado);
  w.writeInt(G.ImagenRestaurada);
  w.writeInt(G.TipoPieza);
  w.writeInt(G.PartidaValida);
  w.writeInt(G.TiempoJuego);
  w.writeInt(G.Zoom);
  w.writeString(NombreParaSesion(G.UnidadImagen));
  w.writeString(NombreParaSesion(G.DirectorioImagen));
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

// A box that crosses the right or the bottom border line of the puzzle area.
bool CruzaBorde(std::int64_t x, std::int64_t y) {
  const std::int64_t izq = x - G.MargenX, der = x + G.AnchoPieza + G.MargenX;
  const std::int64_t arr = y - G.MargenY, aba = y + G.AltoPieza + G.MargenY;
  const bool cruzaDerecha = izq <= G.AnchoPuzzle && der >= G.AnchoPuzzle && arr <= G.AltoPuzzle && aba >= -1;
  const bool cruzaAbajo = arr <= G.AltoPuzzle && aba >= G.AltoPuzzle && izq <= G.AnchoPuzzle && der >= -1;
  return cruzaDerecha || cruzaAbajo;
}

// A place a drop can leave a piece at: half its cell may lie beyond the view's reach, rounded as the
// drop rounds. Such a place comes back as it was saved.
bool AlAlcance(const DatosPieza& p, int ancho, int alto) {
  const double medioAncho = G.AnchoPieza / 2.0, medioAlto = G.AltoPieza / 2.0;
  return p.X >= Redondea(-medioAncho) && p.X <= Redondea(ancho - medioAncho) && p.Y >= Redondea(-medioAlto) &&
         p.Y <= Redondea(alto - medioAlto);
}

// A piece saved beyond that reach (on a larger screen) comes back to the nearest place where its
// core rectangle lies inside the work area (as the shuffle places it), clear of the border lines.
// False when none fits.
bool TraeDentro(DatosPieza& p, int ancho, int alto) {
  const std::int64_t minX = 0, maxX = std::int64_t{ancho} - G.AnchoPieza;
  const std::int64_t minY = 0, maxY = std::int64_t{alto} - G.AltoPieza;
  if (maxX < minX || maxY < minY) return false;
  if (AlAlcance(p, ancho, alto)) return true;
  const std::int64_t x = std::clamp<std::int64_t>(p.X, minX, maxX);
  const std::int64_t y = std::clamp<std::int64_t>(p.Y, minY, maxY);
  std::int64_t mejorX = x, mejorY = y;
  if (CruzaBorde(x, y)) {
    // Moved on along one axis only, to whichever side of a line is nearest.
    const std::int64_t sitios[][2] = {{G.AnchoPuzzle - G.AnchoPieza - G.MargenX - 1, y},
                                      {G.AnchoPuzzle + G.MargenX + 1, y},
                                      {x, G.AltoPuzzle - G.AltoPieza - G.MargenY - 1},
                                      {x, G.AltoPuzzle + G.MargenY + 1}};
    std::int64_t mejor = -1;
    for (const auto& s : sitios) {
      if (s[0] < minX || s[0] > maxX || s[1] < minY || s[1] > maxY || CruzaBorde(s[0], s[1])) continue;
      const std::int64_t d = std::abs(s[0] - x) + std::abs(s[1] - y);
      if (mejor < 0 || d < mejor) {
        mejor = d;
        mejorX = s[0];
        mejorY = s[1];
      }
    }
  }
  p.X = static_cast<Long>(mejorX);
  p.Y = static_cast<Long>(mejorY);
  return true;
}

}  // namespace

// Every item that cannot be read is skipped. The defaults are set first, so that a damaged file
// leaves a playable game (every button in a bar) rather than zero values.
bool LeeAjustesSesion(vx::RecordReader& r) {
  AplicaValoresDefecto();
  // A file cut before it says otherwise describes no game the solver finished: a new one counts.
  G.PartidaValida = kTrue;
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
  for (int i = 1; i <= kNroComandos; ++i) {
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
  const bool completo = r.readString(G.DirectorioImagen) != vx::kErrInputPastEnd;
  for (std::string* s : {&G.FicheroImagen, &G.NombreImagen, &G.UnidadImagen, &G.DirectorioImagen})
    *s = NombreDeSesion(*s);
  CorrigeValoresFuera();
  G.Dobles = DoblesDe(G.TipoPieza);
  return completo;
}

// False when a line is missing or unreadable, when a piece has not the home of its cell, or when
// the stacking order is not a permutation: damage that no repair can undo.
bool LeePiezasSesion(vx::RecordReader& r, int ancho, int alto) {
  const int n = G.NroPiezas;
  if (n < 1 || static_cast<int>(G.Pieza.size()) <= n || static_cast<int>(G.Orden.size()) <= n) return false;
  ColocaPiezasEnCasa();  // the homes that the pieces read must have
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
    if (p.XOrigen != casa.XOrigen || p.YOrigen != casa.YOrigen || !TraeDentro(p, ancho, alto)) valido = false;
    if (orden < 1 || orden > n || usado[orden])
      valido = false;
    else
      usado[orden] = true;
    G.Pieza[i] = p;
    G.Orden[i] = orden;
  }
  return valido;
}

namespace {

// A session whose pieces cannot be restored starts that puzzle afresh instead of showing a broken
// state; a game that did not count for the history does not come to count by it. A session that
// holds no pieces at all (the one shipped with the game) saved no game: its deal is a new one.
void EmpiezaDeNuevo(Volderix& v, bool sinPiezas) {
  const Integer valida = G.PartidaValida;
  G.RecuperandoSesion = false;
  ColocaPiezasEnCasa();
  Barajar(v);
  if (valida != kTrue && !sinPiezas) G.PartidaValida = kFalse;
}

}  // namespace

namespace {

// The damaged file is kept beside the new one before anything can overwrite it, and the player is
// told once why the game is not the one left.
void AvisaSesionDanada() {
  const bool copiado = vx::CopyFile(EnDirTrabajo(kFichero), EnDirTrabajo(kFicheroDanado)) == 0;
  MuestraMensaje("Error leyendo fichero de datos iniciales", TextoSesionDanada(copiado), 3, 1);
}

}  // namespace

std::string TextoSesionDanada(bool copiado) {
  std::string texto = "La partida guardada estaba dañada y se ha repartido una nueva.";
  if (copiado) texto += " El fichero dañado se conserva como " + std::string(kFicheroDanado) + ".";
  return texto;
}

std::string TextoErrorIni(int error) {
  return TextoErrorFichero("INI", error,
                           "No se encuentra el fichero de inicialización con los datos de la última sesión. "
                           "Cargue desde el disco una imagen que sirva de fondo para el puzzle.",
                           "de inicialización");
}

int TextoFicheroIni(std::string& texto) {
  vx::RecordWriter w;
  w.openText();
  EscribeFichero(w);
  const int e = w.commit();
  texto = e == 0 ? w.text() : std::string();
  return e;
}

namespace {

vx::BackgroundWriter& EscritorIni() {
  static vx::BackgroundWriter escritor;
  return escritor;
}

// Where the file goes, fixed now: the background writer must not depend on a later current folder.
std::string RutaFicheroIni() {
  vx::ChangeFolder(G.DirTrabajo);
  std::string ruta = EnDirTrabajo(kFichero);
  if (ruta.empty() || ruta[0] != '/') ruta = vx::CurrentFolder() + "/" + ruta;
  return ruta;
}

}  // namespace

int EscribeFicheroIni() {
  EsperaFicheroIni();
  // The new file replaces the old one only once it is complete, so a failure keeps the last session.
  const std::string ruta = RutaFicheroIni();
  std::string texto;
  if (int e = TextoFicheroIni(texto)) return e;
  return vx::ReplaceFile(ruta, texto);
}

void EscribeFicheroIniAparte(std::function<void(int)> hecho) {
  // However the event loop ends, a write under way finishes first.
  static const bool alSalir = [] {
    if (QCoreApplication* app = QCoreApplication::instance())
      QObject::connect(app, &QCoreApplication::aboutToQuit, [] { EsperaFicheroIni(); });
    return true;
  }();
  (void)alSalir;
  // The answer belongs to the game's thread, from its event loop; without one, nobody waits for it.
  auto responde = [hecho = std::move(hecho)](int e) {
    if (QCoreApplication* app = QCoreApplication::instance())
      QMetaObject::invokeMethod(
          app, [hecho, e] { hecho(e); }, Qt::QueuedConnection);
  };
  std::string ruta = RutaFicheroIni();
  std::string texto;
  if (int e = TextoFicheroIni(texto)) return responde(e);
  EscritorIni().submit(std::move(ruta), std::move(texto), std::move(responde));
}

void EsperaFicheroIni() { EscritorIni().wait(); }

void GrabaFicheroIni() {
  const int e = EscribeFicheroIni();
  if (e == 0) return;
  MuestraMensaje("Error grabando fichero de datos iniciales",
                 "No se ha podido guardar la sesión en el fichero de inicialización (INI ERROR " +
                     std::to_string(e) + "). Se conserva el fichero de la sesión anterior.",
                 3, 1);
}

int CargaFicheroIni(Volderix& v) {
  EsperaFicheroIni();
  vx::ChangeFolder(G.DirTrabajo);
  vx::RecordReader r;
  const int errorFichero = r.open(EnDirTrabajo(kFichero));
  r.limitItems(kMaxElemento);
  if (errorFichero != 0) {
    MuestraErrorIni(errorFichero);
    AplicaValoresDefecto();
    PonImagenEnBlanco(v);
    MuestraAbrirFic(v);  // command 2: the player chooses a picture; the cut below is its re-cut
    PreparaBitmap(v);
    vx::SetScreenPointer(vx::kPointerDefault);
    return errorFichero;
  }

  const bool ajustesCompletos = LeeAjustesSesion(r);
  // A file that ends after its settings (as the one shipped with the game) holds no game yet.
  const bool sinPartida = ajustesCompletos && r.eof();

  // From a read-only medium the image browser starts in the working folder, whatever the file says.
  if (!MismaCarpeta(vx::ProgramFolder(), G.DirTrabajo)) {
    G.UnidadImagen = vx::DriveOf(G.DirTrabajo);
    G.DirectorioImagen = G.DirTrabajo;
  }

  if (CargaImagenSesion(v) == ResultadoImagen::Admitida) {
    G.RecuperandoSesion = true;
    G.ImagenValida = true;
    PreparaBitmap(v);
    // A drop keeps half a cell in view, and the view may be scrolled a little past the work area.
    const int alcanceX = std::max(v.Pic_Imagen.width(), v.BarraVer->left() + v.BarraHor->max());
    const int alcanceY = std::max(v.Pic_Imagen.height(), v.BarraHor->top() + v.BarraVer->max());
    if (LeePiezasSesion(r, alcanceX, alcanceY)) {
      Barajar(v);
    } else {
      // Told before the new deal, so that the time the notice stays open is not the new game's.
      if (!sinPartida) AvisaSesionDanada();
      EmpiezaDeNuevo(v, sinPartida);
    }
    G.RecuperandoSesion = false;
  } else {
    MuestraAbrirFic(v);  // command 2: the player chooses a picture; the cut below is its re-cut
    PreparaBitmap(v);
  }
  vx::SetScreenPointer(vx::kPointerDefault);
  return 0;
}
