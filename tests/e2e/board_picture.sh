#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A restored 3 × 3 "Rectángulos" game shows, pixel for pixel, the cut picture: first with every piece
# at home, then with the pieces at the places the session file recorded.
source "$(dirname "$0")/lib.sh"
vx_init "$@"
vx_start_xvfb

N=3                          # pieces per side
PIC_W=500 PIC_H=380          # the picture; its last columns and rows are not part of the puzzle
W=$((PIC_W / N)) H=$((PIC_H / N))
AP=$((W * N)) AH=$((H * N))  # AnchoPuzzle, AltoPuzzle
FONDO=4 FONDO_RGB=0000FF     # background "blue"; the cut lines are then white
MARGEN=20                    # background compared right of and below the border lines

work="$VX_TMP/work"
mkdir -p "$work"
vx_test_picture "$(vx_file PRUEBA.BMP)" "$PIC_W" "$PIC_H"

# The cut picture as the rules give it: the picture's top-left part with every cell box in white.
cells=()
for ((r = 0; r < N; r++)); do
  for ((c = 0; c < N; c++)); do
    cells+=(-draw "rectangle $((W * c)),$((H * r)) $((W * c + W - 1)),$((H * r + H - 1))")
  done
done
convert "$(vx_file PRUEBA.BMP)" -crop "${AP}x${AH}+0+0" +repage +antialias -fill none -stroke white \
  -strokewidth 1 "${cells[@]}" -alpha off -type TrueColor "png:$work/bitmap.png" || vx_fail "cannot draw the cut picture"

# home_of <piece>: "XOrigen YOrigen" of piece k = n·n − (n·r + c).
home_of() {
  local cell=$((N * N - $1))
  echo "$((W * (cell % N))) $((H * (cell / N)))"
}

# write_ini <file> <"X Y" per piece 1..n·n>: a session of this puzzle with the pieces at those places.
write_ini() {
  local file=$1
  shift
  {
    vx_session_head "$FONDO" '#FALSE#' $((N * N)) "$N" 0
    local i=1 place
    for place in "$@"; do
      read -r x y <<<"$place"
      read -r xo yo < <(home_of "$i")
      # Stacking order reversed: piece 1 at the bottom.
      printf '%d,%d,%d,%d,%d\r\n' "$x" "$y" "$xo" "$yo" $((N * N + 1 - i))
      i=$((i + 1))
    done
  } >"$file"
}

# expected <out png> <width> <height> <"X Y" per piece>: background, the two border lines, every piece's cell at its place.
expected() {
  local out=$1 ew=$2 eh=$3
  shift 3
  local args=() i=1 place
  for place in "$@"; do
    read -r x y <<<"$place"
    read -r xo yo < <(home_of "$i")
    args+=(\( "$work/bitmap.png" -crop "${W}x${H}+${xo}+${yo}" +repage \) -geometry "+${x}+${y}" -composite)
    i=$((i + 1))
  done
  convert -size "${ew}x${eh}" "xc:#$FONDO_RGB" +antialias -fill white -stroke none \
    -draw "rectangle $AP,0 $AP,$AH" -draw "rectangle 0,$AH $AP,$AH" "${args[@]}" \
    -alpha off -type TrueColor "png:$out" || vx_fail "cannot draw the expected board"
}

# expect_board <name> <reference png>: waits until the top-left of the screen equals the reference.
expect_board() {
  local name=$1 ref=$2 waited=0 shot diff
  while :; do
    shot=$(vx_shot "$VX_TMP/shots/$name.png")
    diff=$(vx_region_diff "$shot" 0 0 "$ref")
    ((diff == 0)) && break
    vx_sleep_step waited 10 || vx_fail "$name: the board differs from the expected picture in $diff pixels (see $shot)"
  done
  vx_log "$name: board equals the expected picture"
}

# All pieces at home: the whole cut picture, then the border lines.
places=()
for ((i = 1; i <= N * N; i++)); do places+=("$(home_of "$i")"); done
write_ini "$(vx_file VOLDRIX.INI)" "${places[@]}"
expected "$work/home.png" $((AP + 1 + MARGEN)) $((AH + 1 + MARGEN)) "${places[@]}"
vx_start_game "$AP" 0 FFFFFF
expect_board home "$work/home.png"
vx_end_game

# Recorded places: the centre piece at home, the others in two rows below the puzzle, apart.
places=()
slot=0
for ((i = 1; i <= N * N; i++)); do
  if ((i == 5)); then
    places+=("$(home_of 5)")
    continue
  fi
  row=$((slot / 5)) col=$((slot % 5))
  places+=("$((col * (W + 4))) $((AH + 7 + row * (H + 49)))")
  slot=$((slot + 1))
done
write_ini "$(vx_file VOLDRIX.INI)" "${places[@]}"
# Everything left of the button bar and above the horizontal scroll bar.
expected "$work/places.png" 940 752 "${places[@]}"
vx_start_game "$AP" 0 FFFFFF
expect_board places "$work/places.png"
vx_end_game
