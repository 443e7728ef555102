#!/bin/sh
# Checks the shipped content: every model reads back with assimp in our mesh order,
# the mat sets and the gallery read with kivo-tool, every shipped activity passes
# kivo-tool check with its correct program (tests/data/content/solutions.txt), and
# the shortest programs of the shipped activities go from easy to hard
# (kivo-check-mats); the other languages' content is up to date with its sources.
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
# The fewest commands each shipped activity needs, in play order; the mats a child
# meets first must go from easy to hard.
"$BUILD/tools/kivo-check-mats" "$CONTENT/mats/default.kvm" "$CONTENT/mats/KV1ExtraMats.kvm"

# Every file the programs ask for by name.
missing=0
need() { for f in "$@"; do [ -e "$CONTENT/$f" ] || { echo "missing: $f"; missing=1; }; done; }
need HTML/index.html HTML/index_np.html HTML/activity.html HTML/info.html HTML/print.html HTML/whatsnew.html
need HTML/images/splash.png HTML/images/screen64.png HTML/images/Kivo1.png HTML/images/kivotop.png
for c in forward back right left pause; do need HTML/images/$c.png; done
need 3ds/Kivo.3ds kvshells/shellgallery.ksg landmarks/landmarks.ldmk mats/default.kvm mats/KV1ExtraMats.kvm media/kivo_logo.jpg
need audio/welldone.mp3 audio/tryagain.mp3 HTML/images/welldone.png HTML/images/tryagain.png audio/closedialog-1.mp3 audio/closedialog-2.mp3 audio/closedialog-3.mp3 audio/closedialog-4.mp3
need audio/add-mat-1.mp3 audio/add-mat-2.mp3 audio/add-mat-3.mp3
need Help/Kivo2/screen.html Help/Kivo2/Shell_designer.html Help/KVEditor/screen.html
need Help/KVEditor/Adding_a_new_activity.html Help/KVEditor/Editing_an_activity.html
for m in po_van copcar ambulans fire_eng taxi bus xstore xbank xflorist xflats xhouse xpostoff xtravel xbarber \
         xgarage xgrocer xschool xpark xteashop cafe church school house bank hospital shop; do
    need 3ds/$m.3ds Texture/$m.png IndexPics/$m.png
done
for m in tlight_red tlight_amber tlight_green pinetree palmtree apple; do need 3ds/$m.3ds IndexPics/$m.png; done
need 3ds/tree.3ds IndexPics/flattree.png 3ds/arch.3ds 3ds/arch_yb.3ds IndexPics/tunnel1.png IndexPics/tunnel2.png
for s in parking stop Diamond dnTriangle UpTriangle1 Redcircle RedBar RedX UpTriangle2 UpTriangle3 MumChild Bike; do
    need Texture/$s.png IndexPics/$s.png
done
need Texture/stone.png Texture/redbrick.png Texture/wood.png Texture/stripe.png Texture/ybsquares.png
for i in StreetLight stone redbrick fence gate trafcone traf2cone stripefence archRR archBT archGS archYR; do need IndexPics/$i.png; done
# Every sound a shipped mat or activity names.
for f in $(cut -d'|' -f1 "$HERE/speech/mats.txt" | grep -v '^#'); do need audio/$f; done
# The other languages: their pages, mat texts and spoken lists are what
# tools/languages/<language>.txt makes of the English ones now, with every sound.
python3 "$HERE/languages/make-languages.py" --check "$BUILD/bin/kivo-tool" "$CONTENT" || missing=1
[ $missing -eq 0 ] && echo "all named files present"
exit $missing
