#!/usr/bin/env bash
# The teacher's batch: `kivo-tool check` over 100, 1,000 and 20,000 program
# files (links to one child's file made by makeclass), with and without
# --json: peak memory and files checked a second. Memory should stay flat
# whatever the number of files: each file's results are written as soon as it
# is checked. The floor beside it is the tool printing its usage (its start-up
# memory).
# Usage: bash bench/check.sh   (KIVO_BUILD_DIR, default build; KIVO_BIN, default $KIVO_BUILD_DIR/bin)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
build=${KIVO_BUILD_DIR:-build}
bin=$(cd "${KIVO_BIN:-$build/bin}" && pwd)
cmake --build "$build" --target makeclass kivo-tool >/dev/null

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$build/bench/makeclass" "$scratch/child.kv1"
cd "$scratch"
peak() { # command... -> "peak-MB seconds"
  /usr/bin/time -f "%M %e" "$@" 2>&1 >/dev/null | tail -1 | awk '{printf "%.1f %s\n", $1 / 1024, $2}'
}
read -r floor _ < <(peak "$bin/kivo-tool" check || true)
echo "floor (kivo-tool printing its usage): $floor MB"
made=0
for n in 100 1000 20000; do
  for ((i = made; i < n; ++i)); do ln child.kv1 "c$i.kv1"; done
  made=$n
  files=(); for ((i = 0; i < n; ++i)); do files+=("c$i.kv1"); done
  for json in "" --json; do
    read -r mb seconds < <(peak "$bin/kivo-tool" check $json "${files[@]}")
    rate=$(awk -v n="$n" -v s="$seconds" 'BEGIN {printf "%.0f", (s > 0) ? n / s : 0}')
    printf '%6d files %-6s: peak %6.1f MB (%.2f of the floor), %s files a second\n' \
      "$n" "${json:-table}" "$mb" "$(awk -v a="$mb" -v b="$floor" 'BEGIN {print a / b}')" "$rate"
  done
done
