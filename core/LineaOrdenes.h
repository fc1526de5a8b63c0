// The command line: --help and --version answer on standard output and end the program before any
// window, so they need no display. Everything else is left to Qt (-platform, -display …).
#pragma once
#include <optional>

// The exit status when the command line asked only for an answer; nothing when the game is to start.
std::optional<int> AtiendeLineaOrdenes(int argc, char** argv);
