// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Sort keys of the history sections: fixed-width texts whose text order is the section's order.
#include "history/ClavesHistorico.h"

#include <algorithm>
#include <cmath>

#include "platform/services/Format.h"

namespace {

// `cifras` decimal digits of v (0 <= v < 10^cifras), zero-padded.
void Cifras(std::string& out, long long v, int cifras) {
  const std::size_t fin = out.size() + cifras;
  out.resize(fin);
  for (std::size_t k = fin; k > fin - cifras; --k, v /= 10) out[k - 1] = static_cast<char>('0' + v % 10);
}

// 100 − difficulty in "000.000" (three whole and three decimal digits, rounded): the more difficult,
// the smaller. A damaged record (a difficulty outside 0..100, or not a number) is kept inside the
// seven characters so the keys stay aligned.
void Facilidad(std::string& out, Single dificultad) {
  double resto = 100.0 - static_cast<double>(dificultad);
  if (std::isnan(resto)) resto = 0;
  const long long milesimas = std::llround(std::clamp(resto, 0.0, 999.999) * 1000);
  Cifras(out, milesimas / 1000, 3);
  out += '.';
  Cifras(out, milesimas % 1000, 3);
}

// The record number right-aligned in kAnchoIndice characters.
void Indice(std::string& out, int i) {
  const std::size_t inicio = out.size();
  Cifras(out, i, kAnchoIndice);
  for (std::size_t k = inicio; k + 1 < out.size() && out[k] == '0'; ++k) out[k] = ' ';
}

}  // namespace

std::string ClaveOrden(int seccion, const DatosHistorico& h, int i) {
  std::string clave;
  switch (seccion) {
    case 2:
      clave = vx::FixedText(h.Nombre, 9);
      Facilidad(clave, h.Dificultad);
      break;
    case 3:
      clave = vx::FixedText(h.ArchivoImagen, 12);
      Facilidad(clave, h.Dificultad);
      break;
    case 4:
      Facilidad(clave, h.Dificultad);
      Cifras(clave, std::clamp<Long>(h.Tiempo, 0, 999999), 6);
      break;
  }
  Indice(clave, i);
  return clave;
}

int IndiceDeClave(const std::string& clave) {
  if (clave.size() < static_cast<std::size_t>(kAnchoIndice)) return 0;
  int i = 0;
  for (std::size_t k = clave.size() - kAnchoIndice; k < clave.size(); ++k) {
    const char c = clave[k];
    if (c >= '0' && c <= '9')
      i = i * 10 + (c - '0');
    else if (c != ' ')
      return 0;
  }
  return i;
}
