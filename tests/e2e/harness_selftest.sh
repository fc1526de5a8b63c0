# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks the journey harness itself: a private display, pointer control through xdotool, screenshots, pixels, regions.
source "$(dirname "$0")/lib.sh"
vx_init "$@"
vx_start_xvfb

read -r w h < <(xdpyinfo | awk '/dimensions:/ { split($2, s, "x"); print s[1], s[2] }')
[[ "$w $h" == "1024 768" ]] || vx_fail "screen is ${w}x${h}, expected 1024x768"

xdotool mousemove --sync 321 123 || vx_fail "cannot move the pointer"
eval "$(xdotool getmouselocation --shell)"
[[ "$X,$Y" == "321,123" ]] || vx_fail "pointer at $X,$Y after moving it to 321,123"

shot=$(vx_shot)
read -r sw sh < <(identify -format '%w %h\n' "$shot")
[[ "$sw $sh" == "1024 768" ]] || vx_fail "screenshot is ${sw}x${sh}"

# A bare server with -br shows a black root and no windows.
[[ "$(vx_pixel "$shot" 500 400)" == "000000" ]] || vx_fail "root pixel is $(vx_pixel "$shot" 500 400), expected black"
[[ "$(vx_count_colour "$shot" 000000 10 20 30 40)" == "1200" ]] || vx_fail "colour count of a black region is wrong"

vx_crop "$shot" 100 100 50 20 "$VX_TMP/ref.png"
[[ "$(vx_region_diff "$shot" 100 100 "$VX_TMP/ref.png")" == "0" ]] || vx_fail "a region differs from its own crop"
convert -size 50x20 xc:'#C0C0C0' -fill '#000000' -draw 'point 3,4' "png:$VX_TMP/grey.png"
[[ "$(vx_region_diff "$shot" 100 100 "$VX_TMP/grey.png")" == "999" ]] || vx_fail "region difference against grey is wrong"

# A condition that never holds times out with status 1 instead of hanging.
if vx_wait_until 1 false; then vx_fail "vx_wait_until succeeded on a false condition"; fi
if (vx_wait_window . 1 >/dev/null 2>&1); then vx_fail "a window was found on a bare server"; fi

# The game as the X client: its splash covers the screen with the framed window in the centre, and
# a key ends it.
vx_launch
id=$(vx_wait_window . 20)
read -r _ _ gw gh < <(vx_window_geometry "$id")
[[ "$gw $gh" == "1024 768" ]] || vx_fail "the splash is ${gw}x${gh}, expected the whole screen"
# Light grey right edge of the frame around the scrolling window.
vx_expect_pixel $(((1024 - 323) / 2 + 304)) $(((768 - 209) / 2 + 100)) C0C0C0 10
vx_key space
vx_wait_window '^Volderix$' 20 >/dev/null
vx_log "harness works"
