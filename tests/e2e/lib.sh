# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared harness of the end-to-end journeys: a private X server, a private program folder, the game, keys, screenshots.
#
# A journey is called as `bash <journey>.sh <app dir> <build dir>` and starts with
#   source "$(dirname "$0")/lib.sh"
#   vx_init "$@"          # private folders, cleanup on exit
#   vx_start_xvfb         # private 1024x768x24 display, no window manager
#   vx_launch             # the game from the private copy of the program folder
# or, for the game as a Wayland client, vx_start_weston [desktop|kiosk] in place of vx_start_xvfb: the
# rest (vx_start_game, keys, pointer, screenshots, vx_wait_window_of_size) works the same.
# Every vx_* function that checks something ends the journey through vx_fail with a clear message.

set -euo pipefail

VX_POLL=0.1               # seconds between two looks at a polled condition
VX_TIMEOUT=${VX_TIMEOUT:-30}
# The whole journey fails by itself before CTest's time limit, which kills without any cleanup.
VX_DEADLINE=${VX_DEADLINE:-240}

VX_TMP=""
VX_APP=""                 # private copy of the program folder; the game's working folder
VX_SHIPPED="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../assets/app" && pwd)"  # the shipped data files
VX_PROGRAM=./voldrix      # what vx_launch starts, from VX_APP: an installed game's command instead
VX_BUILD=""
VX_XVFB_PID=""
VX_WESTON_PID=""
VX_WAYLAND=""             # weston's socket once vx_start_weston ran: the game is then its client
VX_GAME_PID=""
VX_GAME_ARGS=()           # arguments vx_launch gives the game
VX_SHOTS=0
VX_DIALOG=""               # the settings dialog vx_first_settings found

vx_log() { printf '[%s] %s\n' "$(basename "${0}" .sh)" "$*" >&2; }

vx_fail() {
  printf '[%s] FAIL: %s\n' "$(basename "${0}" .sh)" "$*" >&2
  if [[ -n "$VX_TMP" && -f "$VX_TMP/game.log" ]]; then
    printf -- '--- game output (last 40 lines) ---\n' >&2
    tail -n 40 "$VX_TMP/game.log" >&2 || true
  fi
  exit 1
}

