#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A rebuild keeps the player's session and history in the program folder. On a copy of this tree: the
# first build ships both files, the player "plays" (changes them) and loses a sample picture, then the
# shipped files are touched and changed (as by a `git pull`) and the build runs again.
set -euo pipefail
src=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d "${TMPDIR:-/tmp}/vx-player-files.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir "$tmp/src"
tar -C "$src" --exclude=./.git --exclude='./build*' --exclude=./tests/fuzz -cf - . | tar -C "$tmp/src" -xf -
cmake -S "$tmp/src" -B "$tmp/build" -G Ninja -DBUILD_TESTING=OFF >"$tmp/configure.log" 2>&1 ||
  { cat "$tmp/configure.log"; fail "configure"; }
build() { cmake --build "$tmp/build" --target vx_app_files >"$tmp/build.log" 2>&1 || { cat "$tmp/build.log"; fail "build"; }; }
build
app="$tmp/build/app" shipped="$tmp/src/assets/app"
cmp -s "$shipped/VOLDRIX.INI" "$app/VOLDRIX.INI" || fail "the first build does not ship the session file"
cmp -s "$shipped/VOLDRIX.HIS" "$app/VOLDRIX.HIS" || fail "the first build does not ship the history file"

printf 'the player'"'"'s game\r\n' >"$app/VOLDRIX.INI"
printf 'the player'"'"'s history\r\n' >"$app/VOLDRIX.HIS"
rm "$app/CASA.JPG"
touch -d '+1 minute' "$shipped/VOLDRIX.INI" "$shipped/CASA.JPG"
printf 'a newer shipped history\r\n' >"$shipped/VOLDRIX.HIS"
touch -d '+1 minute' "$shipped/VOLDRIX.HIS"
build
[[ "$(cat "$app/VOLDRIX.INI")" == $'the player\'s game\r' ]] || fail "a rebuild replaced the player's session"
[[ "$(cat "$app/VOLDRIX.HIS")" == $'the player\'s history\r' ]] || fail "a rebuild replaced the player's history"
cmp -s "$shipped/CASA.JPG" "$app/CASA.JPG" || fail "a rebuild does not bring back a shipped picture"

# A program folder without a session gets the shipped one at the next change of it.
rm "$app/VOLDRIX.INI"
touch -d '+2 minutes' "$shipped/VOLDRIX.INI"
build
cmp -s "$shipped/VOLDRIX.INI" "$app/VOLDRIX.INI" || fail "a missing session file is not shipped again"
echo "the player's files survive a rebuild"
