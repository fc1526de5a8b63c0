// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The work-area view: its size, the scroll bars, and the model window.
#pragma once

class Volderix;

void DisponeVista(Volderix& v);  // lays the view out for the puzzle size just measured
// The window's size changed (G.Entorno.AnchoPantalla, AltoPantalla): the bars and the view follow.
void SigueTamanoVista(Volderix& v);
void BarraHor_Change(Volderix& v);
void BarraVer_Change(Volderix& v);
// The view moved by (dx, dy) pixels, not beyond the bars' ends, through the bars' values: the
// wheel, the touchpad and the keys. A held piece moves with it and so stays at the pointer.
void DesplazaVistaPor(Volderix& v, int dx, int dy);
// Page Up and Page Down by the view's visible size less an arrow's step, the arrows by three lines,
// Home and End to the ends; with Shift the pages and the ends are sideways.
void Vista_KeyDown(Volderix& v, int keyCode, int shift);
void Pic_Muestra_MouseDown(Volderix& v, int button, int shift, int x, int y);
void Pic_Muestra_MouseMove(Volderix& v, int button, int shift, int x, int y);
void Pic_Muestra_MouseUp(Volderix& v, int button, int shift, int x, int y);
