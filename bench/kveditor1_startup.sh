#!/usr/bin/env bash
# Start-up benchmark of the mat editor KVEditor1: milliseconds from process
# start to the first frame of its 3D view, against the same floor as the
# simulator's (a bare window with one 4x multisampled GL widget, measured in
# the same run), resident memory after start-up, and CPU use while the window
# sits idle for 10 s. The editor starts in teacher mode on an empty shared
# folder, as on a school's first day.
# Usage: bash bench/kveditor1_startup.sh   (KIVO_BUILD_DIR, default build; RUNS, default 5)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
build=${KIVO_BUILD_DIR:-build}
runs=${RUNS:-5}

if [ -z "${DISPLAY:-}" ] && [ -z "${KIVO_BENCH_INNER:-}" ]; then
  exec env KIVO_BENCH_INNER=1 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi

if [ -z "${KIVO_BENCH_INNER:-}" ] || [ ! -x "$build/bin/KVEditor1" ]; then
  cmake --build "$build" --target KVEditor1 kivo_content >/dev/null
fi
floor_build="$build/bench-floor"
if [ ! -x "$floor_build/kivo1_floor" ]; then
  cmake -S bench/kivo1_floor -B "$floor_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$floor_build" >/dev/null

# A home of its own, so the benchmark never touches the user's settings or mats.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data"
export QT_MEDIA_BACKEND=${QT_MEDIA_BACKEND:-gstreamer}
# No opening prompt: it would hold the idle measurement.
mkdir -p "$XDG_CONFIG_HOME/Lumo"
printf '[Editor]\nshowinfo=true\n' > "$XDG_CONFIG_HOME/Lumo/Kivo1.conf"

first_frame() { # program args... -> milliseconds
  "$@" 2>&1 >/dev/null | sed -n 's/.*first frame after \([0-9]*\) ms.*/\1/p' | tail -1
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

floor_ms=(); editor_ms=()
for _ in $(seq "$runs"); do
  floor_ms+=("$(first_frame "$floor_build/kivo1_floor")")
  editor_ms+=("$(first_frame "$build/bin/KVEditor1" --quit-after-first-frame)")
done
floor=$(printf '%s\n' "${floor_ms[@]}" | median)
editor=$(printf '%s\n' "${editor_ms[@]}" | median)

# Memory and idle CPU of a normal start.
"$build/bin/KVEditor1" >/dev/null 2>&1 &
pid=$!
sleep 8
rss_kb=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks); sleep 10; t1=$(ticks)
kill "$pid"; wait "$pid" 2>/dev/null || true
idle_cpu=$(awk -v d=$((t1 - t0)) -v hz="$hz" 'BEGIN {printf "%.1f", 100 * d / hz / 10}')

echo "floor first frame (median of $runs): ${floor} ms  [${floor_ms[*]}]"
echo "KVEditor1 first frame (median of $runs): ${editor} ms  [${editor_ms[*]}]"
awk -v k="$editor" -v f="$floor" 'BEGIN {printf "KVEditor1 / floor: %.2f (goal at most 1.25)\n", k / f}'
echo "KVEditor1 resident memory after start-up: $((rss_kb / 1024)) MB"
echo "KVEditor1 CPU while idle for 10 s: ${idle_cpu} % (goal near 0)"
