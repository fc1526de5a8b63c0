# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A program folder without a session file: after the splash the player is told that the last
# session's file is missing, the settings dialog opens before the game window, the player chooses
# a picture, 5 x 5 cells of "Círculos/Rect." and accepts, and the game starts with that puzzle; the
# session written by the autosave brings the same board back at the next start, without the dialog.
source "$(dirname "$0")/lib.sh"
vx_init "$@"
rm -f "$(vx_file VOLDRIX.INI)"
vx_test_picture "$(vx_file PRUEBA.BMP)" 640 480
vx_start_xvfb
vx_launch

# The splash covers the screen until a key ends it.
splash=$(vx_wait_window . 20)
read -r _ _ sw sh < <(vx_window_geometry "$splash")
[[ "$sw $sh" == "1024 768" ]] || vx_fail "the splash is ${sw}x${sh}, expected the whole screen"
vx_key space

# The notice of error 53 has three lines: 400 x (16 * 3 + 135), centred on the screen.
dialog=$(vx_wait_window_of_size 400 183 20)
read -r dx dy _ _ < <(vx_window_geometry "$dialog")
[[ "$dx $dy" == "312 292" ]] || vx_fail "the notice is at $dx,$dy, expected centred at 312,292"
vx_window_gone '^Volderix$' || vx_fail "the game window is shown before the notice is closed"
shot=$(vx_shot)
# Between the title's frame and the message's frame the dialog is plain light grey, wall to wall.
grey=$(vx_count_colour "$shot" C0C0C0 $((dx + 4)) $((dy + 39)) 392 9)
[[ "$grey" == "3528" ]] || vx_fail "the notice's grey band has $grey light grey pixels of 3528"
# The title label's navy text lies inside its sunken frame.
navy=$(vx_count_colour "$shot" 000080 $((dx + 20)) $((dy + 15)) 365 22)
((navy > 50)) || vx_fail "no navy title text in the notice ($navy pixels)"

vx_key Return
vx_wait_window_closed 400 183 "the notice did not close on a key"

# The settings dialog, 640 x 480 and centred, comes before the game window.
dialog=$(vx_wait_window_of_size 640 480 20)
read -r dx dy _ _ < <(vx_window_geometry "$dialog")
[[ "$dx $dy" == "192 144" ]] || vx_fail "the settings dialog is at $dx,$dy, expected centred at 192,144"
vx_window_gone '^Volderix$' || vx_fail "the game window is shown before the settings dialog is closed"
shot=$(vx_shot)
# Its raised frame: white along the top, dark grey along the bottom.
[[ "$(vx_pixel "$shot" $((dx + 100)) "$dy")" == "FFFFFF" ]] || vx_fail "no white top edge on the dialog"
[[ "$(vx_pixel "$shot" $((dx + 100)) $((dy + 479)))" == "808080" ]] || vx_fail "no dark grey bottom edge on the dialog"

# The player picks PRUEBA.BMP in the file list by typing its name there.
vx_click $((dx + 5 + 130 + 40)) $((dy + 6 + 52 + 6))
vx_type "PRUEBA"
# Its preview: the top-left of the 240 x 180 box shows the picture, not the white of an empty box.
preview_shown() { [[ "$(vx_pixel_now $((dx + 5 + 8 + 2)) $((dy + 6 + 209 + 2)))" != "FFFFFF" ]]; }
vx_wait_until 10 preview_shown || vx_fail "the preview does not show the chosen picture"
# "Círculos/Rect." (shape 2), then the first entry of the piece-count list: 5 x 5 x 2 for 640 x 480.
vx_click $((dx + 282 + 103 + 16)) $((dy + 6 + 30 + 16))
vx_click $((dx + 449 + 9 + 60)) $((dy + 37 + 25 + 6))
vx_key Home
cp "$(vx_shot)" "$VX_TMP/shots/dialog.png"
# Accept.
vx_click $((dx + 558 + 28)) $((dy + 414 + 28))

# Then the game window covers the screen, with the default maroon background over its work area.
game=$(vx_wait_window '^Volderix$' 30)
read -r gx gy gw gh < <(vx_window_geometry "$game")
[[ "$gx $gy $gw $gh" == "0 0 1024 768" ]] || vx_fail "the game window is ${gw}x${gh} at $gx,$gy, expected the whole screen"
work_area_shown() { (($(vx_count_colour "$(vx_shot "$VX_TMP/game.png")" 800000) > 1024 * 768 / 2)); }
vx_wait_until 10 work_area_shown ||
  vx_fail "only $(vx_count_colour "$VX_TMP/game.png" 800000) maroon pixels: the work area is not on the screen"
# The 50 pieces of the 640 x 480 picture lie over it: about that many pixels are not maroon (the
# scroll bars add some, overlapping pieces hide some).
other=$((1024 * 768 - $(vx_count_colour "$VX_TMP/game.png" 800000)))
((other > 200000 && other < 400000)) || vx_fail "$other pixels are not maroon: not the pieces of a 640 x 480 picture"
# Family 2 cuts a circle out of every cell: the white cut lines of the maroon background draw arcs,
# so there are many more of them than the straight outlines of 50 rectangles would give.
white=$(vx_count_colour "$VX_TMP/game.png" FFFFFF)
((white > 5000)) || vx_fail "only $white white pixels of cut lines"
vx_game_running || vx_fail "the game ended"

# The accepted settings are written once the game has been quiet for a moment.
ini=$(vx_file VOLDRIX.INI)
vx_wait_until 20 test -s "$ini" || vx_fail "no session file was written after the settings were accepted"
line13=$(sed -n 13p "$ini")
[[ "$line13" == '"PRUEBA.BMP",50,5,0,2,'* ]] || vx_fail "the session's line 13 is '$line13'"
cp "$VX_TMP/game.png" "$VX_TMP/before.png"
vx_end_game

# The next start restores that board as it was, and no settings dialog opens.
vx_launch
waited=0
until xdotool search --onlyvisible --name '^Volderix$' >/dev/null 2>&1; do
  vx_game_running || vx_fail "the game ended during the second start"
  vx_window_of_size 640 480 >/dev/null && vx_fail "the settings dialog opened although the session has an admitted picture"
  xdotool key space 2>/dev/null || true
  vx_sleep_step waited 30 || vx_fail "the game window did not come back within 30 s"
done
same_board() {
  vx_shot "$VX_TMP/after.png" >/dev/null
  local ae
  ae=$(compare -metric AE "$VX_TMP/before.png" "$VX_TMP/after.png" null: 2>&1) || true
  [[ "$ae" == "0" ]]
}
vx_wait_until 10 same_board ||
  vx_fail "the restored board differs from the one left: $(compare -metric AE "$VX_TMP/before.png" "$VX_TMP/after.png" null: 2>&1) pixels"
vx_log "start without a session file opens the settings dialog, cuts the chosen puzzle, and the next start restores it"
