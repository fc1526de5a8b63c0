#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# F11 switches the game between full screen and a window of its own, whose size the window system
# may change (here as a window manager does, by resizing it); the view's scroll bars and the
# always-visible bar follow the window's edges each time, and F11 brings full screen back exactly.
# The choice is kept in the session: the next start opens in a window, and its file is the older
# one with one more line after the pieces. Under weston's kiosk shell, which keeps every window
# full screen, F11 leaves the game as it is.
source "$(dirname "$0")/lib.sh"
vx_init "$@"
vx_start_display

N=3
vx_start_one_away_game
full=$SHOT
# What stands at the window's edges in full screen: the bar (Barajar, Salir and the strip, 62 x 145
# left of the vertical scroll bar) and the corner square between the two scroll bars.
vx_crop "$full" 946 0 62 145 "$VX_TMP/bar.png"
vx_crop "$full" 1008 752 16 16 "$VX_TMP/corner.png"

game() { vx_wait_window '^Volderix$'; }
size_is_not() { [[ "$(vx_window_geometry "$(game)" | cut -d' ' -f3,4)" != "$1" ]]; }
size_is() { [[ "$(vx_window_geometry "$(game)" | cut -d' ' -f3,4)" == "$1" ]]; }

# The game's own part of its window: under weston's desktop shell, Qt draws its decoration around
# it, a title bar of 30 pixels and a border of 3 (Qt's bradient decoration).
content() {
  local x y w h
  read -r x y w h < <(vx_window_geometry "$(game)")
  if [[ -n "$VX_WAYLAND" ]]; then echo "$((x + 3)) $((y + 30)) $((w - 6)) $((h - 33))"; else echo "$x $y $w $h"; fi
}

# The edges of the window show what full screen showed at the screen's edges (the game lays itself
# out again once the window system has told it the new size: polled).
edges_follow() {
  local x y w h shot
  read -r x y w h < <(content)
  shot=$(vx_shot "$VX_TMP/edges.png")
  (($(vx_region_diff "$shot" $((x + w - 78)) "$y" "$VX_TMP/bar.png") == 0)) &&
    (($(vx_region_diff "$shot" $((x + w - 16)) $((y + h - 16)) "$VX_TMP/corner.png") == 0))
}
expect_edges() {
  size_is_not "1024 768" || vx_fail "$1: the window is full screen"
  vx_wait_until 10 edges_follow || {
    vx_shot "$VX_TMP/shots/$1.png" >/dev/null
    vx_fail "$1: the bars are not at the window's edges"
  }
  vx_settle "$1"
  vx_log "$1: $(content), the bars at its edges"
}

# weston gives the keys to the window last clicked, which a new window of its own is not yet:
# a click on its title bar, as a player's.
focus_game() {
  [[ -n "$VX_WAYLAND" ]] || return 0
  local x y w h
  read -r x y w h < <(vx_window_geometry "$(game)")
  vx_click $((x + w / 2)) $((y + 12))
  vx_move 0 0  # where the first screenshot had weston's pointer
}

if [[ ${VX_SERVER:-xvfb} == weston-kiosk ]]; then
  vx_key F11
  vx_settle kiosk_f11
  diff=$(vx_screen_diff "$SHOT" "$full" 0 0)
  ((diff == 0)) || vx_fail "F11 under the kiosk shell changed $diff pixels"
  size_is "1024 768" || vx_fail "the kiosk shell's window is no longer full screen"
  vx_exit_by_keys
  # The request is kept for a desktop that honours it; the kiosk starts the game full screen again.
  vx_start_game 480 0 FFFFFF
  vx_settle kiosk_restarted
  size_is "1024 768" || vx_fail "the kiosk shell's second start is not full screen"
  diff=$(vx_screen_diff "$SHOT" "$full" 0 0)
  ((diff == 0)) || vx_fail "the kiosk's second start differs from the first in $diff pixels"
  vx_log "the kiosk shell keeps the game full screen; F11 changes nothing there"
  exit 0
fi

vx_key F11
vx_wait_until 10 size_is_not "1024 768" || vx_fail "F11 left the game full screen"
expect_edges window

# As a window manager resizes it (Xvfb has none: the journey does it; weston's desktop shell
# is asked through the window's own decoration-less resize by the same call).
if [[ -z "$VX_WAYLAND" ]]; then
  xdotool windowsize "$(game)" 700 520 || vx_fail "cannot resize the window"
  vx_wait_until 10 size_is "700 520" || vx_fail "the window did not take the new size"
  expect_edges resized
fi

focus_game
vx_key F11
vx_wait_until 10 size_is "1024 768" || { vx_shot "$VX_TMP/shots/not_full.png" >/dev/null; vx_fail "F11 did not bring full screen back: $(vx_window_geometry "$(game)")"; }
vx_settle full_again
diff=$(vx_screen_diff "$SHOT" "$full" 0 0)
((diff == 0)) || vx_fail "full screen again differs from the first in $diff pixels"
vx_log "F11 again: full screen as at the start"

# A window of its own is kept for the next start, on a line after the pieces.
vx_key F11
vx_wait_until 10 size_is_not "1024 768" || vx_fail "the second F11 left the game full screen"
vx_exit_by_keys
ini=$(vx_file VOLDRIX.INI)
[[ $(wc -l <"$ini") == $((13 + N * N + 1)) ]] || vx_fail "the session has $(wc -l <"$ini") lines"
[[ "$(tail -n 1 "$ini")" == $'"PantallaCompleta",#FALSE#\r' ]] || vx_fail "last line: $(tail -n 1 "$ini")"
waited=0
vx_launch
vx_wait_window . >/dev/null
until [[ -n "$(vx_find_window '^Volderix$')" ]] && size_is_not "1024 768"; do
  vx_game_running || vx_fail "the second start ended"
  xdotool key space 2>/dev/null || true
  vx_sleep_step waited 30 || vx_fail "the second start did not open a window of its own"
done
expect_edges restarted
focus_game
vx_key F11
vx_wait_until 10 size_is "1024 768" || vx_fail "F11 after the restart did not go full screen"
vx_exit_by_keys
grep -q '^"PantallaCompleta",#TRUE#' "$ini" || vx_fail "full screen was not kept"
vx_log "the window mode was kept across a restart, and full screen again"
