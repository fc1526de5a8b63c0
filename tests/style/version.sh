#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The version is the one of project() in CMakeLists.txt: the Debian changelog's newest entry must name
# it, and the metainfo the build wrote lists that entry as its newest release.
set -euo pipefail
root="$(dirname "$0")/../.."
build=${2:?usage: $0 <app dir> <build dir>}
command -v dpkg-parsechangelog >/dev/null || { echo "FAIL: dpkg-parsechangelog is missing (package dpkg-dev)"; exit 1; }
project=$(sed -n 's/^project(voldrix VERSION \([0-9.]*\) .*/\1/p' "$root/CMakeLists.txt")
[[ -n "$project" ]] || { echo "FAIL: CMakeLists.txt names no project version"; exit 1; }
changelog=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
[[ "$changelog" == "$project" ]] ||
  { echo "FAIL: debian/changelog's newest entry is $changelog, project() says $project"; exit 1; }
metainfo="$build/install/es.volderix.Volderix.metainfo.xml"
first=$(grep -m 1 -o '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)
[[ "$first" == "$project" ]] || { echo "FAIL: the metainfo's newest release is '$first', not $project"; exit 1; }
echo "version $project in CMakeLists.txt, debian/changelog and the metainfo"
