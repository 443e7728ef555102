#!/usr/bin/env bash
# Starts one of the programs on an accessibility bus of its own and walks its
# tree as a screen reader does (walktree.py). Run inside tests/own-session.sh,
# which gives it an X server.
#   bus-walk.sh PROGRAM WORKDIR [walktree options] [--open=FILE]
# --open=FILE gives the program a copy of FILE to open.
set -euo pipefail
if [ -z "${KIVO_ON_A11Y_BUS:-}" ]; then
  export KIVO_ON_A11Y_BUS=1
  exec dbus-run-session -- bash "$0" "$@"
fi
program=$1; work=$2; shift 2
walk_args=(); open_file=
for arg in "$@"; do
  case $arg in
    --open=*) open_file=${arg#--open=} ;;
    *) walk_args+=("$arg") ;;
  esac
done
here=$(cd "$(dirname "$0")" && pwd)
name=$(basename "$program")

rm -rf "$work"; mkdir -p "$work/home"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The accessibility bus keeps its socket here, in the work folder of this run.
export XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
launcher=$!
app=
cleanup() {
  if [ -n "$app" ]; then kill "$app" 2>/dev/null || true; wait "$app" 2>/dev/null || true; fi
  kill "$launcher" 2>/dev/null || true
  wait "$launcher" 2>/dev/null || true
}
trap cleanup EXIT

# The launcher registers org.a11y.Bus on the session bus once it is up.
for _ in $(seq 1 200); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 && break
  sleep 0.05
done

program_args=()
if [ -n "$open_file" ]; then
  cp "$open_file" "$work/"
  program_args=("$work/$(basename "$open_file")")
fi
"$program" "${program_args[@]}" >"$work/program.log" 2>&1 &
app=$!
status=0
# Debian's own Python: pyatspi is installed for it, not for other Pythons on PATH.
/usr/bin/python3 "$here/walktree.py" "$name" "$app" "${walk_args[@]}" || status=$?
if [ "$status" != 0 ]; then
  echo "--- $name's output:"; tail -n 30 "$work/program.log"
fi
exit "$status"
