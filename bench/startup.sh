#!/usr/bin/env bash
# Start-up benchmark of one of the two programs: milliseconds from process
# start to the first frame of its 3D view (against the floor of a bare window
# with one 4x multisampled GL widget, measured in the same run), resident
# memory after start-up, and CPU use while the window sits idle for 10 s. The
# editor starts in teacher mode on an empty shared folder, as on a school's
# first day.
# Usage: bash bench/startup.sh [Kivo1|KVEditor1]
#        (KIVO_BUILD_DIR, default build; RUNS, default 5)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
build=${KIVO_BUILD_DIR:-build}
runs=${RUNS:-5}
program=${1:-Kivo1}
case "$program" in
  Kivo1|KVEditor1) ;;
  *) echo "usage: bash bench/startup.sh [Kivo1|KVEditor1]" >&2; exit 2 ;;
esac

if [ -z "${DISPLAY:-}" ] && [ -z "${KIVO_BENCH_INNER:-}" ]; then
  exec env KIVO_BENCH_INNER=1 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi

if [ -z "${KIVO_BENCH_INNER:-}" ] || [ ! -x "$build/bin/$program" ]; then
  cmake --build "$build" --target "$program" kivo_content >/dev/null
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
# No what's-new window and no opening prompt: they would hold the idle
# measurement. Both programs keep their settings in this one file.
mkdir -p "$XDG_CONFIG_HOME/Lumo"
printf '[General]\nshowinfo=false\n[Editor]\nshowinfo=true\n' > "$XDG_CONFIG_HOME/Lumo/Kivo1.conf"

first_frame() { # program args... -> milliseconds
  "$@" 2>&1 >/dev/null | sed -n 's/.*first frame after \([0-9]*\) ms.*/\1/p' | tail -1
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

floor_ms=(); program_ms=()
for _ in $(seq "$runs"); do
  floor_ms+=("$(first_frame "$floor_build/kivo1_floor")")
  program_ms+=("$(first_frame "$build/bin/$program" --quit-after-first-frame)")
done
floor=$(printf '%s\n' "${floor_ms[@]}" | median)
first=$(printf '%s\n' "${program_ms[@]}" | median)

# Memory and idle CPU of a normal start.
"$build/bin/$program" >/dev/null 2>&1 &
pid=$!
sleep 8
rss_kb=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks); sleep 10; t1=$(ticks)
kill "$pid"; wait "$pid" 2>/dev/null || true
idle_cpu=$(awk -v d=$((t1 - t0)) -v hz="$hz" 'BEGIN {printf "%.1f", 100 * d / hz / 10}')

echo "floor first frame (median of $runs): ${floor} ms  [${floor_ms[*]}]"
echo "$program first frame (median of $runs): ${first} ms  [${program_ms[*]}]"
awk -v k="$first" -v f="$floor" -v p="$program" 'BEGIN {printf "%s / floor: %.2f (goal at most 1.25)\n", p, k / f}'
echo "$program resident memory after start-up: $((rss_kb / 1024)) MB"
echo "$program CPU while idle for 10 s: ${idle_cpu} % (goal near 0)"
