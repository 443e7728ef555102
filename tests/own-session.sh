#!/usr/bin/env bash
# Runs a command on a virtual X server and a sound server of its own, then
# ends both.
#
# Window tests make their window the active one, open menus and drag; on an
# X server shared with other test programs running beside them, another
# program taking the input focus closes an open menu and a drop can land on
# another program's window. Sound tests record what is played: on a shared
# sound server they hear the other tests' sounds too. A server of each kind
# per test process leaves nothing to share. -displayfd lets the server pick a free display itself (no race for
# a number between parallel tests), -noreset keeps it from resetting when a
# client leaves, -nolisten tcp and a fresh cookie keep other users out.
set -euo pipefail

dir=$(mktemp -d "${TMPDIR:-/tmp}/kivo-session.XXXXXX")
server=
sound=0
bus_pid=
speech_pid=
cleanup() {
  if [ -n "$speech_pid" ]; then kill "$speech_pid" 2>/dev/null || true; fi
  if [ -n "$bus_pid" ]; then kill "$bus_pid" 2>/dev/null || true; fi
  if [ "$sound" = 1 ]; then
    XDG_RUNTIME_DIR=$dir/run pulseaudio --kill >/dev/null 2>&1 || true
  fi
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

cookie=$(mcookie)
# The server accepts every cookie in its file whatever display the entry
# names; the client's entry must name the display the server chose.
: >"$dir/server"; : >"$dir/client"
xauth -q -f "$dir/server" add :0 . "$cookie"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp -auth "$dir/server" \
  3>"$dir/display" >"$dir/log" 2>&1 &
server=$!

for _ in $(seq 1 400); do
  [ -s "$dir/display" ] && break
  if ! kill -0 "$server" 2>/dev/null; then
    echo "own-session: the X server did not start:" >&2
    cat "$dir/log" >&2
    exit 1
  fi
  sleep 0.025
done
if [ ! -s "$dir/display" ]; then
  echo "own-session: the X server gave no display within 10 s" >&2
  exit 1
fi
display=:$(head -n 1 "$dir/display")
xauth -q -f "$dir/client" add "$display" . "$cookie"

# A home of its own: the tests' settings (Qt's test mode keeps them under
# ~/.qttest) and documents are then the process's alone. Two tests running
# side by side each chose a language in the store both programs share, and
# one saw the other's choice already there. Caches stay where they were, so
# fonts and compiled shaders are not made again for every test.
export XDG_CACHE_HOME=${XDG_CACHE_HOME:-$HOME/.cache}
mkdir -p "$dir/home"
export HOME=$dir/home

# A session bus of its own, as a desktop gives every program, shared by the
# sound server and the command. Without one, the first D-Bus call (the
# accessibility bridge, the platform theme) made libdbus fork a bus of its
# own, which outlived the test and, under the sanitizers, hung in their
# allocator's lock; and sound servers of parallel tests on one bus refused to
# start beside each other.
if command -v dbus-daemon >/dev/null 2>&1; then
  if dbus-daemon --session --fork --nopidfile --address="unix:path=$dir/bus" \
       --print-pid=5 5>"$dir/bus.pid" >/dev/null 2>"$dir/bus.log"; then
    bus_pid=$(cat "$dir/bus.pid")
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$dir/bus"
  fi
fi

# The sound server plays into a sink that goes nowhere, and its monitor is
# the microphone the recording tests hear. Without PulseAudio the sound
# tests find no output and no microphone and say so; under the test command
# (KIVO_TEST_COMMAND=1), which installs it, a server that does not start or
# never lists its microphone is a failure of the run, not a reason to skip.
mkdir -m 700 "$dir/run"
if command -v pulseaudio >/dev/null 2>&1 \
   && XDG_RUNTIME_DIR=$dir/run pulseaudio --daemonize=yes --exit-idle-time=-1 -n \
        --load="module-null-sink sink_name=kivo_null" \
        --load="module-virtual-source source_name=kivo_mic master=kivo_null.monitor" \
        --load="module-native-protocol-unix" >"$dir/pulse.log" 2>&1; then
  sound=1
fi
# The daemon answers before it has loaded its modules: on a busy machine a
# test that looked at once found no microphone. Wait until the server
# answers and lists kivo_mic among its sources.
if [ "$sound" = 1 ] && command -v pactl >/dev/null 2>&1; then
  ready=0
  for _ in $(seq 1 600); do
    if XDG_RUNTIME_DIR=$dir/run pactl list short sources 2>/dev/null | grep -q kivo_mic; then
      ready=1
      break
    fi
    sleep 0.05
  done
  if [ "$ready" = 0 ]; then
    echo "own-session: the sound server did not list its kivo_mic input within 30 s" >&2
    [ "${KIVO_TEST_COMMAND:-}" = 1 ] && exit 1
  fi
elif [ "${KIVO_TEST_COMMAND:-}" = 1 ]; then
  echo "own-session: the sound server (pulseaudio, pactl) could not be started:" >&2
  cat "$dir/pulse.log" >&2 2>/dev/null || true
  exit 1
fi

# The speech service: the speech engine's client starts it when first asked,
# by forking the test program. Under the sanitizers a fork of a program with
# threads can hang in their allocator's lock, so that run
# (KIVO_OWN_SPEECH_SERVER=1) starts one here, where the client finds it.
# Elsewhere the client's own start is kept: it costs only the tests that speak.
if [ "${KIVO_OWN_SPEECH_SERVER:-}" = 1 ] && command -v speech-dispatcher >/dev/null 2>&1; then
  XDG_RUNTIME_DIR=$dir/run speech-dispatcher -d -t 0 >/dev/null 2>&1 || true
  for _ in $(seq 1 500); do
    [ -S "$dir/run/speech-dispatcher/speechd.sock" ] && break
    sleep 0.02
  done
  speech_pid=$(cat "$dir/run/speech-dispatcher/pid/"*.pid 2>/dev/null || true)
fi

# Not exec: the trap has to end the servers after the command.
status=0
DISPLAY=$display XAUTHORITY=$dir/client XDG_RUNTIME_DIR=$dir/run "$@" || status=$?
exit "$status"
