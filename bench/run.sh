#!/usr/bin/env bash
# Frame benchmark of a running program: the simulator runs a 7-command
# program on its default mat, and for 4 s of the run we count the frames that
# reached the screen (every buffer swap, logged by a preloaded library) and
# the CPU time the program used. Beside it, in the same run, the limit: a bare
# window of the same size that only clears, one frame after another, without
# multisampling and with 4x. All on two pinned cores (KIVO_BENCH_CPUS,
# default 0,1). Goal: the program's CPU per frame no more than the limit's,
# at 30 frames a second or more. The program runs once at each view quality.
# Usage: bash bench/run.sh   (KIVO_BUILD_DIR, default build; KIVO_BIN, default $KIVO_BUILD_DIR/bin)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
build=${KIVO_BUILD_DIR:-build}
bin=${KIVO_BIN:-$build/bin}

if [ -z "${KIVO_BENCH_INNER:-}" ]; then
  exec env KIVO_BENCH_INNER=1 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi

floor_build="$build/bench-floor"
if [ ! -x "$floor_build/kivo1_floor" ]; then
  cmake -S bench/kivo1_floor -B "$floor_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$floor_build" >/dev/null
swaplog="$floor_build/swaplog.so"
cc -O2 -shared -fPIC -o "$swaplog" bench/swaplog/swaplog.c -ldl

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data"
export QT_MEDIA_BACKEND=${QT_MEDIA_BACKEND:-gstreamer}
mkdir -p "$XDG_CONFIG_HOME/Lumo"
printf '[General]\nshowinfo=false\n[Editor]\nshowinfo=true\n' > "$XDG_CONFIG_HOME/Lumo/Kivo1.conf"
cpus=${KIVO_BENCH_CPUS:-0,1}
hz=$(getconf CLK_TCK)
window=4

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
swaps() { [ -f "$1" ] && wc -l < "$1" || echo 0; }
# pid log -> "cpu-ms-per-frame fps cores-busy" over the next $window seconds
measure() {
  local t0 t1 s0 s1
  t0=$(ticks "$1"); s0=$(swaps "$2")
  sleep "$window"
  t1=$(ticks "$1"); s1=$(swaps "$2")
  awk -v t=$((t1 - t0)) -v f=$((s1 - s0)) -v hz="$hz" -v w="$window" \
    'BEGIN {if (f == 0) {print "- 0 -"; exit} printf "%.1f %.1f %.2f\n", 1000 * t / hz / f, f / w, t / hz / w}'
}

limit() { # samples size
  local log="$scratch/limit$1.log"
  KIVO_SWAPLOG="$log" LD_PRELOAD="$swaplog" taskset -c "$cpus" \
    "$floor_build/kivo1_floor" --samples "$1" --size "$2" --animate >/dev/null 2>&1 &
  local pid=$!
  sleep 2
  measure "$pid" "$log"
  kill "$pid"; wait "$pid" 2>/dev/null || true
}

# The program at one view quality -> "cpu-ms-per-frame fps cores-busy rss-MB window-size"
program() {
  local log="$scratch/program-$1.log"
  printf '[General]\nshowinfo=false\nViewQuality=%s\n[Editor]\nshowinfo=true\n' "$1" > "$XDG_CONFIG_HOME/Lumo/Kivo1.conf"
  # Each start on data of its own: an ended run leaves a recovery copy that
  # the next start would offer back.
  XDG_DATA_HOME="$scratch/data-$1" KIVO_SWAPLOG="$log" LD_PRELOAD="$swaplog" taskset -c "$cpus" \
    "$bin/Kivo1" >/dev/null 2>&1 &
  local pid=$!
  sleep 6
  local win size
  win=$(xdotool search --pid "$pid" --onlyvisible --name 'Kivo' | head -1)
  size=$(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: \([0-9]*x[0-9]*\).*/\1/p')
  xdotool windowfocus --sync "$win"
  # Forward, forward, right, forward, left, forward, back; then go.
  for k in KP_8 KP_8 KP_6 KP_8 KP_4 KP_8 KP_2; do xdotool key --window "$win" "$k"; sleep 0.2; done
  sleep 1
  xdotool key --window "$win" KP_5
  sleep 0.5
  local result rss
  result=$(measure "$pid" "$log")
  rss=$(awk '/VmRSS/ {printf "%.0f", $2 / 1024}' "/proc/$pid/status")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo "$result $rss $size"
}

# Automatic is what a user gets; Fastest and Best are the other choices of
# Options > View quality (on a software renderer: no smoothing of outlines,
# and 4x multisampling).
read -r cpu fps busy rss size < <(program automatic)
read -r fcpu ffps fbusy frss _ < <(program fastest)
read -r bcpu bfps bbusy brss _ < <(program best)

read -r lcpu lfps lbusy < <(limit 0 "$size")
read -r mcpu mfps mbusy < <(limit 4 "$size")

echo "window $size, cores $cpus, ${window} s of each"
echo "limit (bare window clearing, no multisampling): ${lcpu} ms CPU per frame, ${lfps} fps, ${lbusy} cores busy"
echo "bare window clearing, 4x multisampling: ${mcpu} ms CPU per frame, ${mfps} fps, ${mbusy} cores busy"
echo "Kivo1 running a 7-command program: ${cpu} ms CPU per frame, ${fps} fps, ${busy} cores busy, ${rss} MB resident"
echo "  view quality Fastest: ${fcpu} ms CPU per frame, ${ffps} fps, ${fbusy} cores busy, ${frss} MB resident"
echo "  view quality Best: ${bcpu} ms CPU per frame, ${bfps} fps, ${bbusy} cores busy, ${brss} MB resident"
awk -v k="$cpu" -v f="$lcpu" 'BEGIN {if (k + 0 > 0) printf "Kivo1 CPU per frame / limit: %.2f (goal at most 1 at 30 fps or more)\n", k / f}'
