# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Two games on one working folder: the second is told at once, before any splash, that the folder is
# in use (a notice of four lines naming it, and one line on standard error) and ends without writing
# anything; the first then comes to the front, over another window, and opens the picture the second
# was given in its settings dialog. Once the first is killed, the lock it held goes with it and the
# next game starts normally.
source "$(dirname "$0")/lib.sh"
vx_init "$@"
vx_start_display

# folder_state: what the working folder holds, names, sizes and times, and the session's bytes.
folder_state() {
  (cd "$VX_APP" && ls -l --time-style=full-iso && sha256sum VOLDRIX.INI VOLDRIX.HIS)
}
fotos="$VX_TMP/fotos"
mkdir -p "$fotos"
convert -size 200x150 xc:'#30A050' "bmp3:$fotos/FOTO.BMP" || vx_fail "cannot make FOTO.BMP"

vx_launch
vx_wait_window . 20 >/dev/null
vx_key space
vx_wait_window '^Volderix$' 30 >/dev/null
first=$VX_GAME_PID
# Stopped, the first game keeps its lock but cannot autosave meanwhile: whatever changes in the
# folder from here on is the second game's doing.
kill -STOP "$first"
before=$(folder_state)

# The second game, given a picture. No key is needed: the notice comes before any splash would.
VX_GAME_ARGS=("$fotos/FOTO.BMP")
vx_launch
VX_GAME_ARGS=()
second=$VX_GAME_PID
# A full-screen window of the second game's: its splash.
splash() {
  local id
  if [[ -n "$VX_WAYLAND" ]]; then
    vx_find_window . | grep -q ':1024:768$'
    return
  fi
  for id in $(xdotool search --all --onlyvisible --pid "$second" --class '^es\.volderix\.Volderix$' 2>/dev/null); do
    xdotool getwindowgeometry --shell "$id" 2>/dev/null | grep -qx 'WIDTH=1024' && return 0
  done
  return 1
}
waited=0
until vx_window_of_size 400 199 >/dev/null; do
  vx_game_running || vx_fail "the second game ended before its notice"
  splash && vx_fail "the second game showed its splash before the notice"
  vx_sleep_step waited 60 || vx_fail "the second game showed no notice that the folder is in use"
done
shot=$(vx_shot "$VX_TMP/shots/in-use.png")
grep -qx "voldrix: La carpeta de trabajo $VX_APP ya está en uso por otra partida de Volderix. Esta partida se cierra sin guardar nada." \
  "$VX_TMP/game.log" || vx_fail "standard error does not tell the folder in use: $(cat "$VX_TMP/game.log")"
vx_key Return
vx_wait_exit 10 >"$VX_TMP/rc"  # in this shell: the game is its child
rc=$(<"$VX_TMP/rc")
[[ "$rc" == 1 ]] || vx_fail "the second game ended with status $rc, expected 1"
[[ "$(folder_state)" == "$before" ]] || vx_fail "the second game changed the working folder:
$(diff <(echo "$before") <(folder_state))"

# The first game plays on. Covered by another window, it comes back to the front with the picture.
VX_GAME_PID=$first
vx_game_running || vx_fail "the first game ended"
if [[ -z "$VX_WAYLAND" ]]; then
  convert -size 1024x768 xc:'#FF00FF' "png:$VX_TMP/cover.png"
  display -geometry 1024x768+0+0 -backdrop "$VX_TMP/cover.png" &
  cover=$!
  vx_wait_until 10 vx_pixel_is 500 400 FF00FF || vx_fail "the covering window did not show"
fi
kill -CONT "$first"
notice=$(vx_wait_window_of_size 400 263 20) || vx_fail "the first game did not take the picture (no 'Imagen fuera de límites')"
vx_shot "$VX_TMP/shots/front.png" >/dev/null
# Closed with its button: weston gives the game that comes forward no keyboard focus (it offers no
# activation), so a key would go elsewhere there.
read -r nx ny _ _ < <(vx_window_geometry "$notice")
vx_click $((nx + 329 + 28)) $((ny + 16 * 8 + 53 + 15 + 28))
dialog=$(vx_wait_window_of_size 640 480 20)
read -r dx dy _ _ < <(vx_window_geometry "$dialog")
vx_wait_until 10 vx_pixel_is $((dx + 5 + 8 + 100)) $((dy + 6 + 209 + 60)) 30A050 ||
  vx_fail "the first game's dialog does not show the picture, or stays behind the other window"
vx_click $((dx + 558 + 28)) $((dy + 414 + 28))
vx_wait_window '^Volderix$' 30 >/dev/null
green() { (($(vx_count_colour "$(vx_shot "$VX_TMP/shots/board.png")" 30A050) > 40000)); }
vx_wait_until 15 green || vx_fail "the pieces of the picture are not on the first game's work area"
[[ -n "${cover:-}" ]] && vx_end_process "$cover"

# Killed, the first game leaves its lock behind as a file only.
kill -KILL "$first"
wait "$first" 2>/dev/null || true
vx_wait_until 10 vx_window_gone . || vx_fail "the killed game's windows stayed on the screen"

vx_launch
vx_wait_window . 20 >/dev/null
vx_key space
vx_wait_window '^Volderix$' 30 >/dev/null
vx_window_of_size 400 199 >/dev/null && vx_fail "the folder of a killed game is still told to be in use"
vx_game_running || vx_fail "the third game ended"
if [[ -n "${VX_KEEP_SHOTS:-}" ]]; then cp "$VX_TMP"/shots/*.png "$VX_KEEP_SHOTS/"; fi
vx_log "a second game on one folder is told at once and hands its picture to the first, which comes to the front"
