#!/usr/bin/env bash
# Every shape family on a 4 × 4 puzzle: restored with all pieces at home the board shows the picture,
# changed only by the white cut lines; a fresh shuffle shows the pieces off the two border lines.
# The screenshots are kept (VX_SHOTS_DIR, default /work/shots) for a look.
source "$(dirname "$0")/lib.sh"
vx_init "$@"
vx_start_xvfb

N=4
PIC_W=500 PIC_H=380
W=$((PIC_W / N)) H=$((PIC_H / N))
AP=$((W * N)) AH=$((H * N))
FONDO=4 FONDO_RGB=0000FF     # blue; the cut lines are white
KEEP=${VX_SHOTS_DIR:-/work/shots}
mkdir -p "$KEEP" 2>/dev/null || KEEP=""
work="$VX_TMP/work"
mkdir -p "$work"

# Red never below 10 %, so no pixel of the picture is the background blue or black.
convert -size "${PIC_W}x${PIC_H}" -seed 11 plasma:fractal -auto-level -channel R +level 10%,100% +channel \
  -type TrueColor "BMP3:$(vx_file PRUEBA.BMP)" || vx_fail "cannot make the test picture"
convert "$(vx_file PRUEBA.BMP)" -crop "${AP}x${AH}+0+0" +repage -alpha off "png:$work/puzzle.png" ||
  vx_fail "cannot crop the test picture"

# write_ini <family> <at home: 1|0>: without piece lines the game starts with a fresh shuffle.
write_ini() {
  local family=$1 home=$2 pieces=$((N * N)) i
  ((family >= 2)) && pieces=$((2 * N * N))
  {
    printf '"%s",50,%d,2,#FALSE#,"Prueba   ",100,2,2\r\n' "$(vx_file PRUEBA.BMP)" "$FONDO"
    for ((i = 1; i <= 11; i++)); do
      if ((i == 4 || i == 11)); then printf '#TRUE#,#FALSE#\r\n'; else printf '#FALSE#,#FALSE#\r\n'; fi
    done
    printf '"PRUEBA.BMP",%d,%d,0,%d,-1,0,100,"/","%s"\r\n' "$pieces" "$N" "$family" "$VX_APP"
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

# stop_game: ends the game and waits until its window has left the screen.
stop_game() {
  vx_stop_game
  vx_wait_until 10 vx_window_gone '^Volderix$' || vx_fail "the game window stayed on the screen"
}

# start_game <what>: launches, ends the splash with a key, waits for the board to stop changing; the
# screenshot goes to SHOT. Not to be run in a subshell: the game's pid must reach stop_game.
start_game() {
  vx_launch
  vx_wait_window . >/dev/null
  local waited=0
  until xdotool search --onlyvisible --pid "$VX_GAME_PID" --name '^Volderix$' >/dev/null 2>&1 && vx_pixel_is "$AP" 0 FFFFFF; do
    vx_game_running || vx_fail "$1: the game ended during start-up"
    xdotool key space 2>/dev/null || true
    vx_sleep_step waited 30 || vx_fail "$1: the board did not appear within 30 s"
  done
  local shot="$VX_TMP/shots/$1.png" before="$VX_TMP/shots/$1.before.png"
  vx_shot "$before" >/dev/null
  waited=0
  while :; do
    vx_shot "$shot" >/dev/null
    [[ "$(compare -metric AE "$before" "$shot" null: 2>&1)" == 0 ]] && break
    cp "$shot" "$before"
    vx_sleep_step waited 10 || vx_fail "$1: the board keeps changing"
  done
  [[ -n "$KEEP" ]] && cp "$shot" "$KEEP/board_$1.png"
  SHOT=$shot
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
  stop_game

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
  stop_game
done
