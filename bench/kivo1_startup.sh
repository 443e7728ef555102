#!/usr/bin/env bash
# Start-up benchmark of Kivo1: milliseconds from process start to the first
# frame of the 3D view (against the floor of a bare window with one 4x
# multisampled GL widget, measured in the same run), resident memory after
# start-up, and CPU use while the window sits idle for 10 s.
# Usage: bash bench/kivo1_startup.sh   (KIVO_BUILD_DIR, default build; RUNS, default 5)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
build=${KIVO_BUILD_DIR:-build}
runs=${RUNS:-5}

if [ -z "${DISPLAY:-}" ] && [ -z "${KIVO_BENCH_INNER:-}" ]; then
  exec env KIVO_BENCH_INNER=1 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi

if [ -z "${KIVO_BENCH_INNER:-}" ] || [ ! -x "$build/bin/Kivo1" ]; then
  cmake --build "$build" --target Kivo1 kivo_content >/dev/null
fi
floor_build="$build/bench-floor"
if [ ! -x "$floor_build/kivo1_floor" ]; then
  cmake -S bench/kivo1_floor -B "$floor_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$floor_build" >/dev/null

# A home of its own, so the benchmark never touches the user's settings.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data"
export QT_MEDIA_BACKEND=${QT_MEDIA_BACKEND:-gstreamer}
# No what's-new window: it would hold the idle measurement.
mkdir -p "$XDG_CONFIG_HOME/Lumo"
printf '[General]\nshowinfo=false\n' > "$XDG_CONFIG_HOME/Lumo/Kivo1.conf"

first_frame() { # program args... -> milliseconds
  "$@" 2>&1 >/dev/null | sed -n 's/.*first frame after \([0-9]*\) ms.*/\1/p' | tail -1
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

floor_ms=(); kivo_ms=()
for _ in $(seq "$runs"); do
  floor_ms+=("$(first_frame "$floor_build/kivo1_floor")")
  kivo_ms+=("$(first_frame "$build/bin/Kivo1" --quit-after-first-frame)")
done
floor=$(printf '%s\n' "${floor_ms[@]}" | median)
kivo=$(printf '%s\n' "${kivo_ms[@]}" | median)

# Memory and idle CPU of a normal start.
"$build/bin/Kivo1" >/dev/null 2>&1 &
pid=$!
sleep 8
rss_kb=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks); sleep 10; t1=$(ticks)
kill "$pid"; wait "$pid" 2>/dev/null || true
idle_cpu=$(awk -v d=$((t1 - t0)) -v hz="$hz" 'BEGIN {printf "%.1f", 100 * d / hz / 10}')

echo "floor first frame (median of $runs): ${floor} ms  [${floor_ms[*]}]"
echo "Kivo1 first frame (median of $runs): ${kivo} ms  [${kivo_ms[*]}]"
awk -v k="$kivo" -v f="$floor" 'BEGIN {printf "Kivo1 / floor: %.2f (goal at most 1.25)\n", k / f}'
echo "Kivo1 resident memory after start-up: $((rss_kb / 1024)) MB"
echo "Kivo1 CPU while idle for 10 s: ${idle_cpu} % (goal near 0)"
