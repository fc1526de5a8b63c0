#!/usr/bin/env bash
# A fresh 4 × 4 shuffle of every shape family: the pieces appear on the board and never cover the
# puzzle's border lines. The screenshots are kept (VX_SHOTS_DIR, default /work/shots) for a look.
source "$(dirname "$0")/lib.sh"
vx_init "$@"
vx_start_xvfb

N=4
PIC_W=500 PIC_H=380
AP=$(((PIC_W / N) * N)) AH=$(((PIC_H / N) * N))
FONDO=4 FONDO_RGB=0000FF
KEEP=${VX_SHOTS_DIR:-/work/shots}
mkdir -p "$KEEP" 2>/dev/null || KEEP=""

convert -size "${PIC_W}x${PIC_H}" -seed 11 plasma:fractal -auto-level -type TrueColor "BMP3:$(vx_file PRUEBA.BMP)" ||
  vx_fail "cannot make the test picture"

# write_ini <family>: settings and puzzle only; without piece lines the game starts with a shuffle.
write_ini() {
  {
    printf '"%s",50,%d,2,#FALSE#,"Prueba   ",100,2,2\r\n' "$(vx_file PRUEBA.BMP)" "$FONDO"
    local i
    for ((i = 1; i <= 11; i++)); do
      if ((i == 4 || i == 11)); then printf '#TRUE#,#FALSE#\r\n'; else printf '#FALSE#,#FALSE#\r\n'; fi
    done
    printf '"PRUEBA.BMP",%d,%d,0,%d,-1,0,100,"/","%s"\r\n' $((N * N)) "$N" "$1" "$VX_APP"
  } >"$(vx_file VOLDRIX.INI)"
}

for family in 0 1 2 3 4 5; do
  write_ini "$family"
  vx_launch
  vx_wait_window . >/dev/null
  waited=0
  until xdotool search --onlyvisible --name '^Volderix$' >/dev/null 2>&1 && vx_pixel_is "$AP" 0 FFFFFF; do
    vx_game_running || vx_fail "family $family: the game ended during start-up"
    xdotool key space 2>/dev/null || true
    vx_sleep_step waited 30 || vx_fail "family $family: the board did not appear within 30 s"
  done
  shot=$(vx_shot "$VX_TMP/shots/family$family.png")
  [[ -n "$KEEP" ]] && cp "$shot" "$KEEP/board_family$family.png"

  # The shuffle keeps every piece's box off the two border lines, over their whole length.
  line=$(vx_count_colour "$shot" FFFFFF "$AP" 0 1 "$AH")
  ((line == AH)) || vx_fail "family $family: the vertical border line is covered ($line of $AH pixels white)"
  line=$(vx_count_colour "$shot" FFFFFF 0 "$AH" "$AP" 1)
  ((line == AP)) || vx_fail "family $family: the horizontal border line is covered ($line of $AP pixels white)"
  # The pieces cover a good part of the board: 16 cells of picture, however they overlap.
  fondo=$(vx_count_colour "$shot" "$FONDO_RGB" 0 0 940 752)
  ((fondo < 940 * 752 - 4 * (AP / N) * (AH / N))) || vx_fail "family $family: hardly any piece on the board ($fondo background pixels)"
  vx_log "family $family: border lines intact, pieces shown"
  vx_stop_game
done
