#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package, as a player gets it: built with dpkg-buildpackage from a clean copy of the tree
# (what git tracks or would add, none of the build folders), checked by lintian, installed with dpkg,
# played from the installed command (its first start, then a last piece dropped home and the game left),
# installed again over itself without touching the player's session and history, and purged: nothing of
# the package is left but the player's files. dpkg needs root; the package is purged whatever happens.
export VX_DEADLINE=${VX_DEADLINE:-600}  # the package build comes first
source "$(dirname "$0")/lib.sh"
if [[ $(id -u) -ne 0 ]]; then
  vx_log "SKIP: installing a package needs root"
  exit 77
fi
vx_init "$@"
for tool in dpkg-buildpackage dpkg-parsechangelog lintian fakeroot git; do
  command -v "$tool" >/dev/null || vx_fail "missing tool '$tool'"
done
# A purged package stays known to dpkg as "purge ok not-installed".
status=$(dpkg-query -W -f='${Status}' voldrix 2>/dev/null || true)
[[ -z "$status" || "$status" == *" not-installed" ]] ||
  vx_fail "voldrix is installed on this machine already ($status): the journey would replace it"

installed=""
purge_package() {
  local rc=$?
  if [[ -n "$installed" ]]; then
    vx_stop_game
    dpkg --purge voldrix >>"$VX_TMP/dpkg.log" 2>&1 || vx_log "dpkg --purge voldrix failed: $(tail -n 3 "$VX_TMP/dpkg.log")"
  fi
  vx_cleanup "$rc"
}
trap purge_package EXIT

