# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A saved game with fewer piece lines than its grid: the player is told once that it was damaged and
# a new one dealt, the damaged file stays beside the session file as VOLDRIX.INI.bad, and the game
# saved at the end is whole (13 lines and one per piece) while the kept copy is unchanged.
source "$(dirname "$0")/lib.sh"
vx_init "$@"
fixture="$(cd "$(dirname "$0")/../fixtures/hostile" && pwd)/session-fewer-piece-lines.ini"
cp "$fixture" "$(vx_file VOLDRIX.INI)"
vx_start_xvfb
vx_launch

vx_wait_window . 20 >/dev/null
vx_key space
# One notice of three lines (400 x 183).
vx_wait_window_of_size 400 183 20 >/dev/null
vx_shot "$VX_TMP/shots/damaged-session.png" >/dev/null
cmp -s "$fixture" "$(vx_file VOLDRIX.INI.bad)" || vx_fail "the damaged session is not kept as VOLDRIX.INI.bad"
vx_key Return
vx_wait_window '^Volderix$' 20 >/dev/null
vx_wait_window_closed 400 183 "the notice did not close"
vx_window_of_size 400 183 >/dev/null && vx_fail "a second notice is open"

# A termination signal saves the new game; the kept copy stays as it was.
kill -TERM "$VX_GAME_PID"
vx_wait_exit 20 >"$VX_TMP/rc"  # in this shell: the game is its child
rc=$(<"$VX_TMP/rc")
[[ "$rc" == 0 ]] || vx_fail "the game ended with status $rc"
lines=$(wc -l <"$(vx_file VOLDRIX.INI)")
[[ "$lines" == 78 ]] || vx_fail "the saved session has $lines lines, expected 13 + 64 + the window mode"
cmp -s "$fixture" "$(vx_file VOLDRIX.INI.bad)" || vx_fail "the kept copy changed at the end"
if [[ -n "${VX_KEEP_SHOTS:-}" ]]; then cp "$VX_TMP"/shots/*.png "$VX_KEEP_SHOTS/"; fi
vx_log "a damaged session is told once and kept beside the new one"
