#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Large text: with QT_FONT_DPI=192 (what Xft.dpi: 192 does) Qt would scale every window by 2, and the
# 640 x 480 settings dialog would reach beyond a 1024 x 768 screen. The game takes the largest scale
# at which it fits (1.6 here, 1.5 under weston, whose panel it leaves free), the same for every window: the first start's notice, the settings
# dialog, the game window, the exit question and the history window all lie wholly on the screen,
# and their buttons answer the mouse where they show.
# VX_LARGE is the setting that makes the text large, VX_FIT the scale the windows get;
# large_text_scale.sh runs it with QT_SCALE_FACTOR=1.5, which fits as it is, and VX_SERVER chooses
# the display server (see vx_start_display).
source "$(dirname "$0")/lib.sh"
vx_init "$@"
VX_LARGE=${VX_LARGE:-QT_FONT_DPI=192}
VX_FIT=${VX_FIT:-1.6}
rm -f "$(vx_file VOLDRIX.INI)"
vx_test_picture "$(vx_file 000.BMP)" 640 480
vx_start_display
export "${VX_LARGE?}"

# scaled <n>: n logical pixels on the screen.
scaled() { awk -v n="$1" -v f="$VX_FIT" 'BEGIN { printf "%d\n", n * f + 0.5 }'; }

# scaled_window <w> <h>: the id of a visible game window of w x h logical pixels at the scale (a
# pixel either way for Qt's rounding); status 1 when there is none.
scaled_window() {
  local want_w want_h id x y w h
  want_w=$(scaled "$1") want_h=$(scaled "$2")
  for id in $(vx_find_window .); do
    read -r x y w h < <(vx_window_geometry "$id") || continue
    ((w >= want_w - 1 && w <= want_w + 1 && h >= want_h - 1 && h <= want_h + 1)) || continue
    echo "$id"
    return 0
  done
  return 1
}
# wait_scaled <w> <h>: waits for such a window and checks that it lies wholly on the screen; prints its id.
wait_scaled() {
  local id x y w h
  vx_wait_until 20 scaled_window "$1" "$2" || {
    vx_shot >/dev/null
    for id in $(vx_find_window .); do vx_log "a window at $(vx_window_geometry "$id")"; done
    vx_fail "no ${1}x$2 window at scale $VX_FIT within 20 s"
  }
  id=$(scaled_window "$1" "$2")
  read -r x y w h < <(vx_window_geometry "$id")
  ((x >= 0 && y >= 0 && x + w <= 1024 && y + h <= 768)) || {
    vx_shot >/dev/null
    vx_fail "the ${1}x$2 window lies at $x,$y, $w x $h: beyond the 1024 x 768 screen"
  }
  echo "$id"
}
gone_scaled() { ! scaled_window "$1" "$2" >/dev/null; }

# click_in <window id> <x> <y>: a click at x,y logical pixels of the window.
click_in() {
  local x y w h
  read -r x y w h < <(vx_window_geometry "$1")
  vx_click $((x + $(scaled "$2"))) $((y + $(scaled "$3")))
}

vx_launch
vx_wait_window . 20 >/dev/null
vx_key space
# No session: a notice of three lines, then the settings dialog.
wait_scaled 400 183 >/dev/null
vx_key Return
dialog=$(wait_scaled 640 480)
vx_settle settings
vx_log "settings dialog at $(vx_window_geometry "$dialog")"
# The preview shows the picture, whose red never falls to black, whole: no line of black pixels
# where parts of it drawn apart meet between the screen's pixels.
read -r dx dy _ _ < <(vx_window_geometry "$dialog")
vx_crop "$SHOT" $((dx + $(scaled 20))) $((dy + $(scaled 220))) "$(scaled 220)" "$(scaled 160)" "$VX_TMP/preview.png"
black=$(convert "$VX_TMP/preview.png" -alpha off txt:- | grep -c '#000000' || true)
((black == 0)) || vx_fail "the preview shows $black black pixels across the picture"
# And it shows the picture at all: a plasma of thousands of colours, not the blank stand-in.
colours=$(convert "$VX_TMP/preview.png" -alpha off -format %k info:)
((colours > 1000)) || vx_fail "the preview holds $colours colours: the picture is not shown"
# Accept, the tick at 558,414 (56 x 56), pressed with the mouse where it shows.
click_in "$dialog" 586 442
vx_wait_until 20 gone_scaled 640 480 || vx_fail "a press on the accept button did not close the dialog"
game=$(vx_wait_window '^Volderix$' 20)
read -r x y w h < <(vx_window_geometry "$game")
# Full screen, its size the screen's; where the screen is no whole number of logical pixels (682.67 at
# 1.5) Qt rounds it, and without a window manager to size it the window may end a pixel beyond.
((x == 0 && y == 0 && w >= 1024 && w <= 1025 && h >= 768 && h <= 769)) ||
  vx_fail "the game window is at $x,$y, $w x $h, not the screen"
vx_settle game

# The exit question (one line, 400 x 151): its reject cross at 250,82 closes it, the game goes on.
vx_key alt+F4
question=$(wait_scaled 400 151)
vx_settle question
click_in "$question" 278 110
vx_wait_until 10 gone_scaled 400 151 || vx_fail "a press on the reject button did not close the question"
vx_game_running || vx_fail "rejecting the exit ended the game"

# The history window (541 x 344): its exit icon at the top left closes it.
vx_key ctrl+h
history=$(wait_scaled 541 344)
vx_settle history
click_in "$history" 15 16
vx_wait_until 10 gone_scaled 541 344 || vx_fail "a press on the exit icon did not close the history window"

# Leave: the question answered with Return.
vx_key alt+F4
wait_scaled 400 151 >/dev/null
vx_key Return
vx_expect_exit 0
vx_log "every window fitted the screen at scale $VX_FIT and answered the mouse"
