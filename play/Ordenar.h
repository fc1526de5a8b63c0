// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "Ordenar piezas": every piece away from home travels to a grid of places along the right and
// bottom edges of the work area, column by column and row by row in nested L shapes.
#pragma once

class Volderix;

void OrdenarPiezas(Volderix& v);
