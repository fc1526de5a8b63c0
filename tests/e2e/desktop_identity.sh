# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The desktop knows the game's windows: under X11 the splash and the game window have the desktop
# entry's name as their class, which the entry names as StartupWMClass, and carry the entry's icon
# (_NET_WM_ICON holds the theme's images); under Wayland (weston) every window's app id is that name.
source "$(dirname "$0")/lib.sh"
vx_init "$@"
for tool in xprop weston python3; do
  command -v "$tool" >/dev/null || vx_fail "missing tool '$tool'"
done
src="$(dirname "$0")/../.."
entry=$(basename "$(ls "$src"/assets/desktop/*.desktop)" .desktop)
wm_class=$(sed -n 's/^StartupWMClass=//p' "$src/assets/desktop/$entry.desktop")
[[ "$wm_class" == "$entry" ]] || vx_fail "the entry $entry.desktop names StartupWMClass '$wm_class'"

# check_x11_window <id> <what>: the class and the icon of one window.
check_x11_window() {
  local class
  class=$(xprop -id "$1" WM_CLASS) || vx_fail "$2: no WM_CLASS"
  [[ "$class" =~ ^WM_CLASS\(STRING\)\ =\ \"[^\"]+\",\ \"$entry\"$ ]] || vx_fail "$2: $class, not the class $entry"
  xprop -id "$1" -notype -f _NET_WM_ICON 32c '=$0+\n' _NET_WM_ICON >"$VX_TMP/icon.txt" || vx_fail "$2: no _NET_WM_ICON"
  # The property is width, height and width × height ARGB pixels, once per size; each size present
  # must be the theme's image of that size, and the sizes a panel and a switcher use must be there.
  python3 - "$VX_TMP/icon.txt" "$src/assets/icons/hicolor" <<'PY' || vx_fail "$2: the window icon is not the game's: $(head -c 300 "$VX_TMP/icon.txt")"
import subprocess, sys
text = open(sys.argv[1]).read()
if "=" not in text:
    sys.exit("no icon")
values = [int(v) for v in text.split("=", 1)[1].replace(",", " ").split()]
sizes, i = [], 0
while i + 2 <= len(values):
    w, h = values[i], values[i + 1]
    pixels = values[i + 2 : i + 2 + w * h]
    i += 2 + w * h
    rgba = subprocess.run(["convert", f"{sys.argv[2]}/{w}x{h}/apps/voldrix.png", "-depth", "8", "rgba:-"],
                          capture_output=True, check=True).stdout
    want = [(rgba[k + 3] << 24) | (rgba[k] << 16) | (rgba[k + 1] << 8) | rgba[k + 2] for k in range(0, len(rgba), 4)]
    # Qt keeps icons premultiplied: compared so, to a unit, the faint edge pixels are the same.
    def premultiplied(p):
        a = p >> 24
        return [a] + [((p >> s) & 0xFF) * a / 255 for s in (16, 8, 0)]
    bad = sum(1 for a, b in zip(pixels, want)
              if any(abs(x - y) > 1 for x, y in zip(premultiplied(a), premultiplied(b))))
    if len(pixels) != w * h or bad:
        sys.exit(f"{w}x{h}: {bad} pixels differ from the theme's icon")
    sizes.append(w)
print("icon sizes", sizes, file=sys.stderr)
missing = {16, 32, 48} - set(sizes)
if missing:
    sys.exit(f"no icon of {sorted(missing)} pixels")
PY
}

# X11: the splash first, then the game window.
vx_start_xvfb
vx_launch
game_windows() { xdotool search --onlyvisible --pid "$VX_GAME_PID" 2>/dev/null; }
vx_wait_until 20 game_windows || vx_fail "no window of the game appeared"
check_x11_window "$(game_windows | head -n 1)" "the splash"
board="" waited=0
until board=$(xdotool search --onlyvisible --pid "$VX_GAME_PID" --name '^Volderix$' 2>/dev/null | head -n 1) && [[ -n "$board" ]]; do
  vx_game_running || vx_fail "the game ended during start-up"
  xdotool key space 2>/dev/null || true
  vx_sleep_step waited 30 || vx_fail "no game window within 30 s"
done
check_x11_window "$board" "the game window"
vx_end_game

# Wayland: weston on this X server (its x11 back end), the game on weston alone, with the protocol
# logged on the game's side.
vx_run_weston desktop
vx_launch WAYLAND_DEBUG=1
app_ids() { grep -o 'xdg_toplevel@[0-9]*\.set_app_id("[^"]*")' "$VX_TMP/game.log" | sed 's/.*("\(.*\)")/\1/'; }
# Keys reach the game through weston's window: they end the splash, so the game window appears.
waited=0
until (($(app_ids | wc -l) >= 2)); do
  vx_game_running || vx_fail "the game ended under weston"
  xdotool search --class weston windowfocus key space 2>/dev/null || true
  vx_sleep_step waited 30 || vx_fail "under weston the game made $(app_ids | wc -l) windows with an app id within 30 s"
done
wrong=$(app_ids | grep -v -x -F "$entry" | sort -u | tr '\n' ' ' || true)
[[ -z "$wrong" ]] || vx_fail "under weston a window's app id is '$wrong', not $entry"
vx_log "X11 class and icon, and the Wayland app id of $(app_ids | wc -l) windows, are $entry"
