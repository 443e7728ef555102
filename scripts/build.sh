#!/usr/bin/env bash
# Configures and builds everything into build/ (programs in build/bin).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
build=${KIVO_BUILD_DIR:-build}
jobs=${KIVO_JOBS:-$(nproc)}
# The scripted build (and so the test command) fails on any compiler warning;
# KIVO_WERROR=OFF builds a work in progress anyway.
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKIVO_WERROR="${KIVO_WERROR:-ON}" >/dev/null
else
  cmake -S . -B "$build" -DKIVO_WERROR="${KIVO_WERROR:-ON}" >/dev/null
fi
cmake --build "$build" -j "$jobs"
