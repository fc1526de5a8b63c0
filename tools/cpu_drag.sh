#!/usr/bin/env bash
# The game's own CPU per pointer step while dragging the largest piece (3 × 3 Irregulares of a
# 1024 × 768 picture) under Xvfb: utime + stime of the game from /proc/<pid>/stat over 500 xdotool
# moves, divided by the moves. Not a test: it prints the figure.
# Usage: tools/cpu_drag.sh <app dir> <build dir> [moves] [pieces per side, 3 by default]
# VX_SERVER=weston-desktop (or weston-kiosk) runs the game as a Wayland client of weston nested in
# that Xvfb (see vx_start_display); weston's own CPU is printed too.
source "$(dirname "$0")/../tests/e2e/lib.sh"
MOVES=${3:-500}
vx_init "$1" "$2"
vx_start_display

N=${4:-3} PIC_W=1024 PIC_H=768
W=$((PIC_W / N)) H=$((PIC_H / N))
AP=$((W * N)) AH=$((H * N))
vx_test_picture "$(vx_file PRUEBA.BMP)" "$PIC_W" "$PIC_H"
LX=400 LY=300
# Every piece home but piece 1 (the bottom-right cell), which lies on top in the middle of the view.
vx_session_one_away "$N" "$W" "$H" "$LX" "$LY"
# The empty home of piece 1 shows the blue background once the board is up.
vx_start_game $((W * (N - 1) + W / 2)) $((H * (N - 1) + H / 2)) 0000FF
sleep 1

ticks() { awk '{print $14 + $15}' "/proc/${1:-$VX_GAME_PID}/stat"; }
hz=$(getconf CLK_TCK)
x0=$((LX + W / 2)) y0=$((LY + H / 2))
vx_press "$x0" "$y0"
sleep 0.5
t0=$(ticks)
[[ -z "$VX_WESTON_PID" ]] || w0=$(ticks "$VX_WESTON_PID")
start=$(date +%s.%N)
for ((i = 1; i <= MOVES; i++)); do
  # Back and forth by 9 pixels, each move a real motion of the pointer.
  d=$(((i % 8 < 4 ? i % 8 : 8 - i % 8) * 9))
  xdotool mousemove --sync $((x0 + d)) $((y0 + d)) >/dev/null 2>&1
done
sleep 0.5
t1=$(ticks)
[[ -z "$VX_WESTON_PID" ]] || w1=$(ticks "$VX_WESTON_PID")
end=$(date +%s.%N)
vx_release "$x0" "$y0"
awk -v t=$((t1 - t0)) -v hz="$hz" -v n="$MOVES" -v s="$start" -v e="$end" \
  'BEGIN { printf "game CPU: %d ticks (%d per s) over %d moves = %.3f ms per move (%.1f s of moves)\n", t, hz, n, 1000 * t / hz / n, e - s }'
if [[ -n "$VX_WESTON_PID" ]]; then
  awk -v t=$((w1 - w0)) -v hz="$hz" -v n="$MOVES" \
    'BEGIN { printf "weston CPU: %d ticks over %d moves = %.3f ms per move\n", t, n, 1000 * t / hz / n }'
fi
vx_stop_game
