#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test under a
# virtual X server (the 3D view needs GL, and GL needs an X server).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
bash scripts/setup-deps.sh
bash scripts/build.sh
build=${KIVO_BUILD_DIR:-build}

# There is no sound card on build machines: sound tests play into a PulseAudio
# null sink started here, in a runtime folder of our own that goes with us, and
# record what was played there through a microphone made from its monitor.
export XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
pulse_started=0
if command -v pulseaudio >/dev/null 2>&1; then
  if pulseaudio --daemonize=yes --exit-idle-time=-1 -n \
      --load="module-null-sink sink_name=kivo_null" \
      --load="module-virtual-source source_name=kivo_mic master=kivo_null.monitor" \
      --load="module-native-protocol-unix" >/dev/null 2>&1; then
    pulse_started=1
  fi
fi
cleanup() {
  if [ "$pulse_started" = 1 ]; then pulseaudio --kill >/dev/null 2>&1 || true; fi
  rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT

cd "$build"
# Xvfb resets itself whenever its last client disconnects, and a reset drops
# a client that is just then setting up its connection: with ctest starting
# test programs two at a time, one starting as the other ends was refused
# ("could not connect to display"). -noreset keeps one server state for the
# whole run. The window tests start an X server and a sound server of their
# own per process (tests/own-session.sh); these serve the programs the smoke
# and desktop checks start. A failed test is not run again: a rerun would hide real
# intermittent faults.
# Under the test command every test runs: the servers a test needs are
# started here, so a test that skips for want of one has found a fault of the
# run, and "100% tests passed" with tests skipped would hide it.
export KIVO_TEST_COMMAND=1
# A session bus for the programs the smoke and desktop checks start, as a
# desktop has (tests/own-session.sh gives each window test its own).
bus=
command -v dbus-run-session >/dev/null 2>&1 && bus="dbus-run-session --"
log=$(mktemp)
status=0
$bus xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
  ctest --output-on-failure --timeout 600 -j "${KIVO_TEST_JOBS:-2}" 2>&1 | tee "$log" || status=$?
if grep -q ' (Skipped)$' "$log"; then
  echo "test.sh: tests were skipped under the test command:" >&2
  grep ' (Skipped)$' "$log" >&2
  [ "$status" = 0 ] && status=1
fi
rm -f "$log"
exit "$status"
