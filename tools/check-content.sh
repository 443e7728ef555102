#!/bin/sh
# Checks the shipped content: every model reads back with assimp in our mesh order,
# the mat sets and the gallery read with kivo-tool, and every shipped activity passes
# kivo-tool check with its correct program (tests/data/content/solutions.txt).
#
#   tools/check-content.sh [build folder]
set -e
HERE=$(cd "$(dirname "$0")" && pwd)
TOP=$(cd "$HERE/.." && pwd)
BUILD=${1:-$TOP/build}
CONTENT=$TOP/content
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
export QT_QPA_PLATFORM=offscreen
"$BUILD/tools/kivo-check-3ds" "$CONTENT/3ds"
for f in "$CONTENT/mats/default.kvm" "$CONTENT/mats/KV1ExtraMats.kvm" "$CONTENT/kvshells/shellgallery.ksg"; do
    "$BUILD/bin/kivo-tool" info "$f" >/dev/null 2>&1 || { echo "kivo-tool info fails on $f"; exit 1; }
done
# Solved copies of the mat sets, made the same way as the shipped ones.
mkdir -p "$TMP/content" && cp -r "$CONTENT/kvtexture" "$TMP/content/"
"$BUILD/tools/kivo-make-mats" "$TMP/content" "$TMP/solutions.txt" "$TMP/speech.txt" "$TMP/solved" >/dev/null
cmp -s "$TMP/solutions.txt" "$TOP/tests/data/content/solutions.txt" || { echo "solutions.txt is out of date"; exit 1; }
"$BUILD/bin/kivo-tool" check "$TMP/solved/default.kvm" "$TMP/solved/KV1ExtraMats.kvm" | tail -1
