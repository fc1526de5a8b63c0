# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Another program's clipboard cannot hold the settings dialog: an offer larger than any picture the
# game takes is refused before it is read (the game's memory does not grow by it), an owner that
# never answers or one that trickles its picture is given up after a few seconds, and each time the
# dialog goes on answering: the next good picture loads. The hostile owners are tool_clip_owner.
source "$(dirname "$0")/lib.sh"
vx_init "$@"
command -v xclip >/dev/null || vx_fail "missing tool 'xclip'"
hostile=$VX_BUILD/tools/tool_clip_owner
[[ -x "$hostile" ]] || vx_fail "no $hostile (build the tools first)"
rm -f "$(vx_file VOLDRIX.INI)"
vx_start_xvfb
vx_first_settings
read -r dx dy _ _ < <(vx_window_geometry "$VX_DIALOG")
bx=$((dx + 5 + 8 + 120)) by=$((dy + 6 + 178 + 11))
px=$((dx + 5 + 8 + 100)) py=$((dy + 6 + 209 + 80))

owner=""
# own <file>: xclip serves the file as the clipboard's PNG picture (in the foreground, so that it
# can be ended) in place of the owner before it.
own() {
  if [[ -n "$owner" ]]; then
    kill "$owner" 2>/dev/null || true
    wait "$owner" 2>/dev/null || true
  fi
  xclip -quiet -selection clipboard -t image/png -i "$1" 2>/dev/null &
  owner=$!
  vx_wait_until 10 owned || vx_fail "xclip does not own the clipboard"
}
# hostile <mode> [bytes]: tool_clip_owner owns the clipboard in that manner.
hostile() {
  if [[ -n "$owner" ]]; then
    kill "$owner" 2>/dev/null || true
    wait "$owner" 2>/dev/null || true
  fi
  coproc OWNER { exec "$hostile" "$@"; }
  owner=$OWNER_PID
  local line
  read -r -t 10 line <&"${OWNER[0]}" && [[ "$line" == ready ]] || vx_fail "tool_clip_owner $* did not start"
}
owned() { timeout 2 xclip -selection clipboard -o -t TARGETS 2>/dev/null | grep -qx image/png; }
peak_kb() { awk '/^VmHWM:/ {print $2}' "/proc/$VX_GAME_PID/status"; }
# shows <colour>: a press of the clipboard button puts a picture of that colour in the preview (a
# notice of a picture given up, still open, is closed first).
shows() {
  if vx_window_of_size 400 247 >/dev/null; then
    vx_key Return
    return 1
  fi
  xdotool mousemove "$bx" "$by" click 1 >/dev/null 2>&1
  [[ "$(vx_pixel_now "$px" "$py")" == "$1" ]]
}
# answers <colour> <case> [<s>]: the dialog answers again and loads the next good picture, within
# that many seconds of the last press (the game gives a silent owner 1.5 s, a transfer 4 s).
answers() {
  convert -size 480x360 xc:"#$1" "png:$VX_TMP/good.png"
  own "$VX_TMP/good.png"
  vx_wait_until 30 shows "$1" || vx_fail "after $2, the next clipboard picture did not reach the preview"
  local ms=$(((${EPOCHREALTIME/./} - ${pressed/./}) / 1000))
  vx_log "after $2, the dialog answered in $ms ms"
  [[ -z "${3:-}" ]] || ((ms < $3 * 1000)) || vx_fail "after $2, the dialog answered only after $ms ms"
}
press() {
  pressed=$EPOCHREALTIME
  xdotool mousemove "$bx" "$by" click 1
}

# An offer of 1500 MB, its size stated first, as the largest that took the game's memory with it.
before=$(peak_kb)
hostile stated $((1500 << 20))
press
vx_wait_window_of_size 400 247 15 >/dev/null
vx_shot "$VX_TMP/shots/too-large.png" >/dev/null
vx_key Return
grown=$(($(peak_kb) - before))
vx_log "the 1500 MB offer grew the game's peak memory by $((grown / 1024)) MB"
((grown < 100 * 1024)) || vx_fail "the game took in the 1500 MB offer (its peak grew by $((grown / 1024)) MB)"
answers 30A050 "the offer too large" 4

# An owner that never answers, not even with its formats.
hostile silent
press
answers C03020 "an owner that never answers" 4

# An owner that trickles 200 KB, 4 KB every half second (25 s in all).
hostile trickle $((200 << 10))
press
answers 30A050 "an owner that trickles" 10
vx_game_running || vx_fail "the game ended"
vx_log "the clipboard's size and time are bounded"
