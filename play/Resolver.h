// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "Mostrar piezas colocadas" and "Resolver puzzle": every piece repainted green at home and red
// elsewhere (or back to its picture), and the automatic solve that carries every piece home.
#pragma once

class Volderix;

void MostrarPiezasBienoMal(Volderix& v);
void ResuelvePuzzle(Volderix& v);
