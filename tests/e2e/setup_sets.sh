# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The package sets of tools/deps.sh fit their jobs. The play set (./run.sh) holds the packages of what
# the build finds (its CMake packages and libraries, as this build's cache names them) and of Qt's
# Wayland platform, and none that only the tests use; the test set (./test.sh) adds the package of
# every tool the journeys call and of the test libraries.
source "$(dirname "$0")/lib.sh"
vx_init "$@"
deps="$(dirname "$0")/../../tools/deps.sh"
cache="$VX_BUILD/CMakeCache.txt"
[[ -f "$cache" ]] || vx_fail "no $cache"
mapfile -t play < <("$deps" --list play) || vx_fail "tools/deps.sh --list play failed"
mapfile -t test < <("$deps" --list test) || vx_fail "tools/deps.sh --list test failed"

# index <map> <set...>: maps each member of the set, and each package a member depends on directly (a
# metapackage such as imagemagick, a compiler's runtime), to that member.
index() {
  local -n map=$1
  shift
  local m name deps d
  for m in "$@"; do map[$m]=$m; done
  while IFS=$'\t' read -r name deps; do
    for d in $(tr ',|' '\n\n' <<<"$deps" | sed 's/^ *\([^ :]*\).*/\1/'); do
      [[ -n "${map[$d]:-}" ]] || map[$d]=$name
    done
  done < <(dpkg-query -W -f='${Package}\t${Depends}, ${Pre-Depends}\n' "$@" 2>/dev/null)
}
declare -A in_play in_test
index in_play "${play[@]}"
index in_test "${test[@]}"
for m in "${play[@]}"; do
  [[ "${in_test[$m]:-}" == "$m" ]] || vx_fail "$m is in the play set but not in the test set"
done

# What the build finds: each must come from the play set.
arch_lib=$(dirname "$(dirname "$(sed -n 's/^Qt6Core_DIR:PATH=//p' "$cache")")")
build_files=()
for component in Core Gui Widgets Multimedia Svg; do
  build_files+=("$(sed -n "s/^Qt6${component}_DIR:PATH=//p" "$cache")/Qt6${component}Config.cmake")
done
build_files+=("$(sed -n 's/^EMF2SVG_LIB:FILEPATH=//p' "$cache")" "$(sed -n 's/^pkgcfg_lib_WMF_wmf:FILEPATH=//p' "$cache")"
              "$(sed -n 's/^pkgcfg_lib_XCB_xcb:FILEPATH=//p' "$cache")" "$arch_lib/qt6/plugins/platforms/libqwayland-generic.so")

# What only the tests use: the test libraries and the journeys' tools.
test_files=("$(sed -n 's/^GTest_DIR:PATH=//p' "$cache")/GTestConfig.cmake"
            "$(sed -n 's/^benchmark_DIR:PATH=//p' "$cache")/benchmarkConfig.cmake")
tools=(Xvfb xdotool xdpyinfo xprop import convert compare identify parec pactl pulseaudio pipewire wireplumber
       pipewire-pulse dbus-daemon weston python3 tesseract xclip desktop-file-validate appstreamcli clang-14
       clang-format-14)
for tool in "${tools[@]}"; do
  # The system's own, not one a user put earlier in PATH.
  f=""
  for dir in /usr/bin /usr/sbin /bin; do [[ -e "$dir/$tool" ]] && { f="$dir/$tool"; break; }; done
  [[ -n "$f" ]] || vx_fail "tool '$tool' is not installed (tools/deps.sh test installs it)"
  test_files+=("$f")
done

# The installed package of each file, in one search (a search per file takes long): the file's own,
# or for a link no package holds (an alternative such as convert) the one of the file it leads to.
declare -A owner
search() {
  local package path
  while IFS= read -r line; do
    package=${line%%: *} path=${line#*: }
    owner[$path]=${package%%[:,]*}
  done < <(dpkg-query -S "$@" 2>/dev/null)
}
search "${build_files[@]}" "${test_files[@]}"
unowned=()
for f in "${build_files[@]}" "${test_files[@]}"; do [[ -n "${owner[$f]:-}" ]] || unowned+=("$(readlink -f "$f")"); done
((${#unowned[@]} == 0)) || search "${unowned[@]}"
package_of() { [[ -n "${owner[$1]:-}" ]] && echo "${owner[$1]}" || echo "${owner[$(readlink -f "$1")]:-}"; }

for f in "${build_files[@]}"; do
  package=$(package_of "$f")
  [[ -n "$package" ]] || vx_fail "no installed package holds '$f', which the build or the game uses"
  [[ -n "${in_play[$package]:-}" ]] || vx_fail "$package ($f) is not in the play set"
done
for f in "${test_files[@]}"; do
  package=$(package_of "$f")
  [[ -n "$package" ]] || vx_fail "no installed package holds '$f', which the tests use"
  [[ -n "${in_test[$package]:-}" ]] || vx_fail "$package ($f) is not in the test set"
  [[ -z "${in_play[$package]:-}" ]] ||
    vx_fail "$package ($f) serves only the tests, but the play set installs it (${in_play[$package]})"
done
vx_log "the play set (${#play[@]} packages) builds and plays; the test set (${#test[@]}) adds the tests' tools and libraries"