# vx_cleanup [status]: the EXIT trap; a journey's own trap that ends something first passes the status on.
vx_cleanup() {
  local rc=${1:-$?}
  trap '' INT TERM HUP PIPE
  vx_stop_game
  vx_stop_sound_server
  vx_stop_reader
  vx_end_process "$VX_WESTON_PID"
  VX_WESTON_PID=""
  vx_end_process "$VX_XVFB_PID"
  VX_XVFB_PID=""
  if [[ -n "$VX_TMP" && -d "$VX_TMP" ]]; then
    # A failed journey's screenshots and logs are kept in the build folder for a look; nothing stays in /tmp.
    if [[ $rc -ne 0 && -d "$VX_BUILD" ]]; then
      local keep="$VX_BUILD/e2e-failed/$(basename "$0" .sh)"
      rm -rf "$keep" && mkdir -p "$keep" && cp -a "$VX_TMP/shots" "$VX_TMP"/*.log "$keep/" 2>/dev/null &&
        vx_log "kept the screenshots and logs in $keep"
    fi
    rm -rf "$VX_TMP"
  fi
  exit $rc
}

# vx_end_process <pid>: asks a child to end, forces it after 10 s, and reaps it.
vx_end_process() {
  [[ -n "$1" ]] || return 0
  kill "$1" 2>/dev/null || true
  local waited=0
  while kill -0 "$1" 2>/dev/null && ((waited < 100)); do
    sleep "$VX_POLL"
    waited=$((waited + 1))
  done
  kill -KILL "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# vx_init <app dir> <build dir>: checks the arguments, makes the private folders and the program folder copy.
vx_init() {
  [[ $# -ge 2 ]] || vx_fail "usage: $0 <app dir> <build dir>"
  local src=$1
  VX_BUILD=$2
  [[ -d "$src" ]] || vx_fail "program folder '$src' does not exist"
  [[ -x "$src/voldrix" ]] || vx_fail "no executable '$src/voldrix' (build the game first)"
  local tool
  for tool in Xvfb xdotool xdpyinfo import convert compare identify; do
    command -v "$tool" >/dev/null || vx_fail "missing tool '$tool'"
  done
  VX_TMP=$(mktemp -d "${TMPDIR:-/tmp}/vx-e2e.XXXXXX")
  trap vx_cleanup EXIT
  trap 'exit 130' INT TERM HUP PIPE
  VX_APP="$VX_TMP/app"
  cp -a "$src" "$VX_APP"
  # The built folder's session and history may be a player's (a build keeps them): start from the shipped.
  cp "$VX_SHIPPED/VOLDRIX.INI" "$VX_SHIPPED/VOLDRIX.HIS" "$VX_APP/"
  mkdir -p "$VX_TMP/home" "$VX_TMP/data" "$VX_TMP/config" "$VX_TMP/shots"
  mkdir -m 700 "$VX_TMP/runtime"
  export HOME="$VX_TMP/home"
  export XDG_DATA_HOME="$VX_TMP/data"
  export XDG_CONFIG_HOME="$VX_TMP/config"
  export XDG_RUNTIME_DIR="$VX_TMP/runtime"
}

# vx_start_xvfb: a private X server on a free display chosen by the server itself; sets DISPLAY.
vx_start_xvfb() {
  local fdfile="$VX_TMP/display"
  : >"$fdfile"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset -br 3>"$fdfile" 2>"$VX_TMP/xvfb.log" &
  VX_XVFB_PID=$!
  local waited=0
  while [[ ! -s "$fdfile" ]]; do
    kill -0 "$VX_XVFB_PID" 2>/dev/null || vx_fail "Xvfb ended at start: $(tail -n 5 "$VX_TMP/xvfb.log")"
    vx_sleep_step waited 10 || vx_fail "Xvfb gave no display number within 10 s"
  done
  export DISPLAY=":$(tr -dc '0-9' <"$fdfile")"
  unset WAYLAND_DISPLAY
  export QT_QPA_PLATFORM=xcb
  vx_wait_until 10 xdotool getmouselocation || vx_fail "display $DISPLAY does not answer"
  vx_log "Xvfb on $DISPLAY"
}

# vx_start_weston [desktop|kiosk] [weston options...]: weston with that shell (desktop by default) and
# its X11 back end, on a private Xvfb whose whole screen shows weston's 1024x768 output, pixel for
# pixel at 0,0. The pixman renderer unless the options say otherwise (--use-gl); its debug protocol
# is on for vx_weston_views. From then on vx_launch starts the game as a Wayland client
# (WAYLAND_DISPLAY, QT_QPA_PLATFORM=wayland, no DISPLAY), while xdotool and vx_shot still work on the
# Xvfb. weston draws the pointer into its output: compare screenshots with vx_region_diff_off_pointer.
vx_start_weston() {
  local shell=${1:-desktop}
  shift || true
  vx_start_xvfb
  vx_run_weston "$shell" "$@"
}

# vx_run_weston [desktop|kiosk] [--use-gl] [weston options]: weston on the X server already running
# (a journey that checks X11 first and Wayland after); the game is then its client.
vx_run_weston() {
  local shell=${1:-desktop}
  shift || true
  command -v weston >/dev/null && command -v weston-debug >/dev/null || vx_fail "missing tool 'weston'"
  local renderer=--use-pixman
  [[ " $* " == *" --use-gl "* ]] && renderer=""
  local -a args=()
  local a
  for a in "$@"; do [[ $a == --use-gl ]] || args+=("$a"); done
  VX_WAYLAND="vx-wayland-$$"
  weston --backend=x11-backend.so --shell="$shell-shell.so" --width=1024 --height=768 $renderer \
    --socket="$VX_WAYLAND" --idle-time=0 --no-config --debug "${args[@]}" >"$VX_TMP/weston.log" 2>&1 &
  VX_WESTON_PID=$!
  local waited=0
  until vx_weston_views | grep -q "$([[ $shell == desktop ]] && echo panel || echo .)"; do
    kill -0 "$VX_WESTON_PID" 2>/dev/null || vx_fail "weston ended at start: $(tail -n 5 "$VX_TMP/weston.log")"
    vx_sleep_step waited 20 || vx_fail "weston's $shell shell was not up within 20 s"
  done
  # The pointer pushed into both corners first: weston then follows it exactly.
  xdotool mousemove 0 0 mousemove 1023 767 mousemove 0 0 || vx_fail "cannot move the pointer"
  vx_log "weston ($shell shell${renderer:+, pixman}) on $DISPLAY, socket $VX_WAYLAND"
}

# vx_start_display: the display server that VX_SERVER names: xvfb (the default), weston-desktop,
# weston-kiosk or weston-desktop-gl (its GL renderer, on llvmpipe); a journey written for one runs under another as `VX_SERVER=… source <journey>.sh`.
vx_start_display() {
  case ${VX_SERVER:-xvfb} in
    xvfb) vx_start_xvfb ;;
    weston-desktop) vx_start_weston desktop ;;
    weston-kiosk) vx_start_weston kiosk ;;
    weston-desktop-gl) vx_start_weston desktop --use-gl ;;
    *) vx_fail "unknown VX_SERVER '$VX_SERVER'" ;;
  esac
}

# vx_weston_views: weston's views from the top of the stack down, one a line:
# "<role> <pid> <x> <y> <w> <h> <description>" (the description as weston gives it, e.g.
# top-level window 'Volderix' of voldrix).
vx_weston_views() {
  [[ -n "$VX_WAYLAND" ]] || return 1
  WAYLAND_DISPLAY="$VX_WAYLAND" timeout 5 weston-debug scene-graph >"$VX_TMP/scene.txt" 2>/dev/null || return 1
  awk '
    /^\tView [0-9]+ \(role / {
      line = $0; sub(/^\tView [0-9]+ \(role /, "", line)
      role = line; sub(/,.*/, "", role)
      pid = line; sub(/^[^,]*, PID /, "", pid); sub(/,.*/, "", pid)
      desc = line; sub(/^[^,]*, PID [^,]*, surface ID [0-9]+, /, "", desc); sub(/, 0x[0-9a-f]+\):$/, "", desc)
      next
    }
    role != "" && /^\t\tposition: / {
      gsub(/[(),>-]/, " ")
      printf "%s %s %d %d %d %d %s\n", role, pid, $2, $3, $4 - $2, $5 - $3, desc
      role = ""
    }' "$VX_TMP/scene.txt"
}

