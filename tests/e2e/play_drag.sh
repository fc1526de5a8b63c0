#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A real drag over a heap of Irregulares pieces: one piece from the third place of the stack is
# dragged across the heap and back to where it lay. Halfway, and after the drop, the screen equals
# the same board started afresh from the session the game would save then (the same places, that
# piece on top): no trail, no hole, the piece whole while it moves. The screenshots are kept (VX_SHOTS_DIR, default e2e-shots in the build folder).
# VX_SERVER chooses the display server (see vx_start_display); play_drag_weston*.sh run it under weston,
# where the piece must move as a sub-surface of its own while it is dragged.
source "$(dirname "$0")/lib.sh"
vx_init "$@"
vx_start_display

N=4
PIC_W=500 PIC_H=380
W=$((PIC_W / N)) H=$((PIC_H / N))
AP=$((W * N)) AH=$((H * N))
FONDO=4
KEEP=${VX_SHOTS_DIR:-$VX_BUILD/e2e-shots}
mkdir -p "$KEEP" 2>/dev/null || KEEP=""
vx_test_picture "$(vx_file PRUEBA.BMP)" "$PIC_W" "$PIC_H"

# Piece 1 lies at 560,430, third in the stack under pieces 2 and 3, which lie away from it; pieces
# 4..16 make a heap under it. `order` lists the piece at each stacking place.
P1X=560 P1Y=430
place_x() { case $1 in 1) echo "$P1X" ;; 2) echo 860 ;; 3) echo 860 ;; *) echo $((520 + 25 * ($1 - 4))) ;; esac; }
place_y() { case $1 in 1) echo "$P1Y" ;; 2) echo 620 ;; 3) echo 420 ;; *) echo $((470 + 12 * (($1 - 4) % 4))) ;; esac; }
write_ini() {
  local -a order=("$@")
  local i cell
  {
    vx_session_head "$FONDO" '#FALSE#' $((N * N)) "$N" 1
    for ((i = 1; i <= N * N; i++)); do
      cell=$((N * N - i))
      printf '%d,%d,%d,%d,%d\r\n' "$(place_x "$i")" "$(place_y "$i")" $((W * (cell % N))) $((H * (cell / N))) \
        "${order[i - 1]}"
    done
  } >"$(vx_file VOLDRIX.INI)"
}
rest=$(seq 4 $((N * N)))

VX_KEEP_AS=${KEEP:+$KEEP/$(basename "$0" .sh)_}

# shellcheck disable=SC2086
write_ini 2 3 1 $rest
vx_start_game "$AP" 0 FFFFFF
vx_settle start

# The middle of the piece's cell is inside it, and nothing lies over it there.
from_x=$((560 + W / 2)) from_y=$((430 + H / 2))
vx_press "$from_x" "$from_y"
# Each step is given time to reach the screen: a piece drawn late (or never) shows.
for dx in 40 80 120 160 200 240 280 240 180 120 60 30 0; do
  vx_move $((from_x + dx)) $((from_y + dx / 4))
  if ((dx == 280)); then
    vx_settle dragging
    halfway=$SHOT
    # Under Wayland the compositor moves the piece as a surface of its own over the board.
    if [[ -n "$VX_WAYLAND" ]] && ! vx_weston_views | grep -q "^wl_subsurface $VX_GAME_PID "; then
      vx_fail "halfway the piece is drawn on the board, not moved as a surface of its own"
    fi
  else
    VX_KEEP_AS="" vx_settle step
  fi
done
vx_release "$from_x" "$from_y"
vx_settle dropped
dropped=$SHOT
if [[ -n "$VX_WAYLAND" ]] && vx_weston_views | grep -q "^wl_subsurface $VX_GAME_PID "; then
  vx_fail "after the drop the piece's own surface is still there"
fi
vx_end_game

# The board started afresh with piece 1 on top at (P1X, P1Y) must look as the screenshot $1, taken
# with the pointer at $4,$5; $2 names the fresh screenshot, $3 says when $1 was taken.
same_as_fresh() {
  # shellcheck disable=SC2086
  write_ini 1 2 3 $rest
  vx_start_game "$AP" 0 FFFFFF
  vx_move "$4" "$5"
  vx_settle "$2"
  diff=$(vx_screen_diff "$1" "$SHOT" "$4" "$5")
  ((diff == 0)) || vx_fail "$3 the screen differs from that board started afresh in $diff pixels (see $1)"
  vx_log "$3 the screen shows the board as a fresh start draws it"
}

same_as_fresh "$dropped" fresh "after the drag across the heap and back" "$from_x" "$from_y"
vx_end_game
# Halfway the piece lay 280, 70 from its place, on top of the heap, whole.
P1X=$((560 + 280)) P1Y=$((430 + 70))
same_as_fresh "$halfway" fresh_halfway "halfway through the drag" $((from_x + 280)) $((from_y + 70))
vx_stop_game