# The tree as git sees it, uncommitted changes included.
root=$(cd "$(dirname "$0")/../.." && pwd)
git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1 || vx_fail "$root is not a git checkout"
src="$VX_TMP/src/voldrix"
mkdir -p "$src"
(cd "$root" && git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' f; do [[ -e "$f" ]] && printf '%s\0' "$f"; done | tar -c --null -T - -f -) |
  tar -x -C "$src" -f - || vx_fail "cannot copy the tree"
version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
arch=$(dpkg --print-architecture)
vx_log "building voldrix $version"
(cd "$src" && DEB_BUILD_OPTIONS="parallel=$(nproc)" dpkg-buildpackage -b -us -uc) >"$VX_TMP/build.log" 2>&1 ||
  vx_fail "dpkg-buildpackage failed: $(tail -n 20 "$VX_TMP/build.log")"
deb="$VX_TMP/src/voldrix_${version}_${arch}.deb"
changes="$VX_TMP/src/voldrix_${version}_${arch}.changes"
[[ -f "$deb" && -f "$changes" ]] || vx_fail "the build made no $deb"

# No error, no warning and no information tag (the README says why one would be left).
lintian --info --pedantic "$changes" >"$VX_TMP/lintian.log" 2>&1 || true
grep -v '^running with root privileges' "$VX_TMP/lintian.log" >"$VX_TMP/lintian.tags" || true
[[ ! -s "$VX_TMP/lintian.tags" ]] || vx_fail "lintian: $(head -n 20 "$VX_TMP/lintian.tags")"

# What the package puts on the machine that was not there before.
dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./|/|; s|/$||' | grep -v '^$' >"$VX_TMP/package.paths"
while read -r p; do [[ -e "$p" || -L "$p" ]] || echo "$p"; done <"$VX_TMP/package.paths" >"$VX_TMP/new.paths"
for p in /usr/games/voldrix /usr/lib/games/voldrix/voldrix /usr/lib/games/voldrix/INSTALADO \
         /usr/share/man/man6/voldrix.6.gz /usr/share/doc/voldrix/copyright; do
  grep -qx "$p" "$VX_TMP/package.paths" || vx_fail "the package has no $p"
done

installed=yes
dpkg -i "$deb" >"$VX_TMP/dpkg.log" 2>&1 || vx_fail "dpkg -i failed: $(tail -n 10 "$VX_TMP/dpkg.log")"
dpkg -L voldrix >"$VX_TMP/dpkg.list"
touch "$VX_TMP/installed"
[[ "$(env -u DISPLAY /usr/games/voldrix --version | head -n 1)" == "Volderix $version" ]] ||
  vx_fail "the installed command says '$(env -u DISPLAY /usr/games/voldrix --version | head -n 1)', not version $version"
man --warnings -l /usr/share/man/man6/voldrix.6.gz >/dev/null 2>"$VX_TMP/man.log"
[[ ! -s "$VX_TMP/man.log" ]] || vx_fail "man --warnings: $(head -n 5 "$VX_TMP/man.log")"

# The player: the journey's own HOME (vx_init), with the data folder the XDG default under it.
unset XDG_DATA_HOME
work="$HOME/.local/share/voldrix/Temp/Vqz"
VX_PROGRAM=/usr/games/voldrix
VX_APP="$HOME"
vx_start_xvfb
vx_launch
vx_wait_window . 20 >/dev/null
vx_key space
vx_wait_window '^Volderix$' 30 >/dev/null
many_colours() { (($(convert "$(vx_shot "$VX_TMP/first.png")" -format '%k' info:) > 2000)); }
vx_wait_until 20 many_colours || vx_fail "the first start of the installed game shows no shuffled sample picture"
for f in VOLDRIX.INI VOLDRIX.HIS PALMERAS.JPG TRANVIA.JPG; do
  [[ -f "$work/$f" ]] || vx_fail "the first start copied no $f into the player's folder $work"
done
vx_exit_by_keys

# A 3 × 3 game of the player's own picture, every piece home but the last one.
VX_APP="$work"
N=3 PIC_W=500 PIC_H=380
W=$((PIC_W / N)) H=$((PIC_H / N))
LOOSE_X=700 LOOSE_Y=450
vx_test_picture "$(vx_file PRUEBA.BMP)" "$PIC_W" "$PIC_H"
{
  vx_session_head 4 '#FALSE#' $((N * N)) "$N" 1
  vx_session_pieces "$N" "$W" "$H" "$LOOSE_X" "$LOOSE_Y"
} >"$(vx_file VOLDRIX.INI)"
records=$(grep -c . "$work/VOLDRIX.HIS" || true)
vx_start_game $((W * N)) 0 FFFFFF "the installed game"
from_x=$((LOOSE_X + W / 2)) from_y=$((LOOSE_Y + H / 2))
to_x=$((W * 2 + W / 2 + 5)) to_y=$((H * 2 + H / 2 - 4))
vx_press "$from_x" "$from_y"
for s in 1 2 3 4 5 6; do vx_move $((from_x + (to_x - from_x) * s / 6)) $((from_y + (to_y - from_y) * s / 6)); done
vx_release "$to_x" "$to_y"
vx_wait_window_of_size 400 151 20 >/dev/null  # "Ha conseguido resolver el puzzle"
vx_key Return
vx_wait_window_closed 400 151 "the completion message did not close on a key"
more_records() { (($(grep -c . "$work/VOLDRIX.HIS") > records)); }
vx_wait_until 10 more_records ||
  vx_fail "the completed game is not in the player's history $work/VOLDRIX.HIS"
vx_exit_by_keys
last=$(sed -n '14p' "$work/VOLDRIX.INI" | tr -d '\r')
[[ "$last" == "$((W * 2)),$((H * 2)),$((W * 2)),$((H * 2)),"* ]] ||
  vx_fail "the session saved in the player's folder does not have the dropped piece home: '$last'"
written=$(find /usr/lib/games/voldrix /usr/games/voldrix -newer "$VX_TMP/installed" -print -quit)
[[ -z "$written" ]] || vx_fail "the installed game wrote into its installation: $written"

# Installed again over itself: the player's files stay as they are.
players_files() { (cd "$work" && find . -type f -exec sha256sum {} + | sort); }
players_files >"$VX_TMP/player.before"
dpkg -i "$deb" >>"$VX_TMP/dpkg.log" 2>&1 || vx_fail "dpkg -i over itself failed: $(tail -n 10 "$VX_TMP/dpkg.log")"
players_files >"$VX_TMP/player.after"
diff "$VX_TMP/player.before" "$VX_TMP/player.after" >"$VX_TMP/player.diff" ||
  vx_fail "installing again changed the player's files: $(head -n 6 "$VX_TMP/player.diff")"

# Purged: no path that the package brought is left; the player's files are.
dpkg --purge voldrix >>"$VX_TMP/dpkg.log" 2>&1 || vx_fail "dpkg --purge failed: $(tail -n 10 "$VX_TMP/dpkg.log")"
installed=""
while read -r p; do [[ -e "$p" || -L "$p" ]] && echo "$p"; done <"$VX_TMP/new.paths" >"$VX_TMP/left.paths"
[[ ! -s "$VX_TMP/left.paths" ]] || vx_fail "the purge left: $(head -n 5 "$VX_TMP/left.paths")"
while read -r p; do [[ -f "$p" || -L "$p" ]] && echo "$p"; done <"$VX_TMP/dpkg.list" >"$VX_TMP/left.files"
[[ ! -s "$VX_TMP/left.files" ]] || vx_fail "the purge left files of dpkg -L: $(head -n 5 "$VX_TMP/left.files")"
players_files >"$VX_TMP/player.purged"
diff "$VX_TMP/player.before" "$VX_TMP/player.purged" >"$VX_TMP/player.diff" ||
  vx_fail "the purge changed the player's files: $(head -n 6 "$VX_TMP/player.diff")"
vx_log "voldrix $version: built, lintian clean, installed, played from $work, installed again and purged"