# vx_sleep_step <counter var> <limit s>: one polling interval; fails (status 1) once the limit is reached.
vx_sleep_step() {
  local -n _count=$1
  local limit=$2
  ((SECONDS < VX_DEADLINE)) || vx_fail "the journey ran over its $VX_DEADLINE s"
  sleep "$VX_POLL"
  _count=$((_count + 1))
  # Ten steps of 0.1 s make a second; under load a step takes longer, and the limit with it.
  ((_count < limit * 10))
}

# vx_wait_until <timeout s> <command...>: polls the command until it succeeds; status 1 on timeout.
vx_wait_until() {
  local limit=$1
  shift
  local waited=0
  until "$@" >/dev/null 2>&1; do
    vx_sleep_step waited "$limit" || return 1
  done
}

# vx_launch [env assignments...]: starts the game from the private program folder in the background,
# with the arguments of VX_GAME_ARGS.
vx_launch() {
  [[ -n "${DISPLAY:-}" ]] || vx_fail "vx_launch before vx_start_xvfb"
  if [[ -n "$VX_WAYLAND" ]]; then
    (cd "$VX_APP" && exec env -u DISPLAY WAYLAND_DISPLAY="$VX_WAYLAND" QT_QPA_PLATFORM=wayland "$@" "$VX_PROGRAM" "${VX_GAME_ARGS[@]}") \
      >"$VX_TMP/game.log" 2>&1 &
  else
    (cd "$VX_APP" && exec env "$@" "$VX_PROGRAM" "${VX_GAME_ARGS[@]}") >"$VX_TMP/game.log" 2>&1 &
  fi
  VX_GAME_PID=$!
  vx_log "game started (pid $VX_GAME_PID)"
}

vx_game_running() { [[ -n "$VX_GAME_PID" ]] && kill -0 "$VX_GAME_PID" 2>/dev/null; }

# vx_wait_exit [timeout s]: waits for the game to end by itself; prints its exit status.
vx_wait_exit() {
  local limit=${1:-$VX_TIMEOUT}
  vx_wait_until "$limit" vx_game_gone || vx_fail "the game did not end within $limit s"
  local rc=0
  wait "$VX_GAME_PID" 2>/dev/null || rc=$?
  VX_GAME_PID=""
  echo "$rc"
}

vx_game_gone() { ! kill -0 "$VX_GAME_PID" 2>/dev/null; }

vx_stop_game() {
  vx_end_process "$VX_GAME_PID"
  VX_GAME_PID=""
}

# vx_start_game <x> <y> <RRGGBB> [what]: launches the game and presses keys through its splash until
# the game's own window shows that colour at x,y (the splash may miss a key sent while it starts).
vx_start_game() {
  local what=${4:-the game} waited=0
  vx_launch
  vx_wait_window . >/dev/null
  until [[ -n "$(vx_find_window '^Volderix$')" ]] && vx_pixel_is "$1" "$2" "$3"; do
    vx_game_running || vx_fail "$what: the game ended during start-up"
    xdotool key space 2>/dev/null || true
    vx_sleep_step waited "$VX_TIMEOUT" || vx_fail "$what: no pixel $3 at $1,$2 of the game within $VX_TIMEOUT s"
  done
}

# vx_end_game: ends the game and waits until its windows have left the screen, before the next start.
vx_end_game() {
  vx_stop_game
  vx_wait_until 10 vx_window_gone . || vx_fail "the game's windows stayed on the screen"
}

