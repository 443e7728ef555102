#!/usr/bin/env bash
# Configures and builds everything into build/ (programs in build/bin).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
build=${KIVO_BUILD_DIR:-build}
jobs=${KIVO_JOBS:-$(nproc)}
# The scripted build (and so the test command) fails on any compiler warning;
# KIVO_WERROR=OFF builds a work in progress anyway.
# The test command makes the Debian package from this very build (debian/rules
# with KIVO_BUILT_TREE), so it is built with Debian's hardening flags, as
# dpkg-buildpackage builds it: fortified functions, the strong stack
# protector, relro and bind-now. The file-prefix map, there for reproducible
# packages, is left out: a developer's debugger finds the sources by path.
flags=()
if command -v dpkg-buildflags >/dev/null 2>&1; then
  export DEB_BUILD_MAINT_OPTIONS=hardening=+all
  cxxflags=$(dpkg-buildflags --get CXXFLAGS | sed 's/-ffile-prefix-map=[^ ]*//g')
  cppflags=$(dpkg-buildflags --get CPPFLAGS)
  ldflags=$(dpkg-buildflags --get LDFLAGS)
  flags=(-DCMAKE_CXX_FLAGS="$cxxflags $cppflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags"
         -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" -DCMAKE_MODULE_LINKER_FLAGS="$ldflags")
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKIVO_WERROR="${KIVO_WERROR:-ON}" "${flags[@]}" >/dev/null
else
  cmake -S . -B "$build" -DKIVO_WERROR="${KIVO_WERROR:-ON}" "${flags[@]}" >/dev/null
fi
cmake --build "$build" -j "$jobs"
