# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A first copy of the program's files cut short (a kill after the session file, the first one
# copied): the next start makes the copy whole, so the shipped session's picture is there and the game
# starts straight into its puzzle, with no notice, and the kill's temporary file is gone.
source "$(dirname "$0")/lib.sh"
vx_init "$@"
vx_start_xvfb

touch "$VX_APP/INSTALADO"  # plays from the player's folder, as from a read-only medium
work="$XDG_DATA_HOME/voldrix/Temp/Vqz"
mkdir -p "$work"
cp "$VX_APP/VOLDRIX.INI" "$work/"
head -c 1000 "$VX_APP/PALMERAS.JPG" >"$work/PALMERAS.JPG.k3Yq0Z"

vx_launch
vx_wait_window . 20 >/dev/null
vx_key space
vx_wait_window '^Volderix$' 30 >/dev/null
photo_pieces_shown() {
  local shot
  shot=$(vx_shot "$VX_TMP/shots/game.png")
  (($(convert "$shot" -format '%k' info:) > 2000)) && (($(vx_count_colour "$shot" 800000) > 1024 * 768 / 5))
}
vx_wait_until 15 photo_pieces_shown ||
  vx_fail "the shuffled pieces of the shipped picture are not on the screen (the settings dialog opened?)"
for id in $(vx_find_window .); do
  read -r _ _ ww _ < <(vx_window_geometry "$id")
  [[ "$ww" != 400 ]] || vx_fail "a notice is open although the copy could be finished"
done
for f in VOLDRIX.HIS 123.BMP FORMAS.BMP CAMPANA.JPG CASA.JPG CATEDRAL.JPG FUENTE.JPG PALMERAS.JPG PUERTA.JPG TRANVIA.JPG; do
  cmp -s "$VX_APP/$f" "$work/$f" || vx_fail "$f was not copied whole into the working folder"
done
[[ ! -e "$work/PALMERAS.JPG.k3Yq0Z" ]] || vx_fail "the killed copy's temporary file stayed"
vx_game_running || vx_fail "the game ended"
vx_log "a copy cut short is made whole at the next start"
