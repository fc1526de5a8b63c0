// The rounding moved to core/Redondeo.h; this name stays only until pieces/Dibujo.cpp includes that.
#pragma once
#include "core/Redondeo.h"
