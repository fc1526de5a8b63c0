#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The window manager's close request (WM_DELETE_WINDOW to the game's window, as a close button sends
# it) asks the exit question every time: on the quiet board, several times over, and again with the
# machine busy. Each question is declined and the next request sent; the last one
# is accepted and the game ends with status 0. (weston sends no close request of its own to a window
# without decorations: this journey is the X11 one.)
source "$(dirname "$0")/lib.sh"
vx_init "$@"
vx_start_xvfb

vx_start_one_away_game
juego=$(vx_wait_window '^Volderix$')

cierra() { python3 "$(dirname "$0")/wm_message.py" close "$juego" || vx_fail "the close request could not be sent"; }

# The question's answer: the red cross declines, the green tick accepts.
responde() {
  local pregunta=$1 x=$2 qx qy
  read -r qx qy _ _ < <(vx_window_geometry "$pregunta")
  vx_click $((qx + x)) $((qy + 110))
}

# A busy machine: a few children that spin until the journey ends them.
carga=()
trap 'rc=$?; for p in "${carga[@]}"; do kill "$p" 2>/dev/null || true; done; vx_cleanup $rc' EXIT
ROUNDS=${VX_CLOSE_ROUNDS:-6}
for ((r = 1; r <= ROUNDS; r++)); do
  if ((r == ROUNDS / 2 + 1)); then
    for ((c = 0; c < 4; c++)); do (while :; do :; done) & carga+=($!); done
    vx_log "the rounds from $r on run with the machine busy"
  fi
  cierra
  pregunta=$(vx_wait_window_of_size 400 151 10)
  vx_game_running || vx_fail "round $r: the game ended"
  if ((r < ROUNDS)); then
    responde "$pregunta" 278
    vx_wait_window_closed 400 151 "round $r: the question stayed after it was declined"
    vx_game_running || vx_fail "round $r: the game ended although the exit was declined"
  else
    responde "$pregunta" 128
  fi
  vx_log "round $r: the close request asked the question"
done
vx_wait_exit 20 >"$VX_TMP/rc"
[[ "$(<"$VX_TMP/rc")" == 0 ]] || vx_fail "the accepted exit ended with status $(<"$VX_TMP/rc")"
vx_log "every close request asked the question; the accepted one ended the game"
