// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The shuffle: a new game scatters the pieces; a restored session redraws them where they were.
#pragma once

class Volderix;

void Barajar(Volderix& v);
