# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A working folder whose lock cannot be taken (a folder named VOLDRIX.LCK in its place): the game
# says why in a notice of six lines and ends with status 1, writing nothing; once the folder is gone,
# the next game starts normally.
source "$(dirname "$0")/lib.sh"
vx_init "$@"
vx_start_xvfb

mkdir "$VX_APP/VOLDRIX.LCK"
before=$(cd "$VX_APP" && ls -l --time-style=full-iso && sha256sum VOLDRIX.INI VOLDRIX.HIS)
# The working folder is decided before the splash: the notice is the game's first window.
vx_launch
vx_wait_window_of_size 400 231 30 >/dev/null
vx_shot "$VX_TMP/shots/lock-refused.png" >/dev/null
vx_key Return
vx_expect_exit 1 10
after=$(cd "$VX_APP" && ls -l --time-style=full-iso && sha256sum VOLDRIX.INI VOLDRIX.HIS)
[[ "$after" == "$before" ]] || vx_fail "the refused game changed the working folder:
$(diff <(echo "$before") <(echo "$after"))"

rmdir "$VX_APP/VOLDRIX.LCK"
vx_launch
vx_wait_window . 20 >/dev/null
vx_key space
vx_wait_window '^Volderix$' 30 >/dev/null || vx_fail "the game did not start once the folder was gone"
vx_game_running || vx_fail "the game ended"
vx_log "a lock that cannot be taken is told and nothing is written"
