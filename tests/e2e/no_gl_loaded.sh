#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The game draws its own pixels and shows them through shared memory: no GL
# driver (Mesa, LLVM; the dispatch library libEGL is part of Qt's own) is
# mapped into it once its window is up, neither Qt's GL integration for X11 unless the player chose one.
# Under X11 only: on Wayland Qt 6.4 loads its GL buffer integration to learn whether a window may
# have a title bar, which the windowed game needs.
source "$(dirname "$0")/lib.sh"
vx_init "$@"
vx_start_display
vx_start_one_away_game
vx_game_running || vx_fail "the game ended"
maps=$(cat "/proc/$VX_GAME_PID/maps") || vx_fail "cannot read the game's mappings"
loaded=$(grep -oE '/[^ ]*(libEGL_mesa|libGLX_mesa|libLLVM|libgallium|swrast|/dri/|xcbglintegrations/)[^ ]*' <<<"$maps" | sort -u || true)
[[ -z "$loaded" ]] || vx_fail "GL libraries mapped into the game: $loaded"
vx_stop_game
vx_log "no GL library in the game, unless the player asks for one"
