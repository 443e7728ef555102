#!/usr/bin/env bash
# Fuzzes every file reader of the model with libFuzzer, under AddressSanitizer
# and UndefinedBehaviorSanitizer:
#
#     bash scripts/fuzz.sh [SECONDS] [READER...]
#
# SECONDS is the time for each reader (60 when not given); READER limits the
# run to some of: matset programfile gallery shell picturestream texturelib
# settings. The targets are built with clang into build-fuzz/ (clang is
# installed when missing), apart from the normal build and never by the test
# command. Each reader starts from the seeds in fuzz/seeds, the shipped files
# and test files of its kind and the corpus earlier runs grew in
# build-fuzz/corpus. Any input that makes a reader crash, hang or take memory
# out of proportion is copied into tests/data/fuzz/READER/, where the model's
# tests replay it on every run; the script then ends with status 1.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
seconds=${1:-60}
shift || true
all=(matset programfile gallery shell picturestream texturelib settings)
readers=("$@")
[ ${#readers[@]} -gt 0 ] || readers=("${all[@]}")
build=${KIVO_FUZZ_BUILD_DIR:-build-fuzz}

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
if ! command -v clang++ >/dev/null; then
  as_root apt-get update
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends clang
fi

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S fuzz -B "$build" "${generator[@]}" -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=Debug >/dev/null
fi
targets=()
for r in "${readers[@]}"; do targets+=("fuzz_$r"); done
cmake --build "$build" -j "${KIVO_JOBS:-$(nproc)}" --target "${targets[@]}"

# The shipped and test files of each reader's kind; very large ones only slow
# the fuzzer down.
kind_files() {
  local pattern
  case $1 in
    matset) pattern='*.kvm' ;;
    programfile) pattern='*.kv1' ;;
    gallery) pattern='*.ksg' ;;
    shell) pattern='*.kvx' ;;
    texturelib) pattern='*.utx' ;;
    settings) pattern='*.ini' ;;
    *) return 0 ;;
  esac
  find content tests/data -type f -iname "$pattern" -size -256k 2>/dev/null || true
}

failed=0
for r in "${readers[@]}"; do
  corpus="$build/corpus/$r"
  artifacts="$build/artifacts/$r"
  kept="tests/data/fuzz/$r"
  mkdir -p "$corpus" "$artifacts" "$build/logs"
  while read -r f; do
    [ -n "$f" ] && cp -f "$f" "$corpus/seed-$(basename "$f")"
  done < <(kind_files "$r")
  dirs=("$corpus")
  [ -d "fuzz/seeds/$r" ] && dirs+=("fuzz/seeds/$r")
  [ -d "$kept" ] && dirs+=("$kept")
  log="$build/logs/$r.log"
  echo "fuzzing $r for $seconds s (log: $log)"
  # A single allocation beyond 512 MB, or 2 GB in all, counts as a failure:
  # no file of ours may make a reader take that much. Leak checking is off:
  # Qt's plugins keep what they load until the process ends, which the leak
  # checker would report on every run.
  set +e
  nice -n 19 "$build/fuzz_$r" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -malloc_limit_mb=512 -max_len=65536 -print_final_stats=1 \
    -detect_leaks=0 \
    -artifact_prefix="$artifacts/" "${dirs[@]}" >"$log" 2>&1
  status=$?
  set -e
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|stat::new_units_added)' "$log" \
    | sed "s/^/  $r /" || true
  grep -E '#[0-9]+ +(DONE|INITED)' "$log" | tail -1 | sed "s/^/  $r /" || true
  shopt -s nullglob
  found=()
  for f in "$artifacts"/crash-* "$artifacts"/leak-* "$artifacts"/timeout-* "$artifacts"/oom-* \
           "$artifacts"/slow-unit-*; do
    # Inputs of earlier runs, already kept, are marked and left out.
    [[ $f == *.kept ]] || found+=("$f")
  done
  shopt -u nullglob
  if [ ${#found[@]} -gt 0 ] || [ $status -ne 0 ]; then
    failed=1
    mkdir -p "$kept"
    for f in "${found[@]}"; do cp -f "$f" "$kept/"; mv -f "$f" "$f.kept"; done
    echo "  $r FAILED (status $status): inputs kept in $kept"
  fi
done
exit $failed
