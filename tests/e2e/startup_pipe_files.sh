# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Named pipes where the game's files should be: the session file, the history file and the session's
# picture. None holds up the start: each is refused as a file that cannot be opened, the player
# meets the reader's own notice within seconds of the splash, and a termination signal still ends
# the game.
source "$(dirname "$0")/lib.sh"
vx_init "$@"
vx_test_picture "$(vx_file PRUEBA.BMP)" 640 480
cp "$(vx_file VOLDRIX.INI)" "$VX_TMP/shipped.ini"
cp "$(vx_file VOLDRIX.HIS)" "$VX_TMP/shipped.his"
vx_start_xvfb

# start_with <notice w> <notice h> <what>: starts the game, ends its splash, and expects the notice of
# that size within 10 s; then ends the game with SIGTERM.
start_with() {
  vx_launch
  vx_wait_window . 20 >/dev/null
  vx_key space
  local start=$SECONDS
  vx_wait_window_of_size "$1" "$2" 10 >/dev/null
  vx_log "$3: the notice came after $((SECONDS - start)) s"
  vx_shot "$VX_TMP/shots/$3.png" >/dev/null
  kill -TERM "$VX_GAME_PID"
  vx_wait_exit 10 >/dev/null
  vx_wait_until 10 vx_window_gone . || vx_fail "$3: the game's windows stayed on the screen"
}

# The session file: "INI ERROR 75" on three lines (400 x 183).
rm -f "$(vx_file VOLDRIX.INI)"
mkfifo "$(vx_file VOLDRIX.INI)"
start_with 400 183 session-pipe

# The history file, with the shipped session: "HIS ERROR 75" on one line (400 x 151).
rm -f "$(vx_file VOLDRIX.INI)" "$(vx_file VOLDRIX.HIS)"
cp "$VX_TMP/shipped.ini" "$(vx_file VOLDRIX.INI)"
mkfifo "$(vx_file VOLDRIX.HIS)"
start_with 400 151 history-pipe

# The session's picture: "Cargar Imagen" on six lines (400 x 231).
rm -f "$(vx_file VOLDRIX.HIS)"
cp "$VX_TMP/shipped.his" "$(vx_file VOLDRIX.HIS)"
mkfifo "$(vx_file TUBO.BMP)"
vx_session_head 3 '#FALSE#' 64 8 1 | sed 's/PRUEBA\.BMP/TUBO.BMP/g' >"$(vx_file VOLDRIX.INI)"
start_with 400 231 picture-pipe

if [[ -n "${VX_KEEP_SHOTS:-}" ]]; then cp "$VX_TMP"/shots/*.png "$VX_KEEP_SHOTS/"; fi
vx_log "named pipes in the place of the session, the history and the picture give their notices"
