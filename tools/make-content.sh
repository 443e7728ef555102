#!/bin/sh
# Remakes everything in content/ from the generators in tools/.
#
#   tools/make-content.sh [build folder]     (default: build)
#
# Builds the generators, draws the models, textures, icons, pictures, mats and
# shells, speaks the sounds, makes the other languages' content, then checks the result (tools/check-content.sh).
set -e
HERE=$(cd "$(dirname "$0")" && pwd)
TOP=$(cd "$HERE/.." && pwd)
BUILD=${1:-$TOP/build}
CONTENT=$TOP/content
sh "$HERE/setup-content-deps.sh"
cmake -S "$TOP" -B "$BUILD" >/dev/null
cmake --build "$BUILD" --target kivo-make-models kivo-make-pictures kivo-make-mats kivo-check-3ds kivo-render-icons kivo-check-mats kivo-tool
export QT_QPA_PLATFORM=offscreen
"$BUILD/tools/kivo-make-models" "$CONTENT"
# The icons again, drawn by the programs' own renderer (needs an X server for GL).
xvfb-run -a "$BUILD/tools/kivo-render-icons" "$CONTENT"
"$BUILD/tools/kivo-make-pictures" "$CONTENT"
"$BUILD/tools/kivo-make-mats" "$CONTENT" "$TOP/tests/data/content/solutions.txt" "$HERE/speech/mats.txt"
sh "$HERE/make-sounds.sh" "$CONTENT"
# Both programs' help in English; the other languages' pages, help, mat texts
# and spoken instructions from it and from tools/languages/<language>.txt.
python3 "$HERE/help/make-help.py" "$CONTENT"
python3 "$HERE/languages/make-languages.py" "$BUILD/bin/kivo-tool" "$CONTENT"
for source in "$HERE"/languages/*.txt; do
    sh "$HERE/make-sounds.sh" "$CONTENT" "$(basename "$source" .txt)"
done
sh "$HERE/check-content.sh" "$BUILD"
