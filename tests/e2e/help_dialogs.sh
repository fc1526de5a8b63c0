#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# F1 in the settings dialog and in the history window: the help opens above the dialog, which stays
# open beneath it, the whole help on the screen (its page read back by OCR); its "Cerrar" closes it,
# and the keys are the dialog's again: the next Escape closes the dialog. F1 in the game window
# then: the same help over the game, all of it on the screen.
# VX_SERVER chooses the display server (see vx_start_display); help_dialogs_weston.sh and
# help_dialogs_weston_kiosk.sh run it under weston's desktop and kiosk shells.
source "$(dirname "$0")/lib.sh"
vx_init "$@"
command -v tesseract >/dev/null || vx_fail "missing tool 'tesseract' (tools/deps.sh installs it)"
vx_start_display

N=4
PIC_W=640 PIC_H=480
W=$((PIC_W / N)) H=$((PIC_H / N))
# Buttons 2, 10 and 11 in the always-visible bar: 56-pixel buttons 58 apart from y 3, at the right
# edge of the work area.
BAR_X=$((1024 - 16 - 62 + 3))
boton_x=$((BAR_X + 28))
boton_y() { case $1 in 2) echo $((3 + 28)) ;; 10) echo $((61 + 28)) ;; esac; }
# The help viewer's size on a 1024 x 768 screen.
HELP_W=620 HELP_H=560

vx_test_picture "$(vx_file PRUEBA.BMP)" "$PIC_W" "$PIC_H"
{
  vx_session_head 4 '#FALSE#' $((N * N)) "$N" 0 "2 10 11"
  vx_session_pieces "$N" "$W" "$H"
} >"$(vx_file VOLDRIX.INI)"
vx_start_game 900 700 0000FF

# words <png> <x> <y> <w> <h>: the words tesseract reads in that region, one a line as
# "<left> <top> <width> <height> <word>" in screen pixels.
words() {
  convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -colorspace Gray -resize 200% "png:$VX_TMP/words.png" ||
    vx_fail "cannot crop the help at $2,$3"
  tesseract "$VX_TMP/words.png" - -l spa --psm 11 tsv 2>/dev/null |
    awk -F'\t' -v x="$2" -v y="$3" 'NR > 1 && $12 ~ /[[:alnum:]]/ {
      printf "%d %d %d %d %s\n", x + $7 / 2, y + $8 / 2, $9 / 2, $10 / 2, $12 }'
}

# help_from <what> <w> <h> <regex> [escape]: F1 in the open w x h window opens the help above it, its
# text (the buttons' row, then the page's title) matching the regex; "Cerrar" closes it; with
# "escape", Escape then closes the window.
help_from() {
  local what=$1 dw=$2 dh=$3 topic=$4 help hx hy hw hh shot
  vx_wait_window_of_size "$dw" "$dh" >/dev/null
  # The pointer off the place of the help, whose words weston's pointer would cover.
  vx_move 1015 400
  vx_key F1
  help=$(vx_wait_window_of_size "$HELP_W" "$HELP_H")
  read -r hx hy hw hh < <(vx_window_geometry "$help")
  ((hx >= 0 && hy >= 0 && hx + hw <= 1024 && hy + hh <= 768)) ||
    vx_fail "F1 in $what: the help at $hx,$hy (${hw}x$hh) runs off the screen"
  vx_window_of_size "$dw" "$dh" >/dev/null || vx_fail "F1 in $what closed it"
  vx_settle "help-$what"
  shot=$SHOT
  words "$shot" "$hx" "$hy" "$hw" "$hh" >"$VX_TMP/words-$what.txt"
  local text
  text=$(awk '{ printf "%s ", $5 }' "$VX_TMP/words-$what.txt")
  [[ "$text" =~ $topic ]] || vx_fail "F1 in $what: the help reads '$text', expected /$topic/"
  # Above the dialog: the help's own pixels where the two overlap, not the dialog's.
  [[ "$(vx_pixel "$shot" $((hx + hw / 2)) $((hy + hh / 2)))" == FFFFFF ]] ||
    vx_fail "F1 in $what: the middle of the help is not its white page"
  vx_log "F1 in $what opened the help at $hx,$hy above it: ${text:0:60}"

  local cx cy cw ch
  read -r cx cy cw ch _ < <(grep -E ' Cerrar$' "$VX_TMP/words-$what.txt" | head -n 1) ||
    vx_fail "F1 in $what: no \"Cerrar\" on the screen"
  vx_click $((cx + cw / 2)) $((cy + ch / 2))
  vx_wait_window_closed "$HELP_W" "$HELP_H" "\"Cerrar\" did not close the help opened from $what"
  vx_window_of_size "$dw" "$dh" >/dev/null || vx_fail "closing the help closed $what too"
  [[ ${5:-} == escape ]] || {
    vx_log "\"Cerrar\" closed the help"
    return
  }
  vx_key Escape
  vx_wait_window_closed "$dw" "$dh" "after the help, Escape did not reach $what"
  vx_log "\"Cerrar\" closed the help and Escape then closed $what"
}

vx_click "$boton_x" "$(boton_y 2)"
# The page of the dialog or of one of its panels, not the game window's.
help_from "the settings dialog" 640 480 \
  'Cerrar (Personalizar la aplicaci.n|Imagen del puzzle|Opciones del puzzle|Color del fondo|Factor de atracci.n) ' escape
vx_click "$boton_x" "$(boton_y 10)"
help_from "the history window" 541 344 'Cerrar El hist.rico de puzzles ' escape
help_from "the game window" 1024 768 \
  'Cerrar (La ventana del juego|Las barras de botones|El cron.metro|La tira de informaci.n) '
vx_game_running || vx_fail "the game ended"
