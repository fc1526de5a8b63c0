# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Art follows code: every generator under tools/ is run into an empty folder and each file it writes
# must equal, byte for byte, the committed file of the same name.
# Called as `bash regenerated.sh <app dir> <build dir>` like the other script tests.
set -euo pipefail
build=$2
src=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d "${TMPDIR:-/tmp}/vx-regen.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$tmp"
chmod 700 "$tmp"

# tool | committed folder | what the tool is given: "dir" (an output folder) or a file name in it
generators=(
  "gen_sounds|assets/sounds|dir"
  "gen_cursors|assets/cursors|dir"
  "gen_careta|assets/images|dir"
  "gen_botones|assets/images|BmpBoton.bmp"
  "gen_historic|assets/images|dir"
  "gen_samples|assets/app|dir"
  "gen_iconos|assets/icons|dir"
  "gen_cronome|assets/images|Cronome.png"
  "gen_bmpvario|assets/images|BmpVario.png"
  "make_fixtures|tests/fixtures|dir"
)

failed=0
for row in "${generators[@]}"; do
  IFS='|' read -r tool committed given <<<"$row"
  out="$tmp/$tool"
  mkdir -p "$out"
  target=$out
  [[ "$given" == dir ]] || target="$out/$given"
  if ! "$build/tools/tool_$tool" "$target" >"$tmp/$tool.log" 2>&1; then
    echo "FAIL: tool_$tool failed: $(tail -n 3 "$tmp/$tool.log")"
    failed=1
    continue
  fi
  made=0
  while IFS= read -r -d '' file; do
    rel=${file#"$out/"}
    made=$((made + 1))
    if [[ ! -f "$src/$committed/$rel" ]]; then
      echo "FAIL: tool_$tool writes $committed/$rel, which is not committed"
      failed=1
    elif ! cmp -s "$file" "$src/$committed/$rel"; then
      echo "FAIL: $committed/$rel differs from what tool_$tool draws now (run: tool_$tool $committed)"
      failed=1
    fi
  done < <(find "$out" -type f -print0)
  if ((made == 0)); then
    echo "FAIL: tool_$tool wrote nothing"
    failed=1
  else
    echo "tool_$tool: $made files checked"
  fi
done
exit $failed
