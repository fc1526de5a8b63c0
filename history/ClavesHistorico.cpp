// Sort keys of the history sections: fixed-width texts whose text order is the section's order.
#include "history/ClavesHistorico.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/services/Format.h"

namespace {

// 100 − difficulty in "000.000": the more difficult, the smaller. A damaged record (a difficulty
// outside 0..100, or not a number) is kept inside the seven characters so the keys stay aligned.
std::string Facilidad(Single dificultad) {
  double resto = 100.0 - static_cast<double>(dificultad);
  if (std::isnan(resto)) resto = 0;
  return vx::FormatNumber(std::clamp(resto, 0.0, 999.999), "000.000");
}

std::string Tiempo(Long segundos) { return vx::FormatNumber(std::clamp<Long>(segundos, 0, 999999), "000000"); }

std::string Indice(int i) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%*d", kAnchoIndice, i);
  return buf;
}

}  // namespace

std::string ClaveOrden(int seccion, const DatosHistorico& h, int i) {
  switch (seccion) {
    case 2:
      return vx::FixedText(h.Nombre, 9) + Facilidad(h.Dificultad) + Indice(i);
    case 3:
      return vx::FixedText(h.ArchivoImagen, 12) + Facilidad(h.Dificultad) + Indice(i);
    case 4:
      return Facilidad(h.Dificultad) + Tiempo(h.Tiempo) + Indice(i);
    default:
      return Indice(i);
  }
}

int IndiceDeClave(const std::string& clave) {
  if (clave.size() < static_cast<std::size_t>(kAnchoIndice)) return 0;
  int i = 0;
  for (std::size_t k = clave.size() - kAnchoIndice; k < clave.size(); ++k) {
    const char c = clave[k];
    if (c >= '0' && c <= '9') i = i * 10 + (c - '0');
    else if (c != ' ') return 0;
  }
  return i;
}
