#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The wheel, Shift + wheel, the horizontal wheel and the keys scroll the view over a work area larger
# than the screen. After every step the view stands where the step puts it, clamped at the ends,
# and shows what the game draws there when the scroll bars alone brought a fresh start to that
# place. During a drag the wheel scrolls under the held piece, which stays at the pointer, and the
# drop lays it where the view took it.
# VX_SERVER chooses the display server (see vx_start_display); view_scroll_weston.sh runs it under weston.
source "$(dirname "$0")/lib.sh"
vx_init "$@"
vx_start_display

# A 3 x 3 Irregulares game of a 1024 x 768 picture: a work area of 1223 x 968 behind a view of
# 1008 x 752, so the bars run 0..215 and 0..216; a wheel notch and an arrow key are 48 pixels, a
# page the view less 48 (960 sideways, 704 down), more than either range.
N=3 PIC_W=1024 PIC_H=768
W=$((PIC_W / N)) H=$((PIC_H / N))
AREA_W=1223 AREA_H=968 VIEW_W=1008 VIEW_H=752 MAX_X=215 MAX_Y=216
# Piece 1 lies at 400,300, away from its home, the bottom-right cell; the others are in place.
P1X=400 P1Y=300
vx_test_picture "$(vx_file PRUEBA.BMP)" "$PIC_W" "$PIC_H"
vx_session_one_away "$N" "$W" "$H" "$P1X" "$P1Y"
# The empty home of piece 1 shows the blue background once the board is up.
HOME_X=$((W * (N - 1) + W / 2)) HOME_Y=$((H * (N - 1) + H / 2))
KEEP=${VX_SHOTS_DIR:-$VX_BUILD/e2e-shots}
mkdir -p "$KEEP" 2>/dev/null || KEEP=""
VX_KEEP_AS=${KEEP:+$KEEP/$(basename "$0" .sh)_}

# The wheel needs the pointer over the view; it rests there, away from what is measured.
PX=300 PY=200

# What does not scroll with the view: the always-visible button bar and, where the server draws it,
# the pointer.
HOLES=("62x145+946+0")
[[ -z "$VX_WAYLAND" ]] || HOLES+=("64x64+$((PX - 32))+$((PY - 32))")
# view_part <image> <x> <y> <out> [flat]: the view-sized part of an image at x,y, what does not
# scroll left out: transparent, or black when flat.
view_part() {
  local -a cut=(-crop "${VIEW_W}x${VIEW_H}+$2+$3" +repage -alpha set)
  local hole
  for hole in "${HOLES[@]}"; do cut+=(-region "$hole" -alpha transparent +region); done
  [[ -z "${5:-}" ]] || cut+=(-background black -flatten)
  convert "$1" "${cut[@]}" "miff:$4" || vx_fail "cannot cut the view out of $1"
}

# The left edge of the blue home in work-area row 700 and its top in column 950, measured on the
# fresh board: where they show on the screen says where the view stands.
EDGE_ROW=700 EDGE_COL=950
first_blue() {
  convert "$1" -crop "$2" +repage "txt:$VX_TMP/line.txt" || vx_fail "cannot read $1"
  awk -F'[,: ]+' -v f="$3" '/#0000FF/ { print $f; exit }' "$VX_TMP/line.txt"
}
view_at() {
  local edge_x outside_x edge_y outside_y
  read -r edge_x outside_x edge_y outside_y < <(convert "$(vx_shot "$VX_TMP/at.png")" -format \
    "%[hex:p{$((EDGE_X - $1)),$((EDGE_ROW - $2))}] %[hex:p{$((EDGE_X - 1 - $1)),$((EDGE_ROW - $2))}] %[hex:p{$((EDGE_COL - $1)),$((EDGE_Y - $2))}] %[hex:p{$((EDGE_COL - $1)),$((EDGE_Y - 1 - $2))}]\n" info:) ||
    return 1
  # The edges are blue and the pixels just outside them are not.
  [[ ${edge_x:0:6} == 0000FF && ${outside_x:0:6} != 0000FF && ${edge_y:0:6} == 0000FF && ${outside_y:0:6} != 0000FF ]]
}

