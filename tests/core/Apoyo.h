// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fixtures shared by the core and history tests: a temporary folder, the notices the player is
// shown (answered with a key as a player would), and small file helpers.
#pragma once
#include <QApplication>
#include <QKeyEvent>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/PuzzGbl.h"
#include "dialogs/FormMensajes.h"
#include "dialogs/Mensajes.h"
#include "platform/controls/Controls.h"
#include "settings/AbrirFic.h"

class CarpetaTemporal {
 public:
  CarpetaTemporal() {
    std::string plantilla = (std::filesystem::temp_directory_path() / "vxcore.XXXXXX").string();
    ruta = ::mkdtemp(plantilla.data());
    std::filesystem::permissions(ruta, std::filesystem::perms(0755));
  }
  ~CarpetaTemporal() {
    std::error_code e;
    for (auto& p : std::filesystem::recursive_directory_iterator(ruta, e))
      if (p.is_directory()) std::filesystem::permissions(p.path(), std::filesystem::perms(0755), e);
    std::filesystem::permissions(ruta, std::filesystem::perms(0755), e);
    std::filesystem::remove_all(ruta, e);
  }
  CarpetaTemporal(const CarpetaTemporal&) = delete;
  CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;
  std::string operator/(const std::string& nombre) const { return ruta + "/" + nombre; }
  std::string ruta;
};

struct Aviso {
  std::string titulo, texto;
  int lineas = 0;
};

// Collects every notice and closes it with a key press while the object lives.
class Avisos {
 public:
  Avisos() {
    AlMostrarMensaje = [this](const std::string& titulo, const std::string& texto, vx::Form& dialogo) {
      lista.push_back({titulo, texto, dynamic_cast<Mensajes&>(dialogo).LineasMensaje});
      QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
      QApplication::sendEvent(&dialogo, &tecla);
    };
    SustitutoAbrirFic = [this](Volderix&) { ++ajustesAbiertos; };
  }
  ~Avisos() {
    AlMostrarMensaje = nullptr;
    SustitutoAbrirFic = nullptr;
  }
  std::vector<Aviso> lista;
  int ajustesAbiertos = 0;  // settings dialogs asked for; none is shown
};

inline std::string LeeFichero(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline void EscribeFichero(const std::string& ruta, const std::string& contenido) {
  std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
  f << contenido;
}

// Lines of a CR LF text, without their line ends.
inline std::vector<std::string> Lineas(const std::string& texto) {
  std::vector<std::string> out;
  std::size_t inicio = 0;
  while (inicio < texto.size()) {
    std::size_t fin = texto.find("\r\n", inicio);
    if (fin == std::string::npos) fin = texto.size();
    out.push_back(texto.substr(inicio, fin - inicio));
    inicio = fin + 2;
  }
  return out;
}
