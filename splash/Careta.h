// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up splash `careta`.
#pragma once

// Shows the splash modally; returns when it has closed itself (two passes, or a key).
void MuestraCareta();
