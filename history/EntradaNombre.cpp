// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Name entry: a typed or pasted text becomes a 9-character name that fits on one record line.
#include "history/EntradaNombre.h"

#include <QString>

#include "core/PuzzGbl.h"
#include "platform/services/Format.h"

std::string LimpiaNombre(const std::string& texto) {
  const QString entrada = QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
  QString limpio;
  limpio.reserve(entrada.size());
  for (const QChar c : entrada) {
    const char16_t u = c.unicode();
    // C0, DEL, C1 and the Unicode line and paragraph separators.
    if (u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029) continue;
    limpio.append(c);
  }
  const QByteArray utf8 = limpio.toUtf8();
  return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

void GuardaNombreJugador(const std::string& texto) {
  G.Ajustes.NombreJugador = vx::FixedText(LimpiaNombre(texto), 9);
}
