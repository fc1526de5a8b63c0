#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The whole game by keyboard alone: every piece of a 3 × 3 puzzle lies loose; Tab takes the focus to
# each in turn (a frame shows it), Space lifts it, the arrows carry it home (Shift for the long
# steps) and Space lets it go through the drop, which pulls it in. The last one completes the game:
# the message, one history record, the clean picture. Ctrl+Q then leaves the game, its session
# holding every piece at home. A screen reader's listener on the journey's own AT-SPI bus hears the
# first piece named as Tab reaches it, as it is lifted and once it is home.
# VX_SERVER chooses the display server (see vx_start_display); play_keyboard_weston.sh runs it under weston.
source "$(dirname "$0")/lib.sh"
vx_init "$@"
vx_start_display

N=3
PIC_W=500 PIC_H=380
W=$((PIC_W / N)) H=$((PIC_H / N))
AP=$((W * N)) AH=$((H * N))
FONDO=4                 # the blue background, the white border lines and focus frame
KEEP=${VX_SHOTS_DIR:-$VX_BUILD/e2e-shots}
mkdir -p "$KEEP" 2>/dev/null || KEEP=""
VX_KEEP_AS=${KEEP:+$KEEP/$(basename "$0" .sh)_}

vx_test_picture "$(vx_file PRUEBA.BMP)" "$PIC_W" "$PIC_H"
convert "$(vx_file PRUEBA.BMP)" -crop "${AP}x${AH}+0+0" +repage -alpha off "png:$VX_TMP/puzzle.png" ||
  vx_fail "cannot crop the test picture"
# Rectangles, in stacking order piece 1 on top; piece i's home is the cell n·n − i and it lies loose
# in the free room right of the puzzle, three to a row.
loose_x() { echo $((510 + ($1 - 1) % 3 * 165)); }
loose_y() { echo $((160 + ($1 - 1) / 3 * 150)); }
home_x() { echo $((W * ((N * N - $1) % N))); }
home_y() { echo $((H * ((N * N - $1) / N))); }
{
  vx_session_head "$FONDO" '#FALSE#' $((N * N)) "$N" 0
  for ((i = 1; i <= N * N; i++)); do
    printf '%d,%d,%d,%d,%d\r\n' "$(loose_x $i)" "$(loose_y $i)" "$(home_x $i)" "$(home_y $i)" "$i"
  done
} >"$(vx_file VOLDRIX.INI)"
before=$(vx_history_lines)

# A screen reader's bus and ears: it must hear each piece named as the focus reaches it.
vx_start_reader
# The pointer rests out of the way, over the empty work area; nothing but keys is used from here on.
vx_move 1000 720
vx_start_game "$AP" 0 FFFFFF
# A frame pixel: the left side of the ring, three pixels out of the piece's box.
frame_x=$(($(loose_x 1) - 3)) frame_y=$(($(loose_y 1) + H / 2))
vx_expect_pixel "$frame_x" "$frame_y" 0000FF
vx_settle start

# presses <delta> <key back> <key on>: a long step of 48 (Shift) or a step of 8 per key, ending less
# than a step from the aim, well inside the attraction of the cell.
presses() {
  local d=$1 key=$3 n
  ((d >= 0)) || { d=$((-d)); key=$2; }
  for ((n = 0; n < d / 48; n++)); do printf 'shift+%s ' "$key"; done
  for ((n = 0; n < d % 48 / 8; n++)); do printf '%s ' "$key"; done
}
for ((i = 1; i <= N * N; i++)); do
  vx_key Tab
  if ((i == 1)); then
    vx_expect_pixel "$frame_x" "$frame_y" FFFFFF
    vx_settle focused
    vx_expect_heard "Pieza 1, suelta"
    vx_log "Tab framed piece 1, and the screen reader heard its name"
  fi
  vx_key space
  ((i > 1)) || vx_expect_heard "Pieza 1, levantada"
  # shellcheck disable=SC2046
  vx_key $(presses $(($(home_x $i) - $(loose_x $i))) Left Right) $(presses $(($(home_y $i) - $(loose_y $i))) Up Down)
  ((i == 1)) && vx_settle carried
  vx_key space
  ((i > 1)) || vx_expect_heard "Pieza 1, colocada: fila 3, columna 3"
done

vx_expect_completion "$before" "$VX_TMP/puzzle.png" solved
vx_log "nine pieces home by keys: the message, one history record, the clean picture"

# Ctrl+Q is the exit command: its question, answered with Return.
vx_exit_by_keys ctrl+q
# A piece's line is its place, its home and an entry of the stacking order.
for ((i = 1; i <= N * N; i++)); do
  home="$(home_x $i),$(home_y $i)"
  tr -d '\r' <"$(vx_file VOLDRIX.INI)" | grep -qE "^$home,$home,[0-9]+$" || vx_fail "piece $i is not at home in the session"
done
vx_log "Ctrl+Q left the game, its session holding every piece at home"
