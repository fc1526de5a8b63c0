// The work-area view: its size, the scroll bars, and the model window.
#pragma once

class Volderix;

void DisponeVista(Volderix& v);  // lays the view out for the puzzle size just computed
void BarraHor_Change(Volderix& v);
void BarraVer_Change(Volderix& v);
void Pic_Muestra_MouseDown(Volderix& v, int button, int shift, int x, int y);
void Pic_Muestra_MouseMove(Volderix& v, int button, int shift, int x, int y);
void Pic_Muestra_MouseUp(Volderix& v, int button, int shift, int x, int y);
