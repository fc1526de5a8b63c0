#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The game as a Wayland client of weston's desktop shell, which has a panel along the top: the splash
# and the game cover the whole screen, over the panel; the settings dialog, the history window and
# the exit question open centred over the game, which stays full-screen beneath them; a press beside
# the question leaves it open, a key answers it; the exit through button 11 writes the session, with
# the piece just dropped at its new place.
# wayland_windows_kiosk.sh runs it under the kiosk shell.
source "$(dirname "$0")/lib.sh"
vx_init "$@"
VX_SERVER=${VX_SERVER:-weston-desktop}
vx_start_display

N=4
PIC_W=640 PIC_H=480
W=$((PIC_W / N)) H=$((PIC_H / N))
FONDO=4 FONDO_RGB=0000FF
# Buttons 2, 10 and 11 in the always-visible bar: 56-pixel buttons 58 apart from y 3, at the right
# edge of the work area.
BAR_X=$((1024 - 16 - 62 + 3))
boton_x=$((BAR_X + 28))
boton_y() { case $1 in 2) echo $((3 + 28)) ;; 10) echo $((61 + 28)) ;; 11) echo $((119 + 28)) ;; esac; }
pulsa() { vx_click "$boton_x" "$(boton_y "$1")"; }

vx_test_picture "$(vx_file PRUEBA.BMP)" "$PIC_W" "$PIC_H"
# Every piece at home but piece 1, loose at 700,560.
{
  vx_session_head "$FONDO" '#FALSE#' $((N * N)) "$N" 0 "2 10 11"
  vx_session_pieces "$N" "$W" "$H" 700 560
} >"$(vx_file VOLDRIX.INI)"

# game_view <title regex>: the geometry "X Y W H" of the game's window of that title.
game_view() { local id; id=$(vx_find_window "$1" | head -n 1) && [[ -n $id ]] && vx_window_geometry "$id"; }
covers_screen() { [[ "$(game_view "$1")" == "0 0 1024 768" ]]; }

# The splash: a black screen with its framed panel in the middle, the panel of the shell hidden.
vx_launch
vx_wait_until 20 covers_screen '^es\.volderix\.Volderix$' || vx_fail "the splash does not cover the screen: $(vx_weston_views | grep " $VX_GAME_PID " || true)"
vx_expect_pixel 500 10 000000 10
vx_log "the splash covers the screen, over the panel"

waited=0
until covers_screen '^Volderix$' && vx_pixel_is 900 700 "$FONDO_RGB"; do
  vx_game_running || vx_fail "the game ended during start-up"
  xdotool key space 2>/dev/null || true
  vx_sleep_step waited "$VX_TIMEOUT" || vx_fail "the game does not cover the screen: $(vx_weston_views | grep " $VX_GAME_PID " || true)"
done
vx_move 600 400
vx_settle game
vx_crop "$SHOT" 0 0 900 40 "$VX_TMP/top.png"
vx_log "the game covers the screen"

# opens_centred <button> <w> <h> <what>: the button opens a w x h window centred on the game, and the
# top of the screen still shows the game, not the panel. Its id goes to OPENED.
opens_centred() {
  pulsa "$1"
  OPENED=$(vx_wait_window_of_size "$2" "$3")
  read -r x y _ _ < <(vx_window_geometry "$OPENED")
  ((x == (1024 - $2) / 2 && y == (768 - $3) / 2)) || vx_fail "$4 opened at $x,$y, not centred at $(((1024 - $2) / 2)),$(((768 - $3) / 2))"
  vx_settle "open$1"
  vx_expect_region "$SHOT" 0 0 "$VX_TMP/top.png"
  covers_screen "^Volderix$" || vx_fail "with $4 open the game no longer covers the screen: $(vx_weston_views | grep " $VX_GAME_PID " || true)"
  vx_log "$4 opened centred over the game, which stays over the panel"
}

opens_centred 2 640 480 "the settings dialog"
vx_click $((x + 462 + 28)) $((y + 414 + 28)) # its red cross
vx_wait_window_closed 640 480 "the settings dialog stayed open"
opens_centred 10 541 344 "the history window"
vx_click $((x + 15)) $((y + 16)) # its exit icon
vx_wait_window_closed 541 344 "the history window stayed open"

# Piece 1 dropped elsewhere, then at once the exit question, whose green tick ends the game.
vx_press $((700 + W / 2)) $((560 + H / 2))
vx_move $((650 + W / 2)) $((540 + H / 2))
vx_release $((600 + W / 2)) $((520 + H / 2))
opens_centred 11 400 151 "the exit question"
# A press beside it leaves it open; a key reaches it and answers it.
vx_click 100 600
vx_settle beside
vx_window_of_size 400 151 >/dev/null || vx_fail "a press beside the exit question closed it"
vx_game_running || vx_fail "a press beside the exit question ended the game"
vx_key Return
vx_wait_exit 20 >"$VX_TMP/rc"
rc=$(<"$VX_TMP/rc")
[[ "$rc" == 0 ]] || vx_fail "the accepted exit ended with status $rc"
grep -q "^600,520,$((W * 3)),$((H * 3)),1" "$(vx_file VOLDRIX.INI)" ||
  vx_fail "the session does not hold piece 1 where it was dropped: $(grep -n ',1.$' "$(vx_file VOLDRIX.INI)" || true)"
vx_log "the exit through button 11 saved the session"
