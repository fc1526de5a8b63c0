# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The accessibility bus for the journeys that listen as a screen reader does (source after lib.sh).
#   vx_start_access_bus   private D-Bus session bus, the AT-SPI bus on it, the game told to use it
#   vx_access_tree <role> <name> [timeout s]   the accessible tree of one of the game's windows
#   vx_start_orca         Orca on that bus, what it says written to $VX_TMP/speech.log (vx_orca_says)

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
  : >"$VX_TMP/speech.log"
  # Orca's own settings but for the speech, which goes to the silent server beside this file.
  mkdir -p "$VX_TMP/orca-prefs"
  printf '%s\n' '{"general": {"speechServerFactory": "vx_orca_speech"},' \
    ' "profiles": {"default": {"profile": ["Default", "default"], "speechServerFactory": "vx_orca_speech"}},' \
    ' "pronunciations": {}, "keybindings": {}}' >"$VX_TMP/orca-prefs/user-settings.conf"
  # Orca refuses to start beside another of the same user (CTest keeps the Orca journeys apart);
  # --replace would kill it, be it another journey's or the player's own.
  # Its own words (roles, states) in English whatever the machine's language, as the journeys know them.
  LC_ALL=C.UTF-8 LANGUAGE= VX_ORCA_SPEECH="$VX_TMP/speech.log" PYTHONPATH="$(dirname "${BASH_SOURCE[0]}")" \
    orca --user-prefs "$VX_TMP/orca-prefs" \
    --debug-file "$VX_TMP/orca.log" >"$VX_TMP/orca-out.log" 2>&1 &
  VX_ORCA_PID=$!
  disown "$VX_ORCA_PID"
  vx_wait_until 20 test -s "$VX_TMP/speech.log" || vx_fail "Orca said nothing at its start: $(tail -n 5 "$VX_TMP/orca-out.log")"
  vx_log "Orca started (pid $VX_ORCA_PID)"
}

# Orca hangs in its own shutdown without a desktop session, and it has nothing to keep: it is
# killed, and was disowned so that the shell does not report it.
vx_stop_orca() {
  [[ -n "$VX_ORCA_PID" ]] || return 0
  kill -KILL "$VX_ORCA_PID" 2>/dev/null || true
  local waited=0
  while kill -0 "$VX_ORCA_PID" 2>/dev/null && ((waited < 50)); do
    sleep "$VX_POLL"
    waited=$((waited + 1))
  done
  VX_ORCA_PID=""
}

# vx_orca_mark: from now on vx_orca_says hears only what Orca says next.
VX_ORCA_MARK=0
vx_orca_mark() { VX_ORCA_MARK=$(wc -l <"$VX_TMP/speech.log"); }

# vx_orca_since: what Orca has said since the mark, one utterance a line.
vx_orca_since() { tail -n +$((VX_ORCA_MARK + 1)) "$VX_TMP/speech.log"; }

vx_orca_heard() {
  local said x
  said=$(vx_orca_since)
  for x in "$@"; do [[ $said == *"$x"* ]] || return 1; done
}

# vx_orca_says <what> <text>...: waits until Orca has said each text since the mark.
vx_orca_says() {
  local what=$1
  shift
  vx_wait_until 30 vx_orca_heard "$@" ||
    vx_fail "$what: Orca did not say '$*'; it said: $(vx_orca_since | tr '\n' '|')"
}

# vx_orca_key <key> <what> <text>...: the key, and what Orca must say to it.
vx_orca_key() {
  local key=$1
  shift
  vx_orca_mark
  vx_key "$key"
  vx_orca_says "$@"
}

# vx_access_press <window role> <window name> <role> <name>: a left click at the centre of that
# object of that window, found on the bus as a player finds it on the screen.
vx_access_press() {
  local at
  at=$("$VX_PY" "$(dirname "${BASH_SOURCE[0]}")/a11y_tree.py" es.volderix.Volderix "$1" "$2" 20 "$3" "$4") ||
    vx_fail "no $3 named '$4' in the $1 '$2' on the accessibility bus"
  vx_click ${at% *} ${at#* }
}

# vx_access_open <window role> <window name> <role> <name> <dialog role> <dialog name>: presses
# that object until the dialog is on the bus; a press while the game still deals the pieces out
# after a new cut is not yet a command.
vx_access_open() {
  local tries
  for tries in 1 2 3; do
    vx_access_press "$1" "$2" "$3" "$4"
    "$VX_PY" "$(dirname "${BASH_SOURCE[0]}")/a11y_tree.py" es.volderix.Volderix "$5" "$6" 5 >/dev/null && return 0
  done
  vx_fail "three presses of the $3 '$4' did not open the $5 '$6'"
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
  local end=$((SECONDS + ${5:-20})) waited=0
  until "$VX_PY" "$(dirname "${BASH_SOURCE[0]}")/a11y_tree.py" es.volderix.Volderix "$1" "$2" 1 >"$4" 2>/dev/null &&
    grep -qE -- "$3" "$4"; do
    ((SECONDS < end)) && vx_sleep_step waited 600 ||
      vx_fail "the $1 '$2' showed no /$3/ within ${5:-20} s (tree in $(basename "$4"))"
  done
}
