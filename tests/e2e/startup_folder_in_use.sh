# Two games on one working folder: the second is told that the folder is in use (a notice of four
# lines naming it) and ends without writing anything; once the first is killed, the lock it held
# goes with it and the next game starts normally.
source "$(dirname "$0")/lib.sh"
vx_init "$@"
vx_start_xvfb

# folder_state: what the working folder holds, names, sizes and times, and the session's bytes.
folder_state() {
  (cd "$VX_APP" && ls -l --time-style=full-iso && sha256sum VOLDRIX.INI VOLDRIX.HIS)
}

vx_launch
vx_wait_window . 20 >/dev/null
vx_key space
vx_wait_window '^Volderix$' 30 >/dev/null
first=$VX_GAME_PID
# Stopped, the first game keeps its lock but cannot autosave meanwhile: whatever changes in the
# folder from here on is the second game's doing.
kill -STOP "$first"
before=$(folder_state)

# The second game. One key ends its splash (if the splash misses it, the splash ends by itself):
# more keys could arrive once the notice is up and answer it.
(cd "$VX_APP" && exec ./voldrix) >"$VX_TMP/second.log" 2>&1 &
second=$!
VX_GAME_PID=$second
splash() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$second" --class '^es\.volderix\.Volderix$' 2>/dev/null); do
    xdotool getwindowgeometry --shell "$id" 2>/dev/null | grep -qx 'WIDTH=1024' && return 0
  done
  return 1
}
vx_wait_until 20 splash || vx_fail "the second game showed no splash"
xdotool key space 2>/dev/null || true
waited=0
until vx_window_of_size 400 199 >/dev/null; do
  vx_game_running || vx_fail "the second game ended before its notice"
  vx_sleep_step waited 60 || vx_fail "the second game showed no notice that the folder is in use"
done
shot=$(vx_shot "$VX_TMP/shots/in-use.png")
vx_key Return
vx_wait_exit 10 >"$VX_TMP/rc"  # in this shell: the game is its child
rc=$(<"$VX_TMP/rc")
[[ "$rc" == 1 ]] || vx_fail "the second game ended with status $rc, expected 1"
[[ "$(folder_state)" == "$before" ]] || vx_fail "the second game changed the working folder:
$(diff <(echo "$before") <(folder_state))"

# The first game plays on; killed, it leaves its lock behind as a file only.
VX_GAME_PID=$first
vx_game_running || vx_fail "the first game ended"
kill -CONT "$first"
kill -KILL "$first"
wait "$first" 2>/dev/null || true
vx_wait_until 10 vx_window_gone . || vx_fail "the killed game's windows stayed on the screen"

vx_launch
vx_wait_window . 20 >/dev/null
vx_key space
vx_wait_window '^Volderix$' 30 >/dev/null
vx_window_of_size 400 199 >/dev/null && vx_fail "the folder of a killed game is still told to be in use"
vx_game_running || vx_fail "the third game ended"
if [[ -n "${VX_KEEP_SHOTS:-}" ]]; then cp "$VX_TMP"/shots/*.png "$VX_KEEP_SHOTS/"; fi
vx_log "a second game on one folder is refused; a killed game's lock does not block the next"
