// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether this run holds a session worth keeping.
#pragma once

// Set once start-up has restored the session: from then on an ending writes the session file.
inline bool SesionEnCurso = false;
