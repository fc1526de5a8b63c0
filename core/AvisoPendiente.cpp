// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Notices handed back by the readers, shown by their callers.
#include "core/AvisoPendiente.h"

#include "dialogs/Mensajes.h"

void MuestraAvisos(const std::vector<AvisoPendiente>& avisos) {
  for (const AvisoPendiente& a : avisos) MuestraMensaje(a.Titulo, a.Texto, static_cast<Integer>(a.Lineas), 1);
}
