# The accessibility bus for the journeys that listen as a screen reader does (source after lib.sh).
#   vx_start_access_bus   private D-Bus session bus, the AT-SPI bus on it, the game told to use it
#   vx_access_tree <role> <name> [timeout s]   the accessible tree of one of the game's windows
#   vx_start_orca         Orca on that bus, its speech written to $VX_TMP/orca.log (vx_orca_said)

VX_ACCESS_PIDS=()
VX_PY=/usr/bin/python3    # Debian's, which has pyatspi

vx_stop_access_bus() {
  local i
  for ((i = ${#VX_ACCESS_PIDS[@]} - 1; i >= 0; i--)); do vx_end_process "${VX_ACCESS_PIDS[i]}"; done
  VX_ACCESS_PIDS=()
}

vx_access_bus_up() {
  dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress
}

vx_start_access_bus() {
  local launcher=/usr/libexec/at-spi-bus-launcher tool
  for tool in dbus-daemon dbus-send "$launcher" "$VX_PY"; do command -v "$tool" >/dev/null || vx_fail "missing tool '$tool'"; done
  "$VX_PY" -c 'import pyatspi' 2>/dev/null || vx_fail "missing python3-pyatspi"
  # The game's exit ends the journey's trap too: the buses go before the display.
  trap 'rc=$?; vx_stop_orca; vx_stop_access_bus; vx_cleanup $rc' EXIT
  local info="$VX_TMP/session-bus"
  dbus-daemon --session --fork --print-address=1 --print-pid=1 >"$info" 2>"$VX_TMP/dbus-session.log" ||
    vx_fail "the private session bus did not start: $(tail -n 5 "$VX_TMP/dbus-session.log")"
  export DBUS_SESSION_BUS_ADDRESS
  DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$info")
  VX_ACCESS_PIDS+=("$(sed -n 2p "$info")")
  "$launcher" --launch-immediately >"$VX_TMP/at-spi.log" 2>&1 &
  VX_ACCESS_PIDS+=($!)
  vx_wait_until 10 vx_access_bus_up || vx_fail "the accessibility bus did not come up: $(tail -n 5 "$VX_TMP/at-spi.log")"
  # vx_launch passes the environment on: Qt speaks on the bus without asking whether a reader runs.
  export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  vx_log "accessibility bus on $DBUS_SESSION_BUS_ADDRESS"
}

# vx_access_tree <role> <name> [timeout s]: prints the tree of the game's window of that role and
# name once it is on the bus (see a11y_tree.py); fails the journey when none comes in time.
vx_access_tree() {
  "$VX_PY" "$(dirname "${BASH_SOURCE[0]}")/a11y_tree.py" es.volderix.Volderix "$1" "$2" "${3:-20}" ||
    vx_fail "no $1 named '$2' on the accessibility bus"
}

VX_ORCA_PID=""
vx_start_orca() {
  command -v orca >/dev/null || vx_fail "missing tool 'orca'"
  : >"$VX_TMP/orca.log"
  # Orca's own settings but for the speech, which goes to the silent server beside this file.
  mkdir -p "$VX_TMP/orca-prefs"
  printf '%s\n' '{"general": {"speechServerFactory": "vx_orca_speech"},' \
    ' "profiles": {"default": {"profile": ["Default", "default"], "speechServerFactory": "vx_orca_speech"}},' \
    ' "pronunciations": {}, "keybindings": {}}' >"$VX_TMP/orca-prefs/user-settings.conf"
  PYTHONPATH="$(dirname "${BASH_SOURCE[0]}")" orca --replace --user-prefs "$VX_TMP/orca-prefs" \
    --debug-file "$VX_TMP/orca.log" >"$VX_TMP/orca-out.log" 2>&1 &
  VX_ORCA_PID=$!
  vx_wait_until 20 grep -q "SPEECH OUTPUT" "$VX_TMP/orca.log" || vx_fail "Orca said nothing at its start: $(tail -n 5 "$VX_TMP/orca-out.log")"
  vx_log "Orca started (pid $VX_ORCA_PID)"
}

vx_stop_orca() {
  vx_end_process "$VX_ORCA_PID"
  VX_ORCA_PID=""
}

# vx_orca_said: what Orca has said so far, one utterance a line.
vx_orca_said() { sed -n "s/^.*SPEECH OUTPUT: '\(.*\)'.*$/\1/p" "$VX_TMP/orca.log"; }

# vx_access_press <window role> <window name> <role> <name>: a left click at the centre of that
# object of that window, found on the bus as a player finds it on the screen.
vx_access_press() {
  local at
  at=$("$VX_PY" "$(dirname "${BASH_SOURCE[0]}")/a11y_tree.py" es.volderix.Volderix "$1" "$2" 20 "$3" "$4") ||
    vx_fail "no $3 named '$4' in the $1 '$2' on the accessibility bus"
  vx_click ${at% *} ${at#* }
}

# vx_tree_has <tree file> <what> <extended regex>...: each regex matches a line of the tree.
vx_tree_has() {
  local tree=$1 what=$2 re
  shift 2
  for re in "$@"; do
    grep -qE -- "$re" "$tree" || vx_fail "$what: no line /$re/ in the accessible tree (kept in $(basename "$tree"))"
  done
}

# vx_access_tree_when <role> <name> <extended regex> <file> [timeout s]: the window's tree, written
# to the file, once a line of it matches (a change the game makes reaches the bus a moment later).
vx_access_tree_when() {
  local limit=${5:-20} waited=0
  until vx_access_tree "$1" "$2" 5 >"$4" && grep -qE -- "$3" "$4"; do
    vx_sleep_step waited "$limit" || vx_fail "the $1 '$2' showed no /$3/ within $limit s (tree in $(basename "$4"))"
  done
}
