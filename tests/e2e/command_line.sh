# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The command line without any display: --help and --version answer and exit 0, the version being the
# build's one number (CMakeLists.txt) with the copyright and the licence; an unknown option is one line
# on standard error and status 2, before any display is looked for; a start without a display, or
# with one that cannot be opened, says so in one line and exits with status 1, not with Qt's abort.
source "$(dirname "$0")/lib.sh"
vx_init "$@"
version=$(sed -n 's/^project(voldrix VERSION \([0-9.]*\) .*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")
[[ -n "$version" ]] || vx_fail "CMakeLists.txt names no project version"

# run <name> <env assignments...> -- <arguments...>: the game without a display; status, output and
# errors go to $VX_TMP/<name>.{rc,out,err}.
run() {
  local name=$1 rc=0
  shift
  local vars=()
  while [[ $1 != -- ]]; do vars+=("$1"); shift; done
  shift
  (cd "$VX_APP" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM "${vars[@]}" \
     timeout 20 ./voldrix "$@") >"$VX_TMP/$name.out" 2>"$VX_TMP/$name.err" || rc=$?
  echo "$rc" >"$VX_TMP/$name.rc"
}
expect() {  # expect <name> <status> <stdout lines, + for some> <stderr lines>
  local rc out err
  rc=$(cat "$VX_TMP/$1.rc") out=$(wc -l <"$VX_TMP/$1.out") err=$(wc -l <"$VX_TMP/$1.err")
  [[ "$3" != + ]] || ((out == 0)) || out=+
  [[ "$rc $out $err" == "$2 $3 $4" ]] ||
    vx_fail "$1: status $rc, $out lines out, $err lines of errors (expected $2, $3, $4): $(head -c 600 "$VX_TMP/$1.out" "$VX_TMP/$1.err")"
}

run help -- --help
expect help 0 + 0
grep -q '^Uso: voldrix \[OPCIÓN\]\.\.\. \[IMAGEN\]$' "$VX_TMP/help.out" || vx_fail "--help: $(head -n 1 "$VX_TMP/help.out")"
grep -q -- '--version' "$VX_TMP/help.out" || vx_fail "--help does not name --version"
grep -q '^Informe de errores: .' "$VX_TMP/help.out" || vx_fail "--help does not say where to report a fault"

run version -- --version
expect version 0 5 0
[[ "$(head -n 1 "$VX_TMP/version.out")" == "Volderix $version" ]] || vx_fail "--version printed '$(head -n 1 "$VX_TMP/version.out")', not 'Volderix $version'"
grep -qx 'License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>' "$VX_TMP/version.out" ||
  vx_fail "--version does not give the licence: $(cat "$VX_TMP/version.out")"

# An unknown option, also with a picture named, and a second picture: status 2 and one line, where a
# start would have said 1 for the missing display.
run unknown -- --bogus FOTO.JPG
run two_pictures -- A.JPG B.JPG
for name in unknown two_pictures; do
  expect "$name" 2 0 1
  grep -q '^voldrix: .*voldrix --help' "$VX_TMP/$name.err" || vx_fail "$name: $(cat "$VX_TMP/$name.err")"
done

# No display at all, one that is named but not there, and Wayland asked for without a compositor.
run no_display --
run absent_x DISPLAY=:97 --
run absent_wayland QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=vx-nada --
for name in no_display absent_x absent_wayland; do
  expect "$name" 1 0 1
  grep -q 'sesión gráfica' "$VX_TMP/$name.err" || vx_fail "$name: the message does not say what is missing: $(cat "$VX_TMP/$name.err")"
done
[[ ! -e "$VX_APP/CSCD.WRK" ]] && cmp -s "$VX_APP/VOLDRIX.INI" "$1/VOLDRIX.INI" ||
  vx_fail "a start without a display touched the working folder"
vx_log "--help and --version answer without a display (Volderix $version); without one the game says so and exits with 1"
