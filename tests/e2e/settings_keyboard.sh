#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The settings dialog by keyboard alone: with no session the game opens it at start; Tab, the arrows
# and Space choose a picture, a shape and a grid, Return accepts, and the game cut from them is what
# the exit (Alt+F4 and Return) writes to VOLDRIX.INI.
# VX_SERVER chooses the display server (see vx_start_display); settings_keyboard_weston.sh runs it under weston.
source "$(dirname "$0")/lib.sh"
vx_init "$@"
rm -f "$(vx_file VOLDRIX.INI)"
# First in the file list, so that the dialog opens on it; 640 x 480 needs no zoom.
vx_test_picture "$(vx_file 000.BMP)" 640 480
vx_start_display
vx_first_settings

# The focus starts on the drive list. Two stops on, the file list: away from the picture and back.
vx_key Tab Tab Down Up
# On (the clipboard button is disabled) past the zoom to the shapes: down, right, right is the star.
vx_key Tab Tab Down Right Right space
# Six stops on, the piece counts: the first, 5 x 5 doubled by the star family.
vx_key Tab Tab Tab Tab Tab Tab Home
vx_key Return
vx_wait_window_closed 640 480 "Return did not accept the dialog" 20
vx_wait_window_of_size 1024 768 30 >/dev/null

# Leave by the keyboard too: Alt+F4 asks, Return answers.
vx_exit_by_keys
ini=$(vx_file VOLDRIX.INI)
head -n 1 "$ini" | grep -q '000\.BMP' || vx_fail "the session's picture is not 000.BMP: $(head -n 1 "$ini")"
grep -aq '^"000.BMP",50,5,[^,]*,5,' "$ini" ||
  vx_fail "the session does not hold 50 star pieces of 5 x 5: $(grep -a '^"000' "$ini")"
pieces=$(tr -d '\r' <"$ini" | grep -cE '^-?[0-9]+,-?[0-9]+,-?[0-9]+,-?[0-9]+,[0-9]+$' || true)
((pieces == 50)) || vx_fail "the session holds $pieces pieces, not 50"
vx_log "picture, shape and grid chosen by keyboard reached the game and its session"
