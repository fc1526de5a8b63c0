#!/usr/bin/env bash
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
convert -size "${PIC_W}x${PIC_H}" -seed 11 plasma:fractal -auto-level -type TrueColor "BMP3:$(vx_file PRUEBA.BMP)" ||
  vx_fail "cannot make the test picture"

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
    printf '"%s",50,%d,2,#FALSE#,"Prueba   ",100,2,2\r\n' "$(vx_file PRUEBA.BMP)" "$FONDO"
    local i
    for ((i = 1; i <= 11; i++)); do
      # Only "Barajar" and "Salir" in the always-visible bar keep it small, in the top-right corner.
      if ((i == 4 || i == 11)); then printf '#TRUE#,#FALSE#\r\n'; else printf '#FALSE#,#FALSE#\r\n'; fi
    done
    printf '"PRUEBA.BMP",%d,%d,0,0,-1,0,100,"/","%s"\r\n' $((N * N)) "$N" "$VX_APP"
    i=1
    local place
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

# stop_game: ends the game and waits until its window has left the screen.
stop_game() {
  vx_stop_game
  vx_wait_until 10 vx_window_gone '^Volderix$' || vx_fail "the game window stayed on the screen"
}

# start_game: launches, ends the splash with a key and waits for the game window.
start_game() {
  vx_launch
  vx_wait_window . >/dev/null
  local waited=0
  until xdotool search --onlyvisible --pid "$VX_GAME_PID" --name '^Volderix$' >/dev/null 2>&1 && vx_pixel_is "$AP" 0 FFFFFF; do
    vx_game_running || vx_fail "the game ended during start-up"
    xdotool key space 2>/dev/null || true
    vx_sleep_step waited 30 || vx_fail "the board did not appear within 30 s"
  done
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
start_game
expect_board home "$work/home.png"
stop_game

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
start_game
expect_board places "$work/places.png"
stop_game
