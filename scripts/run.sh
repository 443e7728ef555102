#!/usr/bin/env bash
# Installs what is missing, builds everything and starts the program.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
bash scripts/setup-deps.sh
bash scripts/build.sh
build=${KIVO_BUILD_DIR:-build}
sample="$build/bin/mats/default.kvm"
[ -f "$sample" ] || sample="tests/data/samples/sample.kvm"
"$build/bin/kivo-tool" info "$sample"
