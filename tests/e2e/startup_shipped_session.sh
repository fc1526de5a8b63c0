# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A first start from the shipped program folder: its session file names a sample picture and holds no
# pieces, so the game starts straight into a freshly shuffled puzzle of that picture, with no notice.
source "$(dirname "$0")/lib.sh"
vx_init "$@"
vx_start_xvfb
vx_launch

vx_wait_window . 20 >/dev/null
vx_key space

game=$(vx_wait_window '^Volderix$' 30)
read -r gx gy gw gh < <(vx_window_geometry "$game")
[[ "$gx $gy $gw $gh" == "0 0 1024 768" ]] || vx_fail "the game window is ${gw}x${gh} at $gx,$gy, expected the whole screen"
for id in $(vx_find_window .); do
  read -r _ _ ww _ < <(vx_window_geometry "$id")
  [[ "$ww" != 400 ]] || vx_fail "a notice is open although the shipped session names an existing picture"
done

# Pieces of the photograph (many colours) lie on the maroon background; the blank picture would
# give white pieces only.
photo_pieces_shown() {
  local shot
  shot=$(vx_shot "$VX_TMP/game.png")
  (($(convert "$shot" -format '%k' info:) > 2000)) && (($(vx_count_colour "$shot" 800000) > 1024 * 768 / 5))
}
vx_wait_until 15 photo_pieces_shown ||
  vx_fail "the shuffled pieces of the sample picture are not on the screen ($(convert "$VX_TMP/game.png" -format '%k' info:) colours)"
vx_game_running || vx_fail "the game ended"
vx_log "start from the shipped session works"
