#!/usr/bin/env bash
# Builds everything in Debug with AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer into a folder of its own (build-sanitize/,
# apart from the normal build) and runs every test as the test command does.
# Any report of the sanitizers ends the test that made it with a failure. The
# package check is left out: it judges a release build's hardening, which a
# Debug build with sanitizers does not have.
#
#   bash scripts/sanitize.sh            # build and run the whole suite
#   bash scripts/sanitize.sh -R Board   # only the tests ctest -R picks
#
# Leaks are reported for our own code; tests/sanitize/lsan.supp names the
# few libraries under us (Qt, Mesa, D-Bus, fontconfig) whose one-time
# allocations live until the process ends, each with its reason.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
bash scripts/setup-deps.sh
build=${KIVO_SANITIZE_DIR:-build-sanitize}
jobs=${KIVO_JOBS:-$(nproc)}
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
# Every program of this build keeps the libraries it loads (see
# tests/sanitize/keeploaded.c): its own dlclose comes before the C library's.
mkdir -p "$build"
keep=$here/$build/keeploaded.o
cc -c -fPIC -O2 -o "$keep" tests/sanitize/keeploaded.c
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DKIVO_WERROR="${KIVO_WERROR:-ON}" \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_C_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined $keep -Wl,--export-dynamic-symbol=dlclose" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
fi
cmake --build "$build" -j "$jobs"

supp=$here/tests/sanitize
# intercept_strstr=0: the speech client parses its list of 1,800 voices with
# strstr, and the checked strstr measures the whole rest of the reply on
# every call; the engine then took minutes to start.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0:strict_string_checks=0:intercept_strstr=0"
# use_tls=0: this compiler's leak checker reads a bogus range for the
# dynamic thread-local storage of libraries loaded at run time and crashed
# in its own tracer ("Tracer caught signal 11") on a loaded machine. Thread-
# local pointers are then not roots; no leak report came of it.
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0:use_tls=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$supp/ubsan.supp"

export XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
export KIVO_TEST_COMMAND=1
# Each test session starts its speech service itself (tests/own-session.sh).
export KIVO_OWN_SPEECH_SERVER=1
cd "$build"
# A session bus for the programs the smoke and desktop checks start, as a
# desktop has (tests/own-session.sh gives each window test its own).
bus=
command -v dbus-run-session >/dev/null 2>&1 && bus="dbus-run-session --"
log=$(mktemp)
status=0
$bus xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
  ctest --output-on-failure --timeout 1200 -j "${KIVO_TEST_JOBS:-2}" \
    -E '^Desktop\.PackageBuildsAndPassesLintian$' "$@" 2>&1 | tee "$log" || status=$?
if grep -q ' (Skipped)$' "$log"; then
  echo "sanitize.sh: tests were skipped:" >&2
  grep ' (Skipped)$' "$log" >&2
  [ "$status" = 0 ] && status=1
fi
rm -f "$log"
exit "$status"
