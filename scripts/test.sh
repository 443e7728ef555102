#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test under a
# virtual X server (the 3D view needs GL, and GL needs an X server).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
bash scripts/setup-deps.sh
bash scripts/build.sh
build=${KIVO_BUILD_DIR:-build}
cd "$build"
# Sound tests want a sound server; without one everything must still work.
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest --output-on-failure --timeout 600 -j "${KIVO_TEST_JOBS:-2}"
