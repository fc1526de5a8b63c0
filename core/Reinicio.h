// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole game state back to how the program starts: G with every group, and what lives beside it
// in the modules below the game (the last sound, the last answer) and the session flag. Each test,
// bench and fuzz input starts from it, so nothing of the one before can leak in.
#pragma once

void ReiniciaEstado();
