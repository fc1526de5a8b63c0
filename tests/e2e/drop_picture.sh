# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A picture dropped from a file manager onto the game: a real drag of another program's (XDND on X11,
# the data device on Wayland) carrying a file:// URL. A drop of a local picture opens the settings
# dialog with it chosen; a drop of what is no local file is refused by the game, and the drag source
# hears so.
source "$(dirname "$0")/lib.sh"
vx_init "$@"
fuente="$VX_BUILD/tests/vx_fuente_arrastre"
[[ -x "$fuente" ]] || vx_fail "no drag source $fuente (build the tests first)"
vx_start_display

fotos="$VX_TMP/mis fotos"
mkdir -p "$fotos"
convert -size 640x480 xc:'#30A050' "png:$fotos/FOTO.PNG" || vx_fail "cannot make FOTO.PNG"

vx_launch
vx_wait_window . 20 >/dev/null
vx_key space
vx_wait_window '^Volderix$' 30 >/dev/null

# drag <url>: the drag source started (at the top-left corner on X11, where weston puts it there), pressed and dragged onto the middle of
# the work area and released there; its verdict goes to $VX_TMP/drag.out.
drag() {
  if [[ -n "$VX_WAYLAND" ]]; then
    env -u DISPLAY WAYLAND_DISPLAY="$VX_WAYLAND" QT_QPA_PLATFORM=wayland "$fuente" "$1" >"$VX_TMP/drag.out" 2>"$VX_TMP/drag.log" &
  else
    "$fuente" "$1" >"$VX_TMP/drag.out" 2>"$VX_TMP/drag.log" &
  fi
  local pid=$! x=60 y=60 _r _p w h
  if [[ -n "$VX_WAYLAND" ]]; then
    # weston places the window itself: its middle, from weston's list of views.
    vx_wait_until 10 eval 'vx_weston_views | grep -q "vx-fuente-arrastre"' || vx_fail "the drag source did not show"
    read -r _r _p x y w h _ < <(vx_weston_views | grep 'vx-fuente-arrastre' | head -n 1)
    x=$((x + w / 2)) y=$((y + h / 2))
  fi
  vx_wait_until 10 vx_pixel_is "$x" "$y" 2040E0 || vx_fail "the drag source did not show"
  vx_press "$x" "$y"
  # Step by step, as a hand moves: each step is a motion the drag protocol answers.
  local steps=12 i x0=$x y0=$y
  for ((i = 1; i <= steps; i++)); do
    x=$((x0 + (500 - x0) * i / steps)) y=$((y0 + (400 - y0) * i / steps))
    xdotool mousemove "$x" "$y" sleep 0.05 || vx_fail "pointer move failed"
  done
  xdotool mouseup 1 || vx_fail "release failed"
  vx_wait_until 10 test -s "$VX_TMP/drag.out" || vx_fail "the drag did not end"
  DRAG_PID=$pid
}
# The source stays a while after the drop (the target reads the data then): ended before the next.
end_drag() { vx_end_process "$DRAG_PID"; }

# 1. What is no local file: refused, nothing opens.
drag "https://volderix.example/FOTO.PNG"
[[ "$(cat "$VX_TMP/drag.out")" == refused ]] || vx_fail "a drop of a web address was taken: $(cat "$VX_TMP/drag.out" "$VX_TMP/drag.log")"
vx_window_of_size 640 480 >/dev/null && vx_fail "the settings dialog opened for a web address"
end_drag

# 2. The local picture, its name percent-encoded in the URL: the dialog opens with it chosen.
drag "file://$(sed 's/ /%20/g' <<<"$fotos")/FOTO.PNG"
[[ "$(cat "$VX_TMP/drag.out")" == dropped ]] || vx_fail "the drop of FOTO.PNG was refused: $(cat "$VX_TMP/drag.out" "$VX_TMP/drag.log")"
dialog=$(vx_wait_window_of_size 640 480 20)
read -r dx dy _ _ < <(vx_window_geometry "$dialog")
vx_wait_until 10 vx_pixel_is $((dx + 5 + 8 + 100)) $((dy + 6 + 209 + 60)) 30A050 ||
  vx_fail "the dialog does not show the dropped picture"
end_drag
vx_settle dropped
vx_click $((dx + 558 + 28)) $((dy + 414 + 28))
vx_wait_window '^Volderix$' 30 >/dev/null
green() { (($(vx_count_colour "$(vx_shot "$VX_TMP/shots/board.png")" 30A050) > 100000)); }
vx_wait_until 15 green || vx_fail "the pieces of the dropped picture are not on the work area"
if [[ -n "${VX_KEEP_SHOTS:-}" ]]; then cp "$VX_TMP"/shots/*.png "$VX_KEEP_SHOTS/"; fi
vx_log "a dropped picture file opens in the settings dialog; a web address is refused"
