#!/usr/bin/env bash
# The class report over a growing class: wall time and peak resident memory of
# `kivo-tool report` for 20 and 200 program files (HTML and PDF), beside the
# floor of the same program printing one mat picture, measured in the same
# run. Memory should stay where it is for ten times the files: rows are
# written as they are made.
# Usage: bash bench/report.sh   (KIVO_BUILD_DIR, default build)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
build=${KIVO_BUILD_DIR:-build}
cmake --build "$build" --target kivo-tool writeprogram >/dev/null
tool="$build/bin/kivo-tool"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$build/tests/writeprogram" "$here/content" "$scratch/one.kv1" --activities
mkdir -p "$scratch/class"
for i in $(seq 1 200); do cp "$scratch/one.kv1" "$scratch/class/child$i.kv1"; done

measure() { # label, then the command
  local label=$1; shift
  /usr/bin/time -f "%e %M" -o "$scratch/time" "$@" >/dev/null 2>&1
  read -r seconds kb <"$scratch/time"
  printf '%-34s %7.2f s %8d KB\n' "$label" "$seconds" "$kb"
}
export QT_QPA_PLATFORM=offscreen
measure "floor: print --page mat, 1 file" "$tool" print "$scratch/one.kv1" --mat 8 --page mat -o "$scratch/floor.png"
for n in 20 200; do
  files=$(ls "$scratch"/class/*.kv1 | head -n "$n")
  # shellcheck disable=SC2086
  measure "report, $n files, HTML" "$tool" report $files -o "$scratch/r.html"
  # shellcheck disable=SC2086
  measure "report, $n files, PDF" "$tool" report $files -o "$scratch/r.pdf"
done
