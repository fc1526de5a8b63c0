# A program folder without a session file: after the splash the player is told that the last
# session's file is missing, and the game then starts with the defaults over the whole screen.
source "$(dirname "$0")/lib.sh"
vx_init "$@"
rm -f "$(vx_file VOLDRIX.INI)"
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
waited=0
while vx_window_of_size 400 183 >/dev/null; do
  vx_sleep_step waited 10 || vx_fail "the notice did not close on a key"
done

# Then the game window covers the screen, with the default maroon background over its work area.
game=$(vx_wait_window '^Volderix$' 30)
read -r gx gy gw gh < <(vx_window_geometry "$game")
[[ "$gx $gy $gw $gh" == "0 0 1024 768" ]] || vx_fail "the game window is ${gw}x${gh} at $gx,$gy, expected the whole screen"
work_area_shown() { (($(vx_count_colour "$(vx_shot "$VX_TMP/game.png")" 800000) > 1024 * 768 / 2)); }
vx_wait_until 10 work_area_shown ||
  vx_fail "only $(vx_count_colour "$VX_TMP/game.png" 800000) maroon pixels: the work area is not on the screen"
vx_game_running || vx_fail "the game ended"
vx_log "start without a session file works"
