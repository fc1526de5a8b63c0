#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Escape cancels the settings dialog: another picture, shape and colour chosen by keyboard leave the
# game as it was, and the exit writes the session unchanged.
# VX_SERVER chooses the display server (see vx_start_display); settings_keyboard_cancel_weston.sh runs it under weston.
source "$(dirname "$0")/lib.sh"
vx_init "$@"
vx_start_display

N=3
PIC_W=450 PIC_H=330
W=$((PIC_W / N)) H=$((PIC_H / N))
# Buttons 2 and 11 in the always-visible bar, one column at the right edge of the work area.
BOTON2_X=$((1024 - 16 - 62 + 3 + 28)) BOTON2_Y=$((3 + 28))
vx_test_picture "$(vx_file PRUEBA.BMP)" "$PIC_W" "$PIC_H"
{
  vx_session_head 4 '#FALSE#' $((N * N)) "$N" 1 "2 11"
  for ((i = 1; i <= N * N; i++)); do
    cell=$((N * N - i))
    x=$((W * (cell % N))) y=$((H * (cell / N)))
    printf '%d,%d,%d,%d,%d\r\n' "$((x + 500))" "$y" "$x" "$y" "$i"
  done
} >"$(vx_file VOLDRIX.INI)"
printf '"PantallaCompleta",#TRUE#\r\n' >>"$(vx_file VOLDRIX.INI)"  # the window mode, as the game writes it
cp "$(vx_file VOLDRIX.INI)" "$VX_TMP/before.ini"
vx_start_game $((W * N)) 0 FFFFFF
# The pointer where the click leaves it: a server that draws it shows it there in both screenshots.
vx_move "$BOTON2_X" "$BOTON2_Y"
vx_settle board
cp "$SHOT" "$VX_TMP/board.png"

vx_click "$BOTON2_X" "$BOTON2_Y"
vx_wait_window_of_size 640 480 >/dev/null
# From the drive list: the file list, another picture; past the zoom to the shapes, another one;
# the colours, another one. Then Escape.
vx_key Tab Tab Home Down Down
vx_key Tab Tab Right space Tab Right space
vx_key Escape
vx_wait_window_closed 640 480 "Escape did not close the dialog" 20
vx_settle after
diff=$(vx_screen_diff "$SHOT" "$VX_TMP/board.png" "$BOTON2_X" "$BOTON2_Y")
((diff == 0)) || vx_fail "the board changed in $diff pixels after Escape"

vx_exit_by_keys
# Everything but the playing time (the seventh item of line 13), which ran on meanwhile.
sin_tiempo() { tr -d '\r' <"$1" | sed '13s/^\(\([^,]*,\)\{6\}\)[0-9]*/\1T/'; }
cambios=$(diff <(sin_tiempo "$VX_TMP/before.ini") <(sin_tiempo "$(vx_file VOLDRIX.INI)") || true)
[[ -z "$cambios" ]] || vx_fail "the session changed: $(head -n 6 <<<"$cambios")"
vx_log "Escape left the game and its session as they were"
