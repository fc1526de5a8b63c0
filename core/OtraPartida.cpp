// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The channel between two starts of the game: its name, its record and its listener.
#include "core/OtraPartida.h"

#include <unistd.h>

#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/services/LocalChannel.h"

namespace {

constexpr char kPrograma[] = "voldrix";
constexpr char kCabecera[] = "voldrix 1";  // the record's kind and version
constexpr std::size_t kFichaMax = 512;
constexpr std::size_t kNombreMax = 4095;  // PATH_MAX less the end of string
constexpr int kPlazoMs = 2000;            // a connection silent for longer is closed
constexpr qsizetype kConexionesMax = 4;

// The folder's own name, the same for every start on it: a hash of its real path (FNV-1a, 64 bits).
std::string Huella(const std::string& carpeta) {
  // weakly_canonical resolves links and dots and accepts a path whose end does not exist, so
  // "/j/./b" and "/j/b" hash alike; when it fails, the text is hashed as given. Sixteen hex digits
  // keep the socket's name one length however deep the folder lies.
  std::error_code e;
  const std::filesystem::path real = std::filesystem::weakly_canonical(carpeta, e);
  const std::string texto = e ? carpeta : real.string();
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : texto) h = (h ^ c) * 1099511628211ull;
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
  return hex;
}

// Bytes above 0x7F pass, and so does an empty text; a space does not.
bool Imprimible(const std::string& s) {
  for (unsigned char c : s)
    if (c <= ' ' || c == 0x7F) return false;
  return true;
}

// One connection of a second start: its one record, or nothing once the time is up.
class Conexion : public QObject {
 public:
  // Takes over `fd`, which the destructor closes. The time limit starts here and a Wait in Lee
  // does not restart it, so it bounds the whole connection.
  Conexion(int fd, QObject* padre, std::function<void(const PeticionPartida&)> llega)
      : QObject(padre), fd_(fd), aviso_(fd, QSocketNotifier::Read), llega_(std::move(llega)) {
    connect(&aviso_, &QSocketNotifier::activated, this, [this] { Lee(); });
    plazo_.setSingleShot(true);
    connect(&plazo_, &QTimer::timeout, this, [this] { Cierra(); });
    plazo_.start(kPlazoMs);
  }
  ~Conexion() override { ::close(fd_); }

 private:
  void Lee() {
    std::string registro;
    const vx::ChannelRead r = vx::ReadChannelRecord(fd_, registro);
    if (r == vx::ChannelRead::Wait) return;
    // Closing comes before the hand-over, so neither the notifier nor the timer fires again while
    // `llega_` runs. The object outlives this call, so `llega_` can still be used.
    Cierra();
    if (r != vx::ChannelRead::Record) return;
    if (const auto p = LeePeticion(registro)) llega_(*p);
  }
  void Cierra() {
    aviso_.setEnabled(false);
    plazo_.stop();
    // Cierra runs inside a signal of `aviso_` or `plazo_`, both members: a direct delete would
    // destroy the sender in the middle of its signal.
    deleteLater();
  }

  int fd_;
  QSocketNotifier aviso_;
  QTimer plazo_;
  std::function<void(const PeticionPartida&)> llega_;
};

class Oyente : public QObject {
 public:
  Oyente(int fd, std::string canal, QObject& duenio, std::function<void(const PeticionPartida&)> llega)
      : QObject(&duenio),
        fd_(fd),
        canal_(std::move(canal)),
        aviso_(fd, QSocketNotifier::Read),
        llega_(std::move(llega)) {
    connect(&aviso_, &QSocketNotifier::activated, this, [this] { Acepta(); });
  }
  // The game still holds its folder here: no other game listens on this name yet.
  ~Oyente() override {
    ::close(fd_);
    ::unlink(canal_.c_str());
  }

 private:
  void Acepta() {
    // Takes waiting connections until the call gives a negative number. With kConexionesMax
    // children present the next one is closed unread; a finished one still counts until its
    // deferred deletion.
    for (int c; (c = vx::AcceptOnChannel(fd_)) >= 0;) {
      if (findChildren<Conexion*>(Qt::FindDirectChildrenOnly).size() >= kConexionesMax)
        ::close(c);
      else
        new Conexion(c, this, llega_);
    }
  }

  int fd_;
  std::string canal_;
  QSocketNotifier aviso_;
  std::function<void(const PeticionPartida&)> llega_;
};

// Turns null by itself when the window deletes its child listener, so the delete in
// EscuchaOtrasPartidas never meets a dangling pointer.
QPointer<Oyente> gOyente;

}  // namespace

std::string CanalCarpeta(const std::string& carpeta) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const std::string privada = vx::ChannelFolder(kPrograma, runtime ? runtime : "");
  return privada.empty() ? std::string() : privada + "/" + Huella(carpeta) + ".sock";
}

std::string EscribePeticion(const PeticionPartida& p) {
  // Each '\0' is added as a character, because a literal "\0" would add nothing. Token "abc" and
  // picture "/a.png" give 9 + 1 + 3 + 1 + 6 = 20 bytes.
  return std::string(kCabecera) + '\0' + p.ficha + '\0' + p.imagen;
}

std::optional<PeticionPartida> LeePeticion(const std::string& registro) {
  const std::string cabecera = std::string(kCabecera) + '\0';
  if (registro.compare(0, cabecera.size(), cabecera) != 0) return std::nullopt;
  // In that 20-byte record the header fills bytes 0 to 9, `fin` is 13, the token is bytes 10 to 12
  // and the picture starts at 14.
  const std::size_t fin = registro.find('\0', cabecera.size());
  if (fin == std::string::npos) return std::nullopt;
  PeticionPartida p;
  p.ficha = registro.substr(cabecera.size(), fin - cabecera.size());
  p.imagen = registro.substr(fin + 1);
  if (p.ficha.size() > kFichaMax || !Imprimible(p.ficha)) return std::nullopt;
  if (p.imagen.size() > kNombreMax || p.imagen.find('\0') != std::string::npos) return std::nullopt;
  if (!p.imagen.empty() && p.imagen[0] != '/') return std::nullopt;
  return p;
}

bool EscuchaOtrasPartidas(const std::string& carpeta, QObject& duenio,
                          std::function<void(const PeticionPartida&)> llega) {
  // The old listener must go first: its destructor unlinks its socket path, which for the same
  // folder would be the new listener's.
  delete gOyente.data();
  if (carpeta.empty() || !llega) return false;
  const std::string canal = CanalCarpeta(carpeta);
  const int fd = canal.empty() ? -1 : vx::ListenOnChannel(canal);
  if (fd < 0) return false;
  gOyente = new Oyente(fd, canal, duenio, std::move(llega));
  return true;
}

bool PideAPartidaEnCurso(const std::string& carpeta, const PeticionPartida& p) {
  const std::string canal = CanalCarpeta(carpeta);
  // The record is read back under the receiver's own rules, so a relative picture or a token with
  // a space gives false and nothing is sent.
  return !canal.empty() && LeePeticion(EscribePeticion(p)) &&
         vx::SendChannelRecord(canal, EscribePeticion(p));
}
