#!/usr/bin/env bash
# Start-up benchmark of one of the two programs: milliseconds from process
# start to the first frame on screen (the top-level window's frame swapped),
# beside its limit measured in the same run: a bare window of the program's own
# size with one GL widget that only clears, without multisampling (the limit)
# and with 4x. Then peak and settled memory of the program and of the limit
# window, and the program's CPU use while it sits idle for 10 s. Everything
# runs on two pinned cores (KIVO_BENCH_CPUS, default 0,1), as a school laptop
# has. The editor starts in teacher mode on an empty shared folder, as on a
# school's first day.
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

cpus=${KIVO_BENCH_CPUS:-0,1}
pin() { taskset -c "$cpus" "$@"; }
# "first frame after N ms (window WxH)" -> "N WxH"
first_frame() { # program args...
  pin "$@" 2>&1 >/dev/null | sed -n 's/.*first frame after \([0-9]*\) ms (window \([0-9x]*\)).*/\1 \2/p' | tail -1
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# The program's window size, for a limit of the same size.
size=$(first_frame "$build/bin/$program" --quit-after-first-frame | cut -d' ' -f2)
[ -n "$size" ] || { echo "$program showed no first frame" >&2; exit 1; }

limit_ms=(); ms4_ms=(); program_ms=()
for _ in $(seq "$runs"); do
  limit_ms+=("$(first_frame "$floor_build/kivo1_floor" --size "$size" --samples 0 | cut -d' ' -f1)")
  ms4_ms+=("$(first_frame "$floor_build/kivo1_floor" --size "$size" --samples 4 | cut -d' ' -f1)")
  program_ms+=("$(first_frame "$build/bin/$program" --quit-after-first-frame | cut -d' ' -f1)")
done
limit=$(printf '%s\n' "${limit_ms[@]}" | median)
ms4=$(printf '%s\n' "${ms4_ms[@]}" | median)
first=$(printf '%s\n' "${program_ms[@]}" | median)

# Peak and settled memory (MB) of a process left running for 8 s (started
# straight from here, so that $! is the process itself); the
# program's idle CPU after that.
memory() { # pid -> "peak settled"
  awk '/VmHWM/ {p = $2} /VmRSS/ {r = $2} END {printf "%d %d\n", p / 1024, r / 1024}' "/proc/$1/status"
}
taskset -c "$cpus" "$floor_build/kivo1_floor" --size "$size" --samples 0 --stay >/dev/null 2>&1 &
lpid=$!
sleep 8
read -r limit_peak limit_rss < <(memory "$lpid")
kill "$lpid"; wait "$lpid" 2>/dev/null || true

taskset -c "$cpus" "$build/bin/$program" >/dev/null 2>&1 &
pid=$!
sleep 8
read -r peak rss < <(memory "$pid")
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks); sleep 10; t1=$(ticks)
kill "$pid"; wait "$pid" 2>/dev/null || true
idle_cpu=$(awk -v d=$((t1 - t0)) -v hz="$hz" 'BEGIN {printf "%.1f", 100 * d / hz / 10}')

echo "window $size, cores $cpus, median of $runs"
echo "limit (bare window, no multisampling) first frame on screen: ${limit} ms  [${limit_ms[*]}]"
echo "bare window, 4x multisampling, first frame on screen: ${ms4} ms  [${ms4_ms[*]}]"
echo "$program first frame on screen: ${first} ms  [${program_ms[*]}]"
awk -v k="$first" -v f="$limit" -v p="$program" 'BEGIN {printf "%s / limit: %.2f (goal at most 1.25)\n", p, k / f}'
echo "limit window memory peak / settled: ${limit_peak} / ${limit_rss} MB"
echo "$program memory peak / settled: ${peak} / ${rss} MB"
awk -v k="$rss" -v f="$limit_rss" -v p="$program" 'BEGIN {printf "%s settled memory / limit: %.2f (goal at most 1.25)\n", p, k / f}'
echo "$program CPU while idle for 10 s: ${idle_cpu} % (goal near 0)"
