#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every shape family on a 4 × 4 puzzle: restored with all pieces at home the board shows the picture,
# changed only by the white cut lines; a fresh shuffle shows the pieces off the two border lines.
# The screenshots are kept (VX_SHOTS_DIR, default e2e-shots in the build folder) for a look.
source "$(dirname "$0")/lib.sh"
vx_init "$@"
vx_start_xvfb

N=4
PIC_W=500 PIC_H=380
W=$((PIC_W / N)) H=$((PIC_H / N))
AP=$((W * N)) AH=$((H * N))
FONDO=4 FONDO_RGB=0000FF     # blue; the cut lines are white
KEEP=${VX_SHOTS_DIR:-$VX_BUILD/e2e-shots}
mkdir -p "$KEEP" 2>/dev/null || KEEP=""
work="$VX_TMP/work"
mkdir -p "$work"

vx_test_picture "$(vx_file PRUEBA.BMP)" "$PIC_W" "$PIC_H"
convert "$(vx_file PRUEBA.BMP)" -crop "${AP}x${AH}+0+0" +repage -alpha off "png:$work/puzzle.png" ||
  vx_fail "cannot crop the test picture"

# write_ini <family> <at home: 1|0>: without piece lines the game starts with a fresh shuffle.
write_ini() {
  local family=$1 home=$2 pieces=$((N * N)) i
  ((family >= 2)) && pieces=$((2 * N * N))
  {
    vx_session_head "$FONDO" '#FALSE#' "$pieces" "$N" "$family"
    if ((home)); then
      for ((i = 1; i <= pieces; i++)); do
        # Frames 1..n·n and inner shapes n·n+1..2·n·n share the cell n·n − k.
        local cell=$((N * N - ((i - 1) % (N * N) + 1)))
        local x=$((W * (cell % N))) y=$((H * (cell / N)))
        printf '%d,%d,%d,%d,%d\r\n' "$x" "$y" "$x" "$y" "$i"
      done
    fi
  } >"$(vx_file VOLDRIX.INI)"
}

# start_game <what>: starts the game and waits for the board to stop changing; the screenshot goes
# to SHOT. Not to be run in a subshell: the game's pid must reach vx_end_game.
start_game() {
  vx_start_game "$AP" 0 FFFFFF "$1"
  VX_KEEP_AS=${KEEP:+$KEEP/board_} vx_settle "$1"
}

for family in 0 1 2 3 4 5; do
  # At home: every pixel of the puzzle area is the picture's own or a white cut line. "Irregulares"
  # alone may show the background, and only right beside a cut line: its holes are cut a little
  # wider than the knobs that fill them.
  write_ini "$family" 1
  start_game "family${family}_home"
  shot=$SHOT
  vx_crop "$shot" 0 0 "$AP" "$AH" "$work/board.png"
  convert "$work/board.png" "$work/puzzle.png" -compose difference -composite -colorspace gray -threshold 0 \
    "$work/differs.png" || vx_fail "cannot compare the board"
  convert "$work/board.png" -fill black -opaque '#FFFFFF' -opaque "#$FONDO_RGB" -fill white +opaque black \
    -colorspace gray "$work/other.png" || vx_fail "cannot find the cut lines"
  wrong=$(convert "$work/differs.png" "$work/other.png" -compose multiply -composite \
    -format '%[fx:round(mean*w*h)]' info:) || vx_fail "cannot count the wrong pixels"
  ((wrong == 0)) || vx_fail "family $family at home: $wrong pixels are neither the picture, a cut line nor background (see $shot)"
  convert "$work/board.png" -fill black +opaque '#FFFFFF' -morphology Dilate Square:1 -negate -colorspace gray \
    "$work/farfromline.png" || vx_fail "cannot widen the cut lines"
  convert "$work/board.png" -fill black +opaque "#$FONDO_RGB" -fill white -opaque "#$FONDO_RGB" -colorspace gray \
    "$work/background.png" || vx_fail "cannot find the background"
  if ((family == 1)); then
    holes=$(convert "$work/background.png" "$work/farfromline.png" -compose multiply -composite \
      -format '%[fx:round(mean*w*h)]' info:) || vx_fail "cannot count the holes"
  else
    holes=$(vx_count_colour "$work/board.png" "$FONDO_RGB")
  fi
  ((holes == 0)) || vx_fail "family $family at home: $holes pixels inside the puzzle show the background (see $shot)"
  vx_end_game

  # A fresh shuffle keeps every piece's box off the two border lines, over their whole length.
  write_ini "$family" 0
  start_game "family$family"
  shot=$SHOT
  line=$(vx_count_colour "$shot" FFFFFF "$AP" 0 1 "$AH")
  ((line == AH)) || vx_fail "family $family: the vertical border line is covered ($line of $AH pixels white)"
  line=$(vx_count_colour "$shot" FFFFFF 0 "$AH" "$AP" 1)
  ((line == AP)) || vx_fail "family $family: the horizontal border line is covered ($line of $AP pixels white)"
  # The pieces cover a good part of the board: 16 cells of picture, however they overlap.
  fondo=$(vx_count_colour "$shot" "$FONDO_RGB" 0 0 940 752)
  ((fondo < 940 * 752 - 4 * W * H)) || vx_fail "family $family: hardly any piece on the board ($fondo background pixels)"
  vx_log "family $family: the picture whole at home, a shuffle off the border lines"
  vx_end_game
done
