// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Picture paths, names and folders that round-trip through the session file byte for byte.
#include "core/NombresSesion.h"

#include <string_view>

#include "platform/services/Utf8.h"

namespace {

constexpr std::string_view kMarca = "file://";

// What a quoted item keeps unchanged.
bool CabeEnTexto(const std::string& s) {
  for (const char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7F) return false;
  }
  return vx::ValidUtf8(s);
}

// The bytes kept as they are in the marked form.
bool Literal(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~' || c == '/';
}

int Hexa(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::string NombreParaSesion(const std::string& nombre) {
  if (CabeEnTexto(nombre)) return nombre;
  static constexpr char kCifras[] = "0123456789ABCDEF";
  std::string texto(kMarca);
  for (const char ch : nombre) {
    const auto c = static_cast<unsigned char>(ch);
    if (Literal(c)) {
      texto += ch;
    } else {
      texto += '%';
      texto += kCifras[c >> 4];
      texto += kCifras[c & 0xF];
    }
  }
  return texto;
}

std::string NombreDeSesion(const std::string& texto) {
  if (texto.compare(0, kMarca.size(), kMarca) != 0) return texto;
  std::string nombre;
  for (std::size_t i = kMarca.size(); i < texto.size(); ++i) {
    const char ch = texto[i];
    if (ch == '%' && i + 2 < texto.size() && Hexa(texto[i + 1]) >= 0 && Hexa(texto[i + 2]) >= 0) {
      nombre += static_cast<char>(Hexa(texto[i + 1]) * 16 + Hexa(texto[i + 2]));
      i += 2;
    } else if (Literal(static_cast<unsigned char>(ch))) {
      nombre += ch;
    } else {
      return texto;  // not a form this file writes: a name as it is
    }
  }
  // A text the file could have held as it is was written as it is.
  return CabeEnTexto(nombre) ? texto : nombre;
}
