// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Anchor of the resource library: the sounds, cursors, artwork and font are compiled in beside it.
namespace vx {
int assetsLinked() { return 1; }
}  // namespace vx
