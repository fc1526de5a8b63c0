#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The history notebook under a real pointer and keyboard: button 10 opens it on the current puzzle's
# page (read back by OCR), a typed name goes into the name box, the forward corner shows the newest
# record first, the exit icon closes it; the game's exit then writes the typed name to the session.
# VX_SERVER chooses the display server (see vx_start_display); history_window_weston.sh runs it under weston.
source "$(dirname "$0")/lib.sh"
vx_init "$@"
command -v tesseract >/dev/null || vx_fail "missing tool 'tesseract' (tools/deps.sh installs it)"
vx_start_display

N=3
PIC_W=450 PIC_H=330
W=$((PIC_W / N)) H=$((PIC_H / N))
AP=$((W * N))
FONDO=4                            # blue; the cut lines are white
# Buttons 4, 10 and 11 in the always-visible bar: one column of 56-pixel buttons 58 apart, at the
# right edge of the work area (1024 − 16 scroll bar − 62 bar width), from y 3.
BAR_X=$((1024 - 16 - 62 + 3))
BOTON10_X=$((BAR_X + 28)) BOTON10_Y=$((61 + 28))
BOTON11_X=$((BAR_X + 28)) BOTON11_Y=$((119 + 28))

vx_test_picture "$(vx_file PRUEBA.BMP)" "$PIC_W" "$PIC_H"
{
  vx_session_head "$FONDO" '#FALSE#' $((N * N)) "$N" 1 "4 10 11"
  vx_session_pieces "$N" "$W" "$H"
} >"$(vx_file VOLDRIX.INI)"
# Three solves, oldest first.
{
  printf '"16/12/2026","09:10:11","CASA.JPG",640,480,5,0,25,128,96,12.5,300,50,"Ana      "\r\n'
  printf '"17/12/2026","20:01:02","TRANVIA.JPG",640,480,12,3,288,53,40,66.25,90061,50,"Bruno    "\r\n'
  printf '"18/12/2026","11:42:07","PALMERAS.JPG",640,480,20,1,400,32,24,99.9,4000,50,"Carmen   "\r\n'
} >"$(vx_file VOLDRIX.HIS)"

vx_start_game "$AP" 0 FFFFFF

# ocr_row <png> <x> <y> <w>: the text of one 11-pixel row of the notebook.
ocr_row() {
  convert "$1" -crop "${4}x14+${2}+$(($3 - 1))" +repage -colorspace Gray -resize 300% -threshold 60% \
    -bordercolor white -border 20 "png:$VX_TMP/ocr.png" || vx_fail "cannot crop the row at $2,$3"
  tesseract "$VX_TMP/ocr.png" - -l spa --psm 7 2>/dev/null | tr -s '\f\n' '  ' | sed 's/^ *//; s/ *$//'
}
expect_row() {
  local text
  text=$(ocr_row "$1" "$2" "$3" "$4")
  [[ "$text" =~ $5 ]] || vx_fail "row at $2,$3 reads '$text', expected /$5/"
  vx_log "row at $2,$3: $text"
}

vx_click "$BOTON10_X" "$BOTON10_Y"
win=$(vx_wait_window_of_size 541 344)
read -r WX WY _ _ < <(vx_window_geometry "$win")
((WX == (1024 - 541) / 2 && WY == (768 - 344) / 2)) || vx_fail "the notebook is at $WX,$WY, not centred"
# The right tabs stand visible on the current-puzzle page; the left ones are covered by the maroon.
vx_expect_pixel $((WX + 525)) $((WY + 40)) FF00FF
vx_expect_pixel $((WX + 15)) $((WY + 60)) 800000
shot=$(vx_shot)
expect_row "$shot" $((WX + 419)) $((WY + 42)) 90 '^PRUEBA\.BMP$'
expect_row "$shot" $((WX + 419)) $((WY + 127)) 90 '^Irregulares$'
expect_row "$shot" $((WX + 419)) $((WY + 233)) 90 '^0:00:0[0-9]$'
expect_row "$shot" $((WX + 419)) $((WY + 84)) 90 '^3$'

# The name box has the keys: the old name goes, the new one is typed (its first 9 characters count).
vx_key ctrl+a BackSpace
vx_type "Lucas Gomez"
vx_expect_pixel $((WX + 525)) $((WY + 40)) FF00FF

# Forward: the newest record (Carmen's) on the left page, the one before on the right.
vx_click $((WX + 498)) $((WY + 326))
vx_expect_pixel $((WX + 15)) $((WY + 60)) FF00FF
shot=$(vx_shot)
expect_row "$shot" $((WX + 169)) $((WY + 279)) 82 '^Carmen$'
expect_row "$shot" $((WX + 169)) $((WY + 57)) 82 '^PALMERAS\.JPG$'
expect_row "$shot" $((WX + 420)) $((WY + 279)) 90 '^Bruno$'
# A lone 1 before a letter is read as an l.
expect_row "$shot" $((WX + 420)) $((WY + 239)) 90 '^[1l]d 1:01:01$'

vx_click $((WX + 15)) $((WY + 16))
vx_wait_window_closed 541 344 "the exit icon did not close the notebook"

# Leave the game: the question, accepted with a key, writes the session.
vx_click "$BOTON11_X" "$BOTON11_Y"
vx_wait_window_of_size 400 151 >/dev/null
vx_key Return
vx_wait_exit 20 >"$VX_TMP/rc"  # in this shell: the game is its child
rc=$(<"$VX_TMP/rc")
[[ "$rc" == 0 ]] || vx_fail "the game ended with status $rc"
head -n 1 "$(vx_file VOLDRIX.INI)" | grep -q '"Lucas Gom"' ||
  vx_fail "the session does not hold the typed name: $(head -n 1 "$(vx_file VOLDRIX.INI)")"
vx_log "the typed name reached the session file"
