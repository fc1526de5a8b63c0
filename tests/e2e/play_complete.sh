#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Completing a puzzle with a real pointer: every piece of a 3 × 3 Irregulares puzzle is home but one;
# dragging that one home shows the completion message and appends one record to VOLDRIX.HIS; once the
# message is closed the puzzle area shows the picture whole, without cut lines.
# The screenshots are kept (VX_SHOTS_DIR, default e2e-shots in the build folder) for a look.
source "$(dirname "$0")/lib.sh"
vx_init "$@"
vx_start_xvfb

N=3
PIC_W=500 PIC_H=380
W=$((PIC_W / N)) H=$((PIC_H / N))
AP=$((W * N)) AH=$((H * N))
FONDO=4
LOOSE_X=700 LOOSE_Y=450          # where the last piece lies
KEEP=${VX_SHOTS_DIR:-$VX_BUILD/e2e-shots}
mkdir -p "$KEEP" 2>/dev/null || KEEP=""

vx_test_picture "$(vx_file PRUEBA.BMP)" "$PIC_W" "$PIC_H"
convert "$(vx_file PRUEBA.BMP)" -crop "${AP}x${AH}+0+0" +repage -alpha off "png:$VX_TMP/puzzle.png" ||
  vx_fail "cannot crop the test picture"
# Piece 1 (the bottom-right cell) lies loose on top of the stack; the others are home.
{
  vx_session_head "$FONDO" '#FALSE#' $((N * N)) "$N" 1
  vx_session_pieces "$N" "$W" "$H" "$LOOSE_X" "$LOOSE_Y"
} >"$(vx_file VOLDRIX.INI)"
before=$(vx_history_lines)

vx_start_game "$AP" 0 FFFFFF
shot=$(vx_shot)
[[ -n "$KEEP" ]] && cp "$shot" "$KEEP/play_complete_before.png"

# The middle of a piece's cell is always inside it; drag it in steps to its home, a little off.
from_x=$((LOOSE_X + W / 2)) from_y=$((LOOSE_Y + H / 2))
to_x=$((W * 2 + W / 2 + 7)) to_y=$((H * 2 + H / 2 - 5))
vx_press "$from_x" "$from_y"
for s in 1 2 3 4 5 6 7 8; do
  vx_move $((from_x + (to_x - from_x) * s / 8)) $((from_y + (to_y - from_y) * s / 8))
  if ((s == 4)); then
    shot=$(vx_shot)
    [[ -n "$KEEP" ]] && cp "$shot" "$KEEP/play_complete_dragging.png"
  fi
done
vx_release "$to_x" "$to_y"

# The record is written once the message is closed.
VX_KEEP_AS=${KEEP:+$KEEP/} vx_expect_completion "$before" "$VX_TMP/puzzle.png" play_complete
vx_log "the last piece home completes the game: message, one history record, the clean picture"
vx_stop_game