# --- The reference: a fresh start, brought to the four corners of the range by the bars' thumbs.
vx_start_game "$HOME_X" "$HOME_Y" 0000FF
vx_move "$PX" "$PY"
vx_settle fresh
EDGE_X=$(first_blue "$SHOT" "408x1+600+$EDGE_ROW" 1) EDGE_X=$((600 + EDGE_X))
EDGE_Y=$(first_blue "$SHOT" "1x352+$EDGE_COL+400" 2) EDGE_Y=$((400 + EDGE_Y))
vx_log "the blue home's edges: x $EDGE_X in row $EDGE_ROW, y $EDGE_Y in column $EDGE_COL"
view_at 0 0 || vx_fail "the blue home's edges are not where they were just measured"
view_part "$SHOT" 0 0 "$VX_TMP/corner.0.0.miff"
# drag_thumb <from x> <from y> <to x> <to y>: the thumb dragged along its bar; the view jumps on release.
drag_thumb() {
  vx_press "$1" "$2"
  vx_move "$3" "$4"
  vx_release "$3" "$4"
  vx_move "$PX" "$PY"
}
corner() {
  vx_wait_until 10 view_at "$1" "$2" || vx_fail "the scroll bars did not bring the fresh start to $1,$2"
  vx_settle "corner.$1.$2"
  view_part "$SHOT" 0 0 "$VX_TMP/corner.$1.$2.miff"
}
drag_thumb 30 760 1000 760
corner "$MAX_X" 0
drag_thumb 1016 30 1016 745
corner "$MAX_X" "$MAX_Y"
drag_thumb 990 760 10 760
corner 0 "$MAX_Y"
vx_end_game
# The whole work area as the game draws it, each part from a corner that shows it.
convert -size "${AREA_W}x${AREA_H}" xc:none \
  "$VX_TMP/corner.0.0.miff" -geometry +0+0 -composite \
  "$VX_TMP/corner.$MAX_X.0.miff" -geometry +$MAX_X+0 -composite \
  "$VX_TMP/corner.0.$MAX_Y.miff" -geometry +0+$MAX_Y -composite \
  "$VX_TMP/corner.$MAX_X.$MAX_Y.miff" -geometry +$MAX_X+$MAX_Y -composite "miff:$VX_TMP/area.miff" ||
  vx_fail "cannot put the work area together"

# shows_area <x> <y>: the screen's view equals the work area at x,y; the differing pixels go to DIFF.
shows_area() {
  view_part "$(vx_shot "$VX_TMP/seen.png")" 0 0 "$VX_TMP/seen.miff" flat
  DIFF=$(compare -metric AE "$VX_TMP/seen.miff" "$VX_TMP/expected.miff" null: 2>&1 || true)
  [[ "$DIFF" == 0 ]]
}
# expect_view <x> <y> <what>: the view stands at x,y and shows the work area as the game draws it there.
expect_view() {
  view_part "$VX_TMP/area.miff" "$1" "$2" "$VX_TMP/expected.miff" flat
  local waited=0
  until shows_area; do
    if ! vx_sleep_step waited 3; then
      view_at "$1" "$2" || vx_fail "$3: the view is not at $1,$2 (see $(vx_shot))"
      vx_fail "$3: at $1,$2 the view differs in $DIFF pixels from the fresh start scrolled there (see $(vx_shot))"
    fi
  done
  [[ -z "$VX_KEEP_AS" ]] || cp "$VX_TMP/seen.png" "${VX_KEEP_AS}at.$1.$2.png"
  vx_log "$3: the view at $1,$2, as the game draws it there"
}

