// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Dragging pieces over the work area: the piece under the pointer, lifting and moving it, the
// automatic scrolling at the view's edges, the hover pointers and the repaint.
#pragma once
#include "core/PuzzGbl.h"
#include "platform/raster/Geometry.h"

class Volderix;

void Pic_Trabajo_MouseDown(Volderix& v, int button, int shift, Single X, Single Y);
void Pic_Trabajo_MouseMove(Volderix& v, int button, int shift, Single X, Single Y);
void Pic_Trabajo_Paint(Volderix& v);
// What a left press does before it looks for a piece: the placed pieces' display ends, and the
// pieces come back over a finished picture shown whole.
void PreparaPulsacion(Volderix& v);
// The press's lift of the piece at stacking position k (0: none) with the grab point (X, Y): it comes
// to the top and is lifted, with its sound, pointer and the chronometer; the pop-up bar goes.
void CogePieza(Volderix& v, Integer k, Long X, Long Y);
// Pic_Imagen composed afresh inside the box: background, border lines and the pieces from stacking
// position `desde` down that meet it, the lowest first.
void RecomponeCaja(Volderix& v, const vx::Rect& caja, Integer desde);
// Lifts the piece at the top of the stack out of Pic_Imagen; (X, Y) is the grab point.
void LevantaPieza(Volderix& v, Long X, Long Y);
// Moves the lifted piece by the pointer's displacement since the previous step.
void MuevePieza(Volderix& v, Single X, Single Y);
// The view has moved by (dx, dy) under a held piece: the piece moves as far, so that it stays at the
// pointer. Nothing while no piece is dragged by the player's pointer.
void SiguePuntero(Volderix& v, Long dx, Long dy);
// Draws on Pic_Trabajo's canvas the steps a floating piece has made since it took off, then lets
// the canvas show it again and its window go.
void AlcanzaPieza(Volderix& v);

// Stacking position of the topmost piece whose shape holds the point; 0 over the background.
Integer PiezaBajoPuntero(Volderix& v, Long X, Long Y);
// The attraction rectangle of the cell whose core rectangle starts at (p, q); sets RectIzquierda,
// RectSuperior, RectDerecha and RectInferior. Empty when the factor leaves it no width or height.
vx::Rect RectanguloAtraccion(Long p, Long q);
