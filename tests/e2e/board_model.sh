#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The model window under a real pointer: dragging it shows an inverted outline that follows the
# pointer; the release moves the window there and leaves no trace of the outline or of its old place.
source "$(dirname "$0")/lib.sh"
vx_init "$@"
vx_start_xvfb

N=3
PIC_W=500 PIC_H=380
W=$((PIC_W / N)) H=$((PIC_H / N))
AP=$((W * N)) AH=$((H * N))
FONDO=4 FONDO_RGB=0000FF     # blue; the outline inverts it to yellow
MW=$((AP / 2)) MH=$((AH / 2))   # the model window, half the puzzle (both even here)
MX=$(((1024 - MW + 1) / 2))      # centred on the screen; 387.5 rounds to the even 388
MY=$((752 - MH))                 # just above the horizontal scroll bar

vx_test_picture "$(vx_file PRUEBA.BMP)" "$PIC_W" "$PIC_H"
{
  vx_session_head "$FONDO" '#TRUE#' $((N * N)) "$N" 0
  vx_session_pieces "$N" "$W" "$H"
} >"$(vx_file VOLDRIX.INI)"

vx_start_game "$AP" 0 FFFFFF

shot=$(vx_shot)
left=$(vx_count_colour "$shot" "$FONDO_RGB" "$MX" "$MY" "$MW" "$MH")
((left < MW * MH / 10)) || vx_fail "no model window at $MX,$MY ($left of its pixels are background)"
[[ "$(vx_pixel "$shot" $((MX - 1)) $((MY + 5)))" == "$FONDO_RGB" ]] || vx_fail "the model window starts left of $MX"

# Drag it 200 pixels to the left and 100 up: the outline, inverted over the blue, is yellow.
DX=-200 DY=-100
vx_press $((MX + 10)) $((MY + 40))
vx_move $((MX + 10 + DX / 2)) $((MY + 40 + DY / 2))
vx_move $((MX + 10 + DX)) $((MY + 40 + DY))
NX=$((MX + DX)) NY=$((MY + DY))
vx_expect_pixel "$NX" "$NY" FFFF00
shot=$(vx_shot)
top=$(vx_count_colour "$shot" FFFF00 "$NX" "$NY" "$MW" 1)
((top == MW)) || vx_fail "the outline's top edge has $top of $MW pixels"
side=$(vx_count_colour "$shot" FFFF00 "$NX" "$NY" 1 "$MH")
((side == MH)) || vx_fail "the outline's left edge has $side of $MH pixels"
# The outline of the halfway step is erased: on its top row only the new outline's right edge is left.
half=$(vx_count_colour "$shot" FFFF00 $((NX - DX / 2)) $((NY - DY / 2)) "$MW" 1)
((half == 1)) || vx_fail "an outline is left at the halfway place ($half yellow pixels on its top row)"

vx_release $((MX + 10 + DX)) $((MY + 40 + DY))
waited=0
while :; do
  shot=$(vx_shot)
  [[ "$(vx_pixel "$shot" $((NX - 1)) $((NY + 5)))" == "$FONDO_RGB" &&
    "$(vx_count_colour "$shot" "$FONDO_RGB" "$NX" "$NY" "$MW" "$MH")" -lt $((MW * MH / 10)) ]] && break
  vx_sleep_step waited 5 || vx_fail "the model window did not move to $NX,$NY"
done
# Below the puzzle there is only background, apart from the window at its new place.
yellow=$(vx_count_colour "$shot" FFFF00 0 $((AH + 1)) 1008 $((752 - AH - 1)))
((yellow == 0)) || vx_fail "$yellow outline pixels are left on the work area"
old=$(vx_count_colour "$shot" "$FONDO_RGB" $((NX + MW)) "$MY" $((MX - NX)) "$MH")
((old == (MX - NX) * MH)) || vx_fail "the old place of the model window is not cleared ($old background pixels)"
vx_log "the model window moved to $NX,$NY leaving the work area clean"
vx_stop_game
