#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Autosave: a piece is dragged to a new place, the game is left quiet, then killed with SIGKILL (no
# exit, no signal handler). The next start shows the piece where it was dropped: the session file
# had been written by the autosave, and the killed run left no temporary file behind; one that a
# kill inside the write would leave is removed by the next start.
source "$(dirname "$0")/lib.sh"
vx_init "$@"
vx_start_xvfb

N=4
PIC_W=500 PIC_H=380
W=$((PIC_W / N)) H=$((PIC_H / N))
AP=$((W * N)) AH=$((H * N))
vx_test_picture "$(vx_file PRUEBA.BMP)" "$PIC_W" "$PIC_H"
# Every piece on a row right of the puzzle area, well apart; piece 1 at 560,430 is the one dragged.
{
  vx_session_head 4 '#FALSE#' $((N * N)) "$N" 1
  for ((i = 1; i <= N * N; i++)); do
    cell=$((N * N - i))
    x=$((560 + 140 * ((i - 1) % 3))) y=$((30 + 100 * ((i - 1) / 3)))
    ((i == 1)) && x=560 y=430
    printf '%d,%d,%d,%d,%d\r\n' "$x" "$y" $((W * (cell % N))) $((H * (cell / N))) "$i"
  done
} >"$(vx_file VOLDRIX.INI)"


vx_start_game "$AP" 0 FFFFFF
vx_settle start
# Dragged 120 px left and 200 px down: a place far from home, off the other pieces.
from_x=$((560 + W / 2)) from_y=$((430 + H / 2))
vx_press "$from_x" "$from_y"
for step in 1 2 3 4; do vx_move $((from_x - 30 * step)) $((from_y + 50 * step)); done
vx_release $((from_x - 120)) $((from_y + 200))
vx_settle dropped
dropped=$SHOT

# The autosave writes once the game has been quiet a few seconds. The game hands the bytes to its
# background writer, so the kill waits for the new file itself: a kill between the hand-off and the
# rename would only leave the old session, whole.
saved() { grep -q "^440,630,$((W * 3)),$((H * 3)),1" "$(vx_file VOLDRIX.INI)"; }
vx_wait_until 20 saved || vx_fail "no autosave of the dropped piece: $(grep -n '^[0-9]*,[0-9]*,[0-9]*,[0-9]*,1' "$(vx_file VOLDRIX.INI)" || true)"
kill -KILL "$VX_GAME_PID"
wait "$VX_GAME_PID" 2>/dev/null || true
VX_GAME_PID=""
vx_wait_until 10 vx_window_gone . || vx_fail "the killed game's windows stayed"
[[ -z "$(find "$VX_APP" -maxdepth 1 -name 'VOLDRIX.INI?*' -print -quit)" ]] || vx_fail "a temporary session file was left"
# What a kill inside the write itself leaves, the temporary file half-written, the next start removes.
printf '"PRUEBA.BMP",50' >"$(vx_file VOLDRIX.INI.k1Ll3D)"

vx_start_game "$AP" 0 FFFFFF
vx_settle restarted
[[ ! -e "$(vx_file VOLDRIX.INI.k1Ll3D)" ]] || vx_fail "the next start left a killed write's temporary file"
diff=$(vx_region_diff "$dropped" 0 0 "$SHOT")
((diff == 0)) || vx_fail "after SIGKILL the next start differs from the board at the kill in $diff pixels"
vx_log "the autosave kept the dropped piece across a SIGKILL"
vx_stop_game
