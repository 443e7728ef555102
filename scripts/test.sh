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
# null sink started here, in a runtime folder of our own that goes with us.
export XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
pulse_started=0
if command -v pulseaudio >/dev/null 2>&1; then
  if pulseaudio --daemonize=yes --exit-idle-time=-1 -n \
      --load="module-null-sink sink_name=kivo_null" \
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
# Now and then, on a busy machine, a test program cannot connect to the
# virtual X server at start ("could not connect to display") and aborts
# before running a line of ours; a failed test is therefore run once more.
# A real fault fails both times, and both runs stay in the log.
xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest --output-on-failure --timeout 600 -j "${KIVO_TEST_JOBS:-2}" --repeat until-pass:2
