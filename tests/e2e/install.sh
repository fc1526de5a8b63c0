# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the game into a private prefix like a distribution would, validates the desktop entry, the
# AppStream metainfo (also as it is with a published screenshot) and the manual page, makes the prefix
# read-only and plays from the installed launcher: the game must start from its working-folder fallback
# with the shipped session and sample pictures. Then a player who can write the installation (root, or
# its owner) plays and leaves: the session goes to that player's own folder and the installation stays
# exactly as installed. The version of --version, of the metainfo's release and of CMakeLists.txt is one.
source "$(dirname "$0")/lib.sh"
vx_init "$@"
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || vx_fail "missing tool '$tool'"
done

prefix="$VX_TMP/prefix"
cmake --install "$VX_BUILD" --prefix "$prefix" >"$VX_TMP/install.log" 2>&1 ||
  vx_fail "cmake --install failed: $(tail -n 5 "$VX_TMP/install.log")"
for f in bin/voldrix lib/voldrix/voldrix lib/voldrix/VOLDRIX.INI lib/voldrix/VOLDRIX.HIS lib/voldrix/PALMERAS.JPG \
         share/applications/es.volderix.Volderix.desktop share/metainfo/es.volderix.Volderix.metainfo.xml \
         share/icons/hicolor/scalable/apps/voldrix.svg share/man/man6/voldrix.6; do
  [[ -e "$prefix/$f" ]] || vx_fail "the installation has no $f"
done
for size in 16 24 32 48 64 128 256; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/voldrix.png"
  [[ "$(identify -format '%wx%h' "$png" 2>/dev/null)" == "${size}x${size}" ]] || vx_fail "icon $png is not ${size}x${size}"
done
desktop-file-validate "$prefix/share/applications/es.volderix.Volderix.desktop" >"$VX_TMP/validate.log" 2>&1 ||
  vx_fail "desktop-file-validate: $(cat "$VX_TMP/validate.log")"
root="$(dirname "$0")/../.."
cmake -DVX_SOURCE_DIR="$root" -DVX_OUTPUT="$VX_TMP/published.metainfo.xml" -DVX_SCREENSHOTS_URL=https://example.org/volderix \
  -P "$root/cmake/Metainfo.cmake" >>"$VX_TMP/validate.log" 2>&1 || vx_fail "cmake/Metainfo.cmake: $(tail -n 5 "$VX_TMP/validate.log")"
grep -q '<image>https://example.org/volderix/volderix-1.png</image>' "$VX_TMP/published.metainfo.xml" ||
  vx_fail "the metainfo names no published screenshot"
for metainfo in "$prefix/share/metainfo/es.volderix.Volderix.metainfo.xml" "$VX_TMP/published.metainfo.xml"; do
  appstreamcli validate --pedantic --no-net "$metainfo" >>"$VX_TMP/validate.log" 2>&1 ||
    vx_fail "appstreamcli validate $metainfo: $(tail -n 20 "$VX_TMP/validate.log")"
  # Warnings fail; the one pedantic note left is the id's capitals, which the windows carry too.
  ! grep -q '^[EW]:' "$VX_TMP/validate.log" || vx_fail "appstreamcli validate: $(grep '^[EW]:' "$VX_TMP/validate.log")"
done
man --warnings -l "$prefix/share/man/man6/voldrix.6" 2>"$VX_TMP/man.log" >/dev/null && [[ ! -s "$VX_TMP/man.log" ]] ||
  vx_fail "man --warnings: $(head -n 5 "$VX_TMP/man.log")"

version=$(sed -n 's/^project(voldrix VERSION \([0-9.]*\) .*/\1/p' "$root/CMakeLists.txt")
[[ -n "$version" ]] || vx_fail "CMakeLists.txt names no project version"
[[ "$(env -u DISPLAY "$prefix/bin/voldrix" --version | head -n 1)" == "Volderix $version" ]] ||
  vx_fail "the installed game says '$(env -u DISPLAY "$prefix/bin/voldrix" --version | head -n 1)', not version $version"
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/es.volderix.Volderix.metainfo.xml" ||
  vx_fail "the metainfo's release is not $version: $(grep '<release ' "$prefix/share/metainfo/es.volderix.Volderix.metainfo.xml")"

# A player who cannot write the installation: root ignores permissions, so root plays as nobody.
chmod -R a-w "$prefix"
touch "$VX_TMP/installed"
player="$VX_TMP/player"
mkdir -p "$player/runtime"
chmod 700 "$player/runtime"
as_player=()
if [[ $(id -u) -eq 0 ]]; then
  chmod o+x "$VX_TMP"
  chown -R 65534:65534 "$player"
  as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
vx_start_xvfb
(cd "$player" && exec "${as_player[@]}" env HOME="$player" XDG_DATA_HOME="$player/data" \
   XDG_RUNTIME_DIR="$player/runtime" XDG_CONFIG_HOME="$player/config" "$prefix/bin/voldrix") >"$VX_TMP/game.log" 2>&1 &
VX_GAME_PID=$!
vx_wait_window . 20 >/dev/null
vx_key space
vx_wait_window '^Volderix$' 30 >/dev/null

work="$player/data/voldrix/Temp/Vqz"
many_colours() {
  local shot
  shot=$(vx_shot "$VX_TMP/installed.png")
  (($(convert "$shot" -format '%k' info:) > 2000))
}
vx_wait_until 15 many_colours || vx_fail "the installed game shows no shuffled sample picture"
for f in VOLDRIX.INI VOLDRIX.HIS PALMERAS.JPG; do
  [[ -f "$work/$f" ]] || vx_fail "the working-folder fallback has no $f"
done
written=$(find "$prefix" -newer "$VX_TMP/installed" -print -quit)
[[ -z "$written" ]] || vx_fail "the game wrote into its installation: $written"
vx_game_running || vx_fail "the installed game ended"
# The metainfo's screenshot is this one; keep it where the build publishes it from.
cp "$VX_TMP/installed.png" "$VX_BUILD/install/volderix-1.png"
vx_end_game

# Whoever can write the installation still plays from a folder of their own.
chmod -R u+w "$prefix"
installation() { (cd "$prefix" && find . -printf '%p %y %s %m %T@\n' | sort && find . -type f -exec sha256sum {} + | sort); }
installation >"$VX_TMP/installation.before"
owner="$VX_TMP/owner"
mkdir -p "$owner/runtime"
chmod 700 "$owner/runtime"
(cd "$owner" && exec env HOME="$owner" XDG_DATA_HOME="$owner/data" XDG_RUNTIME_DIR="$owner/runtime" \
   XDG_CONFIG_HOME="$owner/config" "$prefix/bin/voldrix") >"$VX_TMP/game.log" 2>&1 &
VX_GAME_PID=$!
vx_wait_window . 20 >/dev/null
vx_key space
vx_wait_window '^Volderix$' 30 >/dev/null
vx_wait_until 15 many_colours || vx_fail "the owner's game shows no shuffled sample picture"
vx_stop_game  # the game saves its session on the way out
installation >"$VX_TMP/installation.after"
diff "$VX_TMP/installation.before" "$VX_TMP/installation.after" >"$VX_TMP/installation.diff" ||
  vx_fail "a player who could write the installation changed it: $(head -n 6 "$VX_TMP/installation.diff")"
own_session="$owner/data/voldrix/Temp/Vqz/VOLDRIX.INI"
[[ "$own_session" -nt "$VX_TMP/installation.before" ]] || vx_fail "the owner's session was not saved in $own_session"
vx_log "the installed game plays from $work, and from $owner/data/voldrix/Temp/Vqz for the installation's owner"