# --- The steps, each from where the one before left the view.
wheel() { xdotool click --repeat "$2" --delay 60 "$1" || vx_fail "xdotool click $1 failed"; }
shift_wheel() { xdotool keydown shift click --repeat "$2" --delay 60 "$1" keyup shift || vx_fail "Shift + wheel failed"; }
# step | what | expected x | expected y
steps=(
  "wheel 5 1|a wheel notch down|0|48"
  "wheel 5 4|four notches down, past the end|0|$MAX_Y"
  "wheel 4 1|a notch up|0|168"
  "shift_wheel 5 1|Shift and a notch down|48|168"
  "wheel 7 2|two notches right on the horizontal wheel|144|168"
  "wheel 6 1|a notch left on the horizontal wheel|96|168"
  "shift_wheel 4 3|Shift and three notches up, past the left end|0|168"
  "vx_key Next|Page Down, past the end|0|$MAX_Y"
  "vx_key Prior|Page Up, past the top|0|0"
  "vx_key Down Down|Down twice|0|96"
  "vx_key Up|Up|0|48"
  "vx_key Right Right|Right twice|96|48"
  "vx_key Left|Left|48|48"
  "vx_key End|End|48|$MAX_Y"
  "vx_key shift+End|Shift+End|$MAX_X|$MAX_Y"
  "vx_key shift+Prior|Shift+Page Up, past the left end|0|$MAX_Y"
  "vx_key shift+Next shift+Next|Shift+Page Down twice, past the end|$MAX_X|$MAX_Y"
  "vx_key shift+Home|Shift+Home|0|$MAX_Y"
  "vx_key Home|Home|0|0"
)
vx_start_game "$HOME_X" "$HOME_Y" 0000FF
vx_move "$PX" "$PY"
expect_view 0 0 "at the start"
for step in "${steps[@]}"; do
  IFS='|' read -r action what x y <<<"$step"
  # shellcheck disable=SC2086
  $action
  expect_view "$x" "$y" "$what"
done

# --- A drag: the held piece stays at the pointer while the wheel scrolls under it.
GX=$((P1X + 170)) GY=$((P1Y + 128))
# under_pointer <out>: the middle of the held piece around the pointer, the pointer left out where
# the server draws it (its shape changes on release).
under_pointer() {
  local -a pointer=()
  [[ -z "$VX_WAYLAND" ]] || pointer=(-fill black -draw "rectangle 48,28 111,91")
  convert "$(vx_shot "$VX_TMP/held.png")" -crop 160x120+$((GX - 80))+$((GY - 60)) +repage "${pointer[@]}" "png:$1" ||
    vx_fail "cannot read the screen around the pointer"
}
vx_press "$GX" "$GY"
VX_KEEP_AS="" vx_settle held
under_pointer "$VX_TMP/held.before.png"
wheel 5 1
vx_wait_until 10 view_at 0 48 || vx_fail "the wheel did not scroll the view during the drag (see $(vx_shot))"
shift_wheel 5 1
vx_wait_until 10 view_at 48 48 || vx_fail "Shift + wheel did not scroll the view during the drag (see $(vx_shot))"
vx_settle held.scrolled
under_pointer "$VX_TMP/held.after.png"
diff=$(vx_region_diff "$VX_TMP/held.after.png" 0 0 "$VX_TMP/held.before.png")
((diff == 0)) || vx_fail "the held piece left the pointer as the view scrolled: $diff pixels differ (see $SHOT)"
vx_log "the held piece stayed at the pointer as the view scrolled by 48,48"
vx_release "$GX" "$GY"
VX_KEEP_AS="" vx_settle dropped
under_pointer "$VX_TMP/dropped.png"
diff=$(vx_region_diff "$VX_TMP/dropped.png" 0 0 "$VX_TMP/held.before.png")
((diff == 0)) || vx_fail "the dropped piece is not where it was held: $diff pixels differ (see $SHOT)"
vx_exit_by_keys
# The drop laid piece 1 (home 682,512) where the view had taken it.
home="$((W * (N - 1))),$((H * (N - 1)))"
piece=$(tr -d '\r' <"$(vx_file VOLDRIX.INI)" | grep -E "^-?[0-9]+,-?[0-9]+,$home,[0-9]+$" || true)
[[ "$piece" == "$((P1X + 48)),$((P1Y + 48)),$home,"* ]] ||
  vx_fail "piece 1 is not at $((P1X + 48)),$((P1Y + 48)) in the session: '$piece'"
vx_log "the drop laid the piece 48,48 further on the work area"
