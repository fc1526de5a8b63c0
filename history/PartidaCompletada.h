// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The record of a completed game, written once whichever way the game reaches it.
#pragma once

// Writes the record of a game completed since the last call, if it counts and is not written yet:
// after the completion message, and by every ending of the program while that message is open.
// `avisa` false leaves a failed write untold (nobody may be there to read it).
void GrabaPartidaCompletada(bool avisa);
