# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The clipboard button of the settings dialog: a picture copied to the X clipboard (xclip) enables
# it, loads into the preview, is saved as vxportap.bmp in the working folder and starts the puzzle.
source "$(dirname "$0")/lib.sh"
vx_init "$@"
command -v xclip >/dev/null || vx_fail "missing tool 'xclip'"
rm -f "$(vx_file VOLDRIX.INI)"
vx_start_xvfb
vx_first_settings
read -r dx dy _ _ < <(vx_window_geometry "$VX_DIALOG")

# A solid 480 x 360 picture owned by xclip, which serves it until the X server ends with the journey.
convert -size 480x360 xc:'#30A050' "png:$VX_TMP/copia.png" || vx_fail "cannot make the clipboard picture"
xclip -selection clipboard -t image/png -i "$VX_TMP/copia.png" &

# The button comes alive once the clipboard holds a picture; pressing it loads that picture.
bx=$((dx + 5 + 8 + 120)) by=$((dy + 6 + 178 + 11))
px=$((dx + 5 + 8 + 100)) py=$((dy + 6 + 209 + 80))
loaded() {
  xdotool mousemove "$bx" "$by" click 1 >/dev/null 2>&1
  [[ "$(vx_pixel_now "$px" "$py")" == "30A050" ]]
}
vx_wait_until 15 loaded || vx_fail "the clipboard picture did not reach the preview"
[[ -f "$(vx_file vxportap.bmp)" ]] || vx_fail "vxportap.bmp was not saved in the working folder"
read -r w h < <(identify -format '%w %h\n' "$(vx_file vxportap.bmp)") || vx_fail "vxportap.bmp is no picture"
[[ "$w $h" == "480 360" ]] || vx_fail "vxportap.bmp is ${w}x${h}, expected 480x360"

vx_click $((dx + 558 + 28)) $((dy + 414 + 28))
vx_wait_window '^Volderix$' 30 >/dev/null
green_pieces() { (($(vx_count_colour "$(vx_shot "$VX_TMP/game.png")" 30A050) > 100000)); }
vx_wait_until 10 green_pieces || vx_fail "the pieces of the clipboard picture are not on the work area"
vx_log "the clipboard picture becomes the puzzle"