# vx_find_window [name regex]: prints the ids of the visible windows with that name. "." or nothing
# means every visible window of the game: its splash and dialogs have no title, so they are found
# by the program's window class instead (the desktop entry's name). Under weston an id is "wl:X:Y:W:H", a view of the game's.
vx_find_window() {
  local name=${1:-.}
  if [[ -n "$VX_WAYLAND" ]]; then
    [[ -n "$VX_GAME_PID" ]] || return 0
    local role pid x y w h desc
    vx_weston_views | while read -r role pid x y w h desc; do
      [[ $pid == "$VX_GAME_PID" && $role == xdg_* ]] || continue
      if [[ $name != . ]]; then
        [[ $desc =~ ^top-level\ window\ \'(.*)\'\ of ]] || continue
        [[ ${BASH_REMATCH[1]} =~ $name ]] || continue
      fi
      echo "wl:$x:$y:$w:$h"
    done
  elif [[ "$name" == "." ]]; then
    xdotool search --onlyvisible --class '^es\.volderix\.Volderix$' 2>/dev/null
  else
    xdotool search --onlyvisible --name "$name" 2>/dev/null
  fi
}

# vx_wait_window [name regex] [timeout s]: waits for a visible window (any of the game's by default);
# prints its id.
vx_wait_window() {
  local name=${1:-.} limit=${2:-$VX_TIMEOUT} waited=0 id
  until id=$(vx_find_window "$name" | head -n 1) && [[ -n "$id" ]]; do
    vx_game_running || vx_fail "the game ended before a window named '$name' appeared"
    vx_sleep_step waited "$limit" || vx_fail "no visible window named '$name' within $limit s"
  done
  echo "$id"
}

# vx_window_gone <name regex>: succeeds when no visible window has that name.
vx_window_gone() { [[ -z "$(vx_find_window "$1")" ]]; }

# vx_window_of_size <w> <h>: prints the id of a visible game window of that size (e.g. a message
# dialog, 400 x 151 for one line); status 1 when there is none.
vx_window_of_size() {
  local id ww wh out WIDTH HEIGHT
  for id in $(vx_find_window .); do
    if [[ $id == wl:* ]]; then
      IFS=: read -r _ _ _ ww wh <<<"$id"
    else
      # A window that closes between the search and this look has no geometry any more: skip it.
      out=$(xdotool getwindowgeometry --shell "$id" 2>/dev/null) || continue
      eval "$(grep -E '^(WIDTH|HEIGHT)=' <<<"$out")"
      ww=$WIDTH wh=$HEIGHT
    fi
    if [[ "$ww" == "$1" && "$wh" == "$2" ]]; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

# vx_wait_window_of_size <w> <h> [timeout s]: waits for such a window; prints its id.
vx_wait_window_of_size() {
  local limit=${3:-$VX_TIMEOUT} waited=0 id
  until id=$(vx_window_of_size "$1" "$2"); do
    vx_game_running || vx_fail "the game ended before a $1x$2 window appeared"
    if ! vx_sleep_step waited "$limit"; then
      # What was there instead, for a look at the kept screenshots and logs.
      vx_shot >/dev/null
      vx_weston_views >"$VX_TMP/views.log" || true
      vx_fail "no visible $1x$2 window within $limit s"
    fi
  done
  echo "$id"
}

# vx_wait_window_closed <w> <h> <failure> [timeout s]: waits until no game window of that size is
# visible; fails with the message given when one stays beyond the timeout (10 s by default).
vx_wait_window_closed() {
  local waited=0
  while vx_window_of_size "$1" "$2" >/dev/null; do
    vx_sleep_step waited "${4:-10}" || vx_fail "$3"
  done
}

# vx_window_geometry <window id>: prints "X Y W H".
vx_window_geometry() {
  if [[ $1 == wl:* ]]; then
    local X Y W H
    IFS=: read -r _ X Y W H <<<"$1"
    echo "$X $Y $W $H"
    return
  fi
  local out
  out=$(xdotool getwindowgeometry --shell "$1" 2>/dev/null) || vx_fail "window $1 has no geometry"
  local X Y WIDTH HEIGHT
  eval "$(grep -E '^(X|Y|WIDTH|HEIGHT)=' <<<"$out")"
  echo "$X $Y $WIDTH $HEIGHT"
}

# vx_key <keysym...>: presses keys on the window that has the focus (there is no window manager).
vx_key() { xdotool key --delay 30 "$@" || vx_fail "xdotool key $* failed"; }

# vx_type <text>: types text into the focused window.
vx_type() { xdotool type --delay 30 -- "$1" || vx_fail "xdotool type failed"; }

# vx_move <x> <y>: moves the pointer to screen coordinates and waits until it is there. xdotool's
# --sync waits 15 s for a motion that never comes when the pointer is there already.
vx_move() {
  local X Y SCREEN WINDOW
  eval "$(xdotool getmouselocation --shell)" || vx_fail "cannot read the pointer"
  [[ "$X,$Y" == "$1,$2" ]] || xdotool mousemove --sync "$1" "$2" || vx_fail "pointer move to $1,$2 failed"
}

# vx_click <x> <y> [button]: moves the pointer there and clicks.
vx_click() { vx_move "$1" "$2" && xdotool click "${3:-1}" || vx_fail "click at $1,$2 failed"; }

# vx_press <x> <y> / vx_release <x> <y> [button]: the two halves of a click, for drags.
vx_press() { vx_move "$1" "$2" && xdotool mousedown "${3:-1}" || vx_fail "press at $1,$2 failed"; }
vx_release() { vx_move "$1" "$2" && xdotool mouseup "${3:-1}" || vx_fail "release at $1,$2 failed"; }

# vx_shot [file]: screenshot of the whole screen as PNG; prints the file name.
vx_shot() {
  local file=${1:-}
  if [[ -z "$file" ]]; then
    VX_SHOTS=$((VX_SHOTS + 1))
    file="$VX_TMP/shots/shot$(printf '%03d' "$VX_SHOTS").png"
  fi
  import -window root "png:$file" 2>"$VX_TMP/import.log" || vx_fail "screenshot failed: $(cat "$VX_TMP/import.log")"
  echo "$file"
}

# vx_pixel <png> <x> <y>: the pixel's colour as six upper-case hex digits RRGGBB.
vx_pixel() {
  local hex
  hex=$(convert "$1" -format "%[hex:p{$2,$3}]" info: 2>/dev/null) || vx_fail "cannot read pixel $2,$3 of $1"
  hex=${hex^^}
  echo "${hex:0:6}"
}

# vx_pixel_now <x> <y>: the colour on screen now.
vx_pixel_now() { vx_pixel "$(vx_shot "$VX_TMP/pixel.png")" "$1" "$2"; }

# vx_expect_pixel <x> <y> <RRGGBB> [timeout s]: waits until the screen pixel has the colour.
vx_expect_pixel() {
  local want=${3^^} limit=${4:-5}
  vx_wait_until "$limit" vx_pixel_is "$1" "$2" "$want" ||
    vx_fail "pixel $1,$2 is $(vx_pixel_now "$1" "$2"), expected $want"
}

vx_pixel_is() { [[ "$(vx_pixel_now "$1" "$2")" == "$3" ]]; }

# vx_crop <png> <x> <y> <w> <h> <out png>: cuts a region out of a screenshot.
vx_crop() {
  convert "$1" -crop "${4}x${5}+${2}+${3}" +repage "png:$6" || vx_fail "cannot crop $1"
}

# vx_region_diff <png> <x> <y> <reference png>: number of pixels of the region at x,y that differ from the reference.
vx_region_diff() {
  local w h
  read -r w h < <(identify -format '%w %h\n' "$4" 2>/dev/null) || vx_fail "cannot read reference $4"
  vx_crop "$1" "$2" "$3" "$w" "$h" "$VX_TMP/region.png"
  local ae
  # compare exits 1 when the images differ; its count goes to stderr.
  ae=$(compare -metric AE "$4" "$VX_TMP/region.png" null: 2>&1) || true
  [[ "$ae" =~ ^[0-9.e+]+$ ]] || vx_fail "compare failed: $ae"
  printf '%.0f\n' "$ae"
}

# vx_screen_diff <png> <reference png> <pointer x> <pointer y>: differing pixels of two screenshots of
# the whole screen taken with the pointer at the same place; under weston, which draws the pointer
# into them, the 64x64 square around it is left out.
vx_screen_diff() {
  if [[ -z "$VX_WAYLAND" ]]; then
    vx_region_diff "$1" 0 0 "$2"
    return
  fi
  local box="rectangle $(($3 - 32)),$(($4 - 32)) $(($3 + 31)),$(($4 + 31))"
  convert "$1" -fill black -draw "$box" "png:$VX_TMP/nopointer.png" || vx_fail "cannot read $1"
  convert "$2" -fill black -draw "$box" "png:$VX_TMP/nopointer.ref.png" || vx_fail "cannot read $2"
  vx_region_diff "$VX_TMP/nopointer.png" 0 0 "$VX_TMP/nopointer.ref.png"
}

# vx_expect_region <png> <x> <y> <reference png> [max differing pixels]
vx_expect_region() {
  local max=${5:-0} diff
  diff=$(vx_region_diff "$1" "$2" "$3" "$4")
  ((diff <= max)) || vx_fail "region at $2,$3 differs from $(basename "$4") in $diff pixels (allowed $max)"
}

# vx_count_colour <png> <RRGGBB> [x y w h]: how many pixels (of the region) have exactly that colour.
vx_count_colour() {
  local src=$1 colour=$2
  if [[ $# -ge 6 ]]; then
    vx_crop "$1" "$3" "$4" "$5" "$6" "$VX_TMP/count.png"
    src="$VX_TMP/count.png"
  fi
  convert "$src" -alpha off -fill black +opaque "#$colour" -fill white -opaque "#$colour" \
    -format '%[fx:round(mean*w*h)]' info: 2>/dev/null || vx_fail "cannot count colour in $1"
}

# vx_file <name>: a file of the private program folder (the game's working folder).
vx_file() { echo "$VX_APP/$1"; }

# vx_test_picture <file> <w> <h>: a lively 24-bit BMP whose red never falls below 10 %, so that no
# pixel of it is the background blue or black.
vx_test_picture() {
  convert -size "${2}x${3}" -seed 11 plasma:fractal -auto-level -channel R +level 10%,100% +channel \
    -type TrueColor "BMP3:$1" || vx_fail "cannot make the test picture $1"
}

# vx_session_head <background> <model shown #TRUE#|#FALSE#> <pieces> <n> <family> [bar buttons]: the
# session file's lines before the pieces, for the picture PRUEBA.BMP of the program folder. Only
# "Barajar" and "Salir" in the always-visible bar (or the buttons listed, e.g. "4 10 11") keep it
# small, in the top-right corner.
vx_session_head() {
  local i bar=" ${6:-4 11} "
  printf '"%s",50,%d,2,%s,"Prueba   ",100,2,2\r\n' "$(vx_file PRUEBA.BMP)" "$1" "$2"
  for ((i = 1; i <= 11; i++)); do
    if [[ "$bar" == *" $i "* ]]; then printf '#TRUE#,#FALSE#\r\n'; else printf '#FALSE#,#FALSE#\r\n'; fi
  done
  printf '"PRUEBA.BMP",%d,%d,0,%d,-1,0,100,"/","%s"\r\n' "$3" "$4" "$5" "$VX_APP"
}

# vx_session_pieces <n> <cell w> <cell h> [<x> <y>]: the session file's piece lines for an n x n
# puzzle in stacking order, piece i's home the cell n·n − i (piece 1 the bottom-right one); every
# piece lies at home, but piece 1 at x,y where they are given.
vx_session_pieces() {
  local n=$1 w=$2 h=$3 i cell x y
  for ((i = 1; i <= n * n; i++)); do
    cell=$((n * n - i))
    x=$((w * (cell % n))) y=$((h * (cell / n)))
    if ((i == 1 && $# >= 5)); then
      printf '%d,%d,%d,%d,%d\r\n' "$4" "$5" "$x" "$y" "$i"
    else
      printf '%d,%d,%d,%d,%d\r\n' "$x" "$y" "$x" "$y" "$i"
    fi
  done
}

# vx_session_one_away <n> <cell w> <cell h> <x> <y> [bar buttons]: VOLDRIX.INI for an n x n
# Irregulares game of PRUEBA.BMP on the blue background, every piece at home but piece 1 (the
# bottom-right cell, whose empty home then shows the blue), which lies at x,y.
vx_session_one_away() {
  {
    vx_session_head 4 '#FALSE#' $(($1 * $1)) "$1" 1 ${6:+"$6"}
    vx_session_pieces "$1" "$2" "$3" "$4" "$5"
  } >"$(vx_file VOLDRIX.INI)"
}

# vx_settle <name>: waits for the screen to stop changing; the last screenshot's file name goes to
# SHOT, and where VX_KEEP_AS is set a copy goes to "${VX_KEEP_AS}<name>.png" for a look.
vx_settle() {
  local waited=0 shot="$VX_TMP/shots/$1.png" before="$VX_TMP/shots/$1.before.png"
  vx_shot "$before" >/dev/null
  while :; do
    vx_shot "$shot" >/dev/null
    [[ "$(compare -metric AE "$before" "$shot" null: 2>&1)" == 0 ]] && break
    cp "$shot" "$before"
    vx_sleep_step waited 10 || vx_fail "$1: the screen keeps changing"
  done
  if [[ -n "${VX_KEEP_AS:-}" ]]; then cp "$shot" "${VX_KEEP_AS}$1.png"; fi
  SHOT=$shot
}

# vx_start_sound_server <pulseaudio|pipewire>: a private sound server whose default sink is the null
# sink "vx_nulo" (its monitor is "vx_nulo.monitor"); exports PULSE_SERVER for the game and the
# recorder. PipeWire is its three daemons (the graph, the session manager WirePlumber and the
# PulseAudio server pipewire-pulse); a test has no user session, so they get a runtime folder and a
# D-Bus session bus of their own. vx_stop_sound_server ends whatever was started.
VX_SOUND_PIDS=()
vx_start_sound_server() {
  local kind=$1 dir="$VX_TMP/sound-$1" tool
  local tools=(pactl)
  [[ "$kind" == pulseaudio ]] && tools+=(pulseaudio) || tools+=(dbus-daemon pipewire wireplumber pipewire-pulse)
  for tool in "${tools[@]}"; do command -v "$tool" >/dev/null || vx_fail "missing tool '$tool'"; done
  rm -rf "$dir" && mkdir -m 700 -p "$dir"
  export PULSE_SERVER="unix:$dir/pulse/native"
  case "$kind" in
    pulseaudio)
      mkdir -m 700 "$dir/pulse"
      env XDG_RUNTIME_DIR="$dir" PULSE_RUNTIME_PATH="$dir/pulse" \
        pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-target=stderr \
        --load="module-null-sink sink_name=vx_nulo" \
        --load="module-native-protocol-unix socket=$dir/pulse/native auth-anonymous=1" >"$VX_TMP/$kind.log" 2>&1 &
      VX_SOUND_PIDS+=($!)
      ;;
    pipewire)
      dbus-daemon --session --nofork --nopidfile --address="unix:path=$dir/bus" >"$VX_TMP/dbus.log" 2>&1 &
      VX_SOUND_PIDS+=($!)
      vx_wait_until 10 test -S "$dir/bus" || vx_fail "the private D-Bus did not start: $(tail -n 5 "$VX_TMP/dbus.log")"
      local daemon
      for daemon in pipewire wireplumber pipewire-pulse; do
        env XDG_RUNTIME_DIR="$dir" DBUS_SESSION_BUS_ADDRESS="unix:path=$dir/bus" "$daemon" >"$VX_TMP/$daemon.log" 2>&1 &
        VX_SOUND_PIDS+=($!)
        # The session manager and the PulseAudio server connect to the graph's socket.
        [[ "$daemon" == pipewire ]] && { vx_wait_until 10 test -S "$dir/pipewire-0" || vx_fail "pipewire did not start: $(tail -n 5 "$VX_TMP/pipewire.log")"; }
      done
      ;;
    *) vx_fail "unknown sound server '$kind'" ;;
  esac
  vx_wait_until 10 pactl info || vx_fail "the private $kind did not answer: $(tail -n 5 "$VX_TMP/$kind.log")"
  if [[ "$kind" == pipewire ]]; then
    pactl load-module module-null-sink sink_name=vx_nulo >/dev/null || vx_fail "pipewire-pulse made no null sink"
  fi
  # The session manager may still be choosing its own default: set ours until it holds.
  vx_wait_until 10 vx_default_sink_is_ours || vx_fail "the null sink of $kind did not become the default"
  vx_log "private $kind on $PULSE_SERVER"
}

vx_default_sink_is_ours() { pactl set-default-sink vx_nulo && [[ "$(pactl get-default-sink)" == vx_nulo ]]; }

vx_stop_sound_server() {
  local i
  # The last started goes first: the PulseAudio server and the session manager before the graph.
  for ((i = ${#VX_SOUND_PIDS[@]} - 1; i >= 0; i--)); do vx_end_process "${VX_SOUND_PIDS[i]}"; done
  VX_SOUND_PIDS=()
  # PULSE_SERVER stays: a client pointed at a server that is gone stays silent instead of starting one.
}

# vx_first_settings: with no session file the game starts on a notice and then the settings dialog;
# launches it, passes the splash and the notice by keyboard, and leaves the dialog's window id in
# VX_DIALOG (in this shell, whose child the game must be).
vx_first_settings() {
  vx_launch
  vx_wait_window . 20 >/dev/null
  vx_key space
  vx_wait_window_of_size 400 183 20 >/dev/null
  vx_key Return
  VX_DIALOG=$(vx_wait_window_of_size 640 480 20)
}

# vx_exit_by_keys [key]: leaves the game from its window by keyboard (Alt+F4 or the key given, the question answered with
# Return) and checks that it ended well, the session written.
vx_exit_by_keys() {
  vx_key "${1:-alt+F4}"
  vx_wait_window_of_size 400 151 >/dev/null
  vx_key Return
  vx_expect_exit 0
}

# vx_expect_exit <status> [timeout s] [what]: the game ends by itself with that status. Waited for in
# this shell, whose child the game is (a subshell cannot reap it).
vx_expect_exit() {
  vx_wait_exit "${2:-20}" >"$VX_TMP/rc"
  local rc
  rc=$(<"$VX_TMP/rc")
  [[ "$rc" == "$1" ]] || vx_fail "the game ended with status $rc, expected $1${3:+ $3}"
}

# vx_start_one_away_game: a 3 x 3 Irregulares game of a 480 x 360 test picture, every piece at home
# but the bottom-right one, which lies at 700,500; started, its settled screen in SHOT.
vx_start_one_away_game() {
  vx_test_picture "$(vx_file PRUEBA.BMP)" 480 360
  vx_session_one_away 3 160 120 700 500
  vx_start_game 480 0 FFFFFF
  vx_settle start
}

# vx_history_lines: the records of the private VOLDRIX.HIS.
vx_history_lines() { tr -cd '\n' <"$(vx_file VOLDRIX.HIS)" | wc -c; }

# vx_expect_completion <records before> <puzzle png> [name]: the last piece has gone home. The
# completion message (one line, 400 × 151) is up with the history as it was; Return closes it, one
# record of PRUEBA.BMP follows, and the puzzle area shows the picture whole as <puzzle png>, without
# cut lines. Screenshots of the message and the result go to "${VX_KEEP_AS}<name>_message.png" and
# "…_after.png" where VX_KEEP_AS is set.
vx_expect_completion() {
  local before=$1 puzzle=$2 name=${3:-completion} waited=0 shot
  vx_wait_window_of_size 400 151 20 >/dev/null
  shot=$(vx_shot)
  [[ -z "${VX_KEEP_AS:-}" ]] || cp "$shot" "${VX_KEEP_AS}${name}_message.png"
  ((before == $(vx_history_lines))) || vx_fail "the game was recorded before its message was closed"
  vx_key Return
  vx_wait_window_closed 400 151 "the completion message did not close on a key"
  until (($(vx_history_lines) == before + 1)); do
    vx_sleep_step waited 10 || vx_fail "VOLDRIX.HIS has $(vx_history_lines) lines, expected $before + 1"
  done
  tail -n 1 "$(vx_file VOLDRIX.HIS)" | grep -q '"PRUEBA.BMP  "' ||
    vx_fail "the new record is not this game's: $(tail -n 1 "$(vx_file VOLDRIX.HIS)")"
  waited=0
  until shot=$(vx_shot) && (($(vx_region_diff "$shot" 0 0 "$puzzle") == 0)); do
    vx_sleep_step waited 10 || vx_fail "the puzzle area differs from the picture in $(vx_region_diff "$shot" 0 0 "$puzzle") pixels"
  done
  [[ -z "${VX_KEEP_AS:-}" ]] || cp "$shot" "${VX_KEEP_AS}${name}_after.png"
}

# vx_start_reader: a session bus and an accessibility bus (AT-SPI) of the journey's own, and a
# listener that writes the name of everything that takes the focus to VX_HEARD, as a screen reader
# hears it; the game launched from then on speaks to it. vx_cleanup ends them.
VX_READER_PIDS=()
VX_HEARD=""
vx_start_reader() {
  local tool bus="$VX_TMP/session-bus"
  for tool in dbus-daemon /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
    command -v "$tool" >/dev/null || vx_fail "missing tool '$tool'"
  done
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || vx_fail "missing python3-pyatspi"
  dbus-daemon --session --nofork --nopidfile --address="unix:path=$bus" >"$VX_TMP/session-bus.log" 2>&1 &
  VX_READER_PIDS+=($!)
  vx_wait_until 10 test -S "$bus" || vx_fail "the session bus did not start: $(tail -n 5 "$VX_TMP/session-bus.log")"
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$bus"
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$VX_TMP/at-spi.log" 2>&1 &
  VX_READER_PIDS+=($!)
  VX_HEARD="$VX_TMP/heard.txt"
  /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/atspi_focus.py" "$VX_HEARD" >"$VX_TMP/reader.log" 2>&1 &
  VX_READER_PIDS+=($!)
  vx_wait_until 10 grep -q listening "$VX_TMP/reader.log" || vx_fail "the listener did not start: $(tail -n 5 "$VX_TMP/reader.log")"
  # Qt speaks to the bus whether or not the desktop has asked for accessibility.
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# vx_expect_heard <name>: waits until the listener has heard the focus go to that name.
vx_expect_heard() {
  vx_wait_until 10 grep -qxF "$1" "$VX_HEARD" ||
    vx_fail "the screen reader did not hear '$1'; it heard: $(tr '\n' '|' <"$VX_HEARD")"
}

vx_stop_reader() {
  local i
  for ((i = ${#VX_READER_PIDS[@]} - 1; i >= 0; i--)); do vx_end_process "${VX_READER_PIDS[i]}"; done
  VX_READER_PIDS=()
}
