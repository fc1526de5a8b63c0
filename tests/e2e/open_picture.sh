# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A picture named on the command line (as the desktop's "Open with" starts the game): the game starts
# and opens the settings dialog with it chosen, its zoom adapted as a click on it would (a 200 x 150
# picture is told "Imagen fuera de límites" and gets 165 %). Accept makes a new puzzle of it; reject
# leaves the game as it was; a name that is no readable picture is told "Imagen no válida" and
# opens nothing.
source "$(dirname "$0")/lib.sh"
vx_init "$@"
vx_start_display

fotos="$VX_TMP/mis fotos"
mkdir -p "$fotos"
convert -size 200x150 xc:'#30A050' -quality 95 "jpg:$fotos/FOTO.JPG" || vx_fail "cannot make FOTO.JPG"
convert -size 640x480 xc:'#C03070' "bmp3:$fotos/otra.bmp" || vx_fail "cannot make otra.bmp"
echo "no soy una imagen" >"$fotos/roto.jpg"
session_line() { sed -n "${1}p" "$(vx_file VOLDRIX.INI)" | tr -d '\r'; }
# near <RRGGBB> <RRGGBB>: each channel within 6 (a JPEG's solid colour comes back a little off).
near() {
  local i a b
  for i in 0 2 4; do
    a=$((16#${1:i:2})) b=$((16#${2:i:2}))
    ((a - b <= 6 && b - a <= 6)) || return 1
  done
}
# Starts the game with one argument and passes its splash.
start_with() {
  VX_GAME_ARGS=("$1")
  vx_launch
  vx_wait_window . 20 >/dev/null
  vx_key space
}

# 1. The picture chosen, the zoom adapted and told; accepted, its pieces are the board.
start_with "$fotos/FOTO.JPG"
vx_wait_window_of_size 400 263 30 >/dev/null || vx_fail "no notice 'Imagen fuera de límites' for the 200 x 150 picture"
vx_shot "$VX_TMP/shots/adapted.png" >/dev/null
vx_key Return
dialog=$(vx_wait_window_of_size 640 480 20)
read -r dx dy _ _ < <(vx_window_geometry "$dialog")
preview() { near "$(vx_pixel_now $((dx + 5 + 8 + 100)) $((dy + 6 + 209 + 60)))" 30A050; }
vx_wait_until 10 preview || vx_fail "the preview does not show FOTO.JPG"
vx_settle chosen
vx_click $((dx + 558 + 28)) $((dy + 414 + 28))
vx_wait_window '^Volderix$' 30 >/dev/null
green() {
  local shot n
  shot=$(vx_shot "$VX_TMP/shots/board.png")
  n=$(convert "$shot" -fuzz 3% -fill black +opaque '#30A050' -fill white -opaque '#30A050' -format '%[fx:int(mean*w*h)]' info:)
  ((n > 40000))  # most of the 330 x 247 picture
}
vx_wait_until 15 green || vx_fail "the pieces of FOTO.JPG are not on the work area"
vx_exit_by_keys
[[ "$(session_line 1)" == "\"$fotos/FOTO.JPG\","* ]] || vx_fail "the session's picture is $(session_line 1)"
IFS=, read -r name _ _ _ _ _ _ zoom _ folder < <(session_line 13)
[[ "$name $zoom $folder" == "\"FOTO.JPG\" 165 \"$fotos\"" ]] ||
  vx_fail "the session holds $name at zoom $zoom in $folder, expected FOTO.JPG at 165 in $fotos"
vx_log "voldrix FOTO.JPG: the dialog chose it at 165 %, and accept made the puzzle of it"

# 2. Another picture, rejected: the game is the one left.
before=$(sha256sum <"$(vx_file VOLDRIX.INI)")
start_with "$fotos/otra.bmp"
dialog=$(vx_wait_window_of_size 640 480 30)
read -r dx dy _ _ < <(vx_window_geometry "$dialog")
other() { [[ "$(vx_pixel_now $((dx + 5 + 8 + 100)) $((dy + 6 + 209 + 60)))" == C03070 ]]; }
vx_wait_until 10 other || vx_fail "the preview does not show otra.bmp"
vx_click $((dx + 462 + 28)) $((dy + 414 + 28))
vx_wait_window '^Volderix$' 30 >/dev/null
vx_wait_until 15 green || vx_fail "after reject the board is no longer FOTO.JPG's"
vx_exit_by_keys
[[ "$(session_line 1)" == "\"$fotos/FOTO.JPG\","* ]] || vx_fail "reject changed the session's picture: $(session_line 1)"

# 3. No picture at all: told, and nothing else opens.
start_with "$fotos/roto.jpg"
vx_wait_window_of_size 400 247 30 >/dev/null || vx_fail "no notice 'Imagen no válida' for roto.jpg"
vx_shot "$VX_TMP/shots/not-a-picture.png" >/dev/null
vx_key Return
vx_wait_until 15 green || vx_fail "the board is not FOTO.JPG's after the notice"
vx_window_of_size 640 480 >/dev/null && vx_fail "the settings dialog opened for a file that is no picture"
vx_exit_by_keys
[[ "$(session_line 1)" == "\"$fotos/FOTO.JPG\","* ]] || vx_fail "a file that is no picture changed the session"
if [[ -n "${VX_KEEP_SHOTS:-}" ]]; then cp "$VX_TMP"/shots/*.png "$VX_KEEP_SHOTS/"; fi
vx_log "reject leaves the game as it was; a file that is no picture is told and opens nothing"
