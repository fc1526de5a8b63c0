# The command line without any display: --help and --version answer and exit 0, the version being the
# build's one number (CMakeLists.txt); a start without a display, or with one that cannot be opened,
# says so in one line and exits with status 1, not with Qt's abort.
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
grep -q '^Uso: voldrix \[--help | --version\]$' "$VX_TMP/help.out" || vx_fail "--help: $(head -n 1 "$VX_TMP/help.out")"
grep -q -- '--version' "$VX_TMP/help.out" || vx_fail "--help does not name --version"

run version -- --version
expect version 0 1 0
[[ "$(cat "$VX_TMP/version.out")" == "Volderix $version" ]] || vx_fail "--version printed '$(cat "$VX_TMP/version.out")', not 'Volderix $version'"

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
