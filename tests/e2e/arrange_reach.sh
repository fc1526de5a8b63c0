#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# "Ordenar piezas" at the default speed on a 6 x 6 Irregulares game of an 800 x 600 picture with 30
# loose pieces (more than the edges' first grid holds): the arrange ends within a few seconds, and
# every loose piece lies with its whole box, tabs included, on the work area, both on the screen and
# in the session the game then saves.
# VX_SERVER chooses the display server (see vx_start_display); arrange_reach_weston.sh runs it under weston.
source "$(dirname "$0")/lib.sh"
vx_init "$@"
vx_start_display

N=6 PIC_W=800 PIC_H=600
W=$((PIC_W / N)) H=$((PIC_H / N))
# The knobs' margins of a 133 x 100 cell, and the work area of 1008 x 800 behind the 1008 x 752 view.
MX=20 MY=27 AREA_W=1008 AREA_H=800
vx_test_picture "$(vx_file PRUEBA.BMP)" "$PIC_W" "$PIC_H"
# Pieces 1..6 (the bottom row) at home; 7..36 loose over the band below the puzzle, in three rows.
{
  vx_session_head 4 '#FALSE#' $((N * N)) "$N" 1 "4 7 11" | sed '1s/,100,2,2\r$/,50,2,2\r/'
  for ((i = 1; i <= N * N; i++)); do
    cell=$((N * N - i))
    hx=$((W * (cell % N))) hy=$((H * (cell / N)))
    if ((i <= N)); then
      printf '%d,%d,%d,%d,%d\r\n' "$hx" "$hy" "$hx" "$hy" "$i"
    else
      printf '%d,%d,%d,%d,%d\r\n' $((30 + (i % 10) * 85)) $((630 + (i / 10) * 30)) "$hx" "$hy" "$i"
    fi
  done
} >"$(vx_file VOLDRIX.INI)"
grep -q '^"[^"]*",50,4,2,#FALSE#,"Prueba   ",50,2,2' "$(vx_file VOLDRIX.INI)" || vx_fail "the session is not at speed 50"
KEEP=${VX_SHOTS_DIR:-$VX_BUILD/e2e-shots}
mkdir -p "$KEEP" 2>/dev/null || KEEP=""
VX_KEEP_AS=${KEEP:+$KEEP/$(basename "$0" .sh)_}

# The empty home of the top-left piece shows the blue background once the board is up.
vx_start_game $((W / 2)) $((H / 2)) 0000FF
vx_settle before
# Button 7, the second of the always-visible bar's three.
vx_click 977 89
vx_move 500 300
vx_settle arranged

kill -TERM "$VX_GAME_PID"
vx_expect_exit 0 20 "after SIGTERM"
ini=$(vx_file VOLDRIX.INI)
sueltas=0 fuera=0 vistas=0
while IFS=', ' read -r x y hx hy _; do
  ((x == hx && y == hy)) && continue
  sueltas=$((sueltas + 1))
  if ((x - MX < 0 || y - MY < 0 || x + W + MX > AREA_W || y + H + MY > AREA_H)); then
    fuera=$((fuera + 1))
    vx_log "a piece lies at $x,$y, its box not wholly on the work area"
  fi
  # On the screen: where its box is in the view, the middle of its cell shows the picture, not the
  # blue background.
  if ((y + H / 2 < 752)) && [[ "$(vx_pixel "$SHOT" $((x + W / 2)) $((y + H / 2)))" != 0000FF ]]; then
    vistas=$((vistas + 1))
  fi
done < <(sed -n "14,$((13 + N * N))p" "$ini" | tr -d '\r')
((sueltas == 30)) || vx_fail "$sueltas loose pieces in the saved session, not 30"
((fuera == 0)) || vx_fail "$fuera of the 30 arranged pieces are not wholly on the work area (see $SHOT)"
((vistas > 0)) || vx_fail "no arranged piece shows on the screen (see $SHOT)"
vx_log "30 loose pieces arranged, every one wholly on the work area; $vistas show their middle in the view"
