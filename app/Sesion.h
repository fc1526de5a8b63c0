// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up's restore of the last session: the file read, then the picture, the cut and the pieces.
#pragma once

class Volderix;

// The error number of the session file's opening, 0 when it opened. When the file cannot be
// opened or its picture is not admitted, the settings dialog opens before the cut.
int RestauraSesion(Volderix& v);
