# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Damaged files at start-up: a history file of a thousand damaged lines and a session whose picture is
# a metafile that once kept its decoder busy for minutes. The player meets one notice about the
# history (closed with an arrow key, which gives no character), then, within the metafile child's
# deadline, the notice that the picture cannot be loaded (closed with an F-key).
source "$(dirname "$0")/lib.sh"
vx_init "$@"
fixtures=$(cd "$(dirname "$0")/../fixtures" && pwd)
cp "$fixtures/history-text-in-numbers.his" "$(vx_file VOLDRIX.HIS)"
cp "$fixtures/wmf-thick-pen.wmf" "$(vx_file PLUMA.WMF)"
{
  printf '"%s",50,3,2,#FALSE#,"Prueba   ",100,2,2\r\n' "$(vx_file PLUMA.WMF)"
  for ((i = 1; i <= 11; i++)); do printf '#TRUE#,#FALSE#\r\n'; done
  printf '"PLUMA.WMF",64,8,0,1,-1,0,100,"/","%s"\r\n' "$VX_APP"
} >"$(vx_file VOLDRIX.INI)"
vx_start_xvfb
vx_launch

# close_notice <key> <w> <h> <what>: the key closes the open notice of that size.
close_notice() {
  vx_key "$1"
  vx_wait_window_closed "$2" "$3" "the $4 did not close on $1"
}

vx_wait_window . 20 >/dev/null
vx_key space

# One notice of three lines (400 x 183) for the whole history file.
vx_wait_window_of_size 400 183 20 >/dev/null
vx_shot "$VX_TMP/shots/history-notice.png" >/dev/null
close_notice Down 400 183 "history notice"

# The picture's notice has six lines (400 x 231); the child gives up after its deadline of 4 s.
start=$SECONDS
vx_wait_window_of_size 400 231 15 >/dev/null
((SECONDS - start <= 8)) || vx_fail "the picture's notice came after $((SECONDS - start)) s"
vx_window_of_size 400 183 >/dev/null && vx_fail "a second history notice is open"
vx_shot "$VX_TMP/shots/picture-notice.png" >/dev/null
close_notice F5 400 231 "picture's notice"
vx_game_running || vx_fail "the game ended"
if [[ -n "${VX_KEEP_SHOTS:-}" ]]; then cp "$VX_TMP"/shots/*.png "$VX_KEEP_SHOTS/"; fi
vx_log "damaged history and a runaway metafile give one notice each"
