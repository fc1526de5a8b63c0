# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A program folder that can be written but refuses the marker file (here a folder stands in its
# place): the game plays from the player's folder and says so in a notice of five lines naming both,
# so that the session and the history are found there; the program's files are copied there.
source "$(dirname "$0")/lib.sh"
vx_init "$@"
vx_start_xvfb

mkdir "$VX_APP/CSCD.WRK"
work="$XDG_DATA_HOME/voldrix/Temp/Vqz"
# The working folder is decided before the splash: the notice is the game's first window.
vx_launch
vx_wait_window_of_size 400 215 30 >/dev/null
vx_shot "$VX_TMP/shots/moved.png" >/dev/null
vx_key Return
# Then the splash, which a key ends.
past_splash() { xdotool key space 2>/dev/null; [[ -n "$(vx_find_window '^Volderix$')" ]]; }
vx_wait_until 30 past_splash || vx_fail "no game window after the notice"
cmp -s "$VX_APP/PALMERAS.JPG" "$work/PALMERAS.JPG" || vx_fail "the program's files were not copied to $work"
[[ -f "$work/VOLDRIX.INI" ]] || vx_fail "no session file in $work"
vx_game_running || vx_fail "the game ended"
vx_log "a program folder that refuses the marker is told"
