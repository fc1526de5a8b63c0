// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sort keys of the history window's sections 2 to 4 and the record number read back from them.
#pragma once
#include <string>

#include "core/PuzzGbl.h"

// Width of the record number at the end of every key: five characters hold any count the history
// admits (32767), so equal names, images or difficulties always go by record number.
inline constexpr int kAnchoIndice = 5;

// The key of record `i` for section 2 (name), 3 (image) or 4 (difficulty); the sorted lists keep
// them in ascending text order without regard to letter case.
std::string ClaveOrden(int seccion, const DatosHistorico& h, int i);
// The record number a key ends with; 0 when the key holds none.
int IndiceDeClave(const std::string& clave);
