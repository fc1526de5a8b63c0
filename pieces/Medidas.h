// Grid measures of the puzzle about to be cut: the piece margins of the knobbed family.
#pragma once

// Sets MargenX, MargenY, AnchoPiezaTotal and AltoPiezaTotal from the piece size and TipoPieza.
void CalculaMargenes();
