#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The game's own CPU per scroll step under Xvfb, the button bar over the view as a player has it:
# clicks on the horizontal bar's right arrow, one pixel each, against as many clicks at the end of
# the range, where the view does not move (the click, the bar's own drawing, the event handling).
# utime + stime from /proc/<pid>/stat of the game and of the X server. Not a test: it prints the figures.
# Usage: tools/cpu_scroll.sh <app dir> <build dir> [clicks, 200 by default] [screenshot.png at the end]
source "$(dirname "$0")/../tests/e2e/lib.sh"
CLICKS=${3:-200}
vx_init "$1" "$2"
vx_start_xvfb

# A 3 × 3 Irregulares game of a 1024 × 768 picture: a work area of 1223 × 968, a horizontal range of 215.
N=3 PIC_W=1024 PIC_H=768 RANGE=215
W=$((PIC_W / N)) H=$((PIC_H / N))
((CLICKS <= RANGE)) || vx_fail "at most $RANGE clicks"
vx_test_picture "$(vx_file PRUEBA.BMP)" "$PIC_W" "$PIC_H"
vx_session_one_away "$N" "$W" "$H" 400 300 "1 2 3 4 5 6 7 8 9 10 11"
# The empty home of piece 1 shows the blue background once the board is up.
HX=$((W * (N - 1) + W / 2)) HY=$((H * (N - 1) + H / 2))
vx_start_game "$HX" "$HY" 0000FF
sleep 1

ticks() { awk '{ sub(/.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)
# Game and server ticks over <clicks> clicks on the right arrow.
clicks() {
  local g0 x0 i
  g0=$(ticks "$VX_GAME_PID") x0=$(ticks "$VX_XVFB_PID")
  for ((i = 0; i < $1; i++)); do xdotool click 1; done
  sleep 0.5
  echo $(($(ticks "$VX_GAME_PID") - g0)) $(($(ticks "$VX_XVFB_PID") - x0))
}
vx_move 1000 760
# The puzzle's right border line, at x = W × N of the work area, tells how far the view has moved;
# it is read on a row below the button bar, which covers the home's middle row.
LINE_Y=$((H * N - 64))
scrolled_by() { vx_pixel_is $((W * N - $1)) "$LINE_Y" FFFFFF && vx_pixel_is $((W * N - $1 - 1)) "$LINE_Y" 0000FF; }
read -r game server < <(clicks "$CLICKS")
scrolled_by "$CLICKS" || vx_fail "the view did not scroll by $CLICKS pixels"
clicks $((RANGE - CLICKS)) >/dev/null
read -r game0 server0 < <(clicks "$CLICKS")
scrolled_by "$RANGE" || vx_fail "the view is not at the end of its range"
awk -v g="$game" -v s="$server" -v g0="$game0" -v s0="$server0" -v hz="$hz" -v n="$CLICKS" 'BEGIN {
  ms = 1000 / hz / n
  printf "per click that scrolls: game %.3f ms, X server %.3f ms\n", g * ms, s * ms
  printf "per click at the end:   game %.3f ms, X server %.3f ms\n", g0 * ms, s0 * ms
  printf "the scroll step itself: game %.3f ms, X server %.3f ms\n", (g - g0) * ms, (s - s0) * ms
}'
[[ -z "${4:-}" ]] || vx_shot "$4" >/dev/null
vx_stop_game
