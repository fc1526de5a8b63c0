#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The folders include only the layers below them (cmake/layers.txt). First the checker must catch a
# wrong include planted in a small copy of the table, then the real tree must have none.
set -euo pipefail
src="$(cd "$(dirname "$0")/../.." && pwd)"
command -v python3 >/dev/null || { echo "FAIL: python3 is missing (tools/deps.sh installs it)"; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

mkdir -p "$tmp/cmake" "$tmp/core" "$tmp/play" "$tmp/history" "$tmp/settings"
cp "$src/cmake/layers.txt" "$tmp/cmake/"
for f in $(sed 's/#.*//' "$src/cmake/layers.txt"); do mkdir -p "$tmp/$f"; done
printf '#include "core/PuzzGbl.h"\n#include "play/Arrastre.h"\n' >"$tmp/core/Plantado.cpp"
printf '#include "core/PuzzGbl.h"\n' >"$tmp/play/Bien.cpp"
printf '#include "play/Bien.h"\n#include "history/Historico.h"\n' >"$tmp/settings/Lado.h"
expected="core/Plantado.cpp:2: includes play/Arrastre.h (play/ is a layer above core/)
settings/Lado.h:2: includes history/Historico.h (history/ and settings/ share a layer)"
if got=$(python3 "$src/tools/layers.py" "$tmp"); then
  echo "FAIL: the checker passed a tree with planted wrong includes:"; echo "$got"; exit 1
fi
if [[ "$(grep -v '^FAIL' <<<"$got")" != "$expected" ]]; then
  echo "FAIL: the checker did not name the planted includes; it said:"; echo "$got"; exit 1
fi

python3 "$src/tools/layers.py" "$src"
