// The start-up splash `careta`.
#pragma once
#include <functional>

class Careta;

// Shows the splash modally; returns when it has closed itself (two passes, or a key).
void MuestraCareta();

// Test seam: when set, called after every frame has been drawn and before its pause, with the
// frame's number (from 1) and the form, so a test can count frames, read them and press keys.
inline std::function<void(int fotograma, Careta& careta)> AlDibujarCareta;
