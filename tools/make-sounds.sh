#!/bin/sh
# Speaks every line of tools/speech/*.txt ("file|text") with espeak-ng and stores it
# as a small mono MP3 in content/audio. "welldone.mp3" gets a rising chime first,
# "tryagain.mp3" two soft notes.
#
# With a language ("de"), the lists, the voice and the well-done and try-again
# words come from tools/speech/<language>/ (made by
# tools/languages/make-languages.py) and the sounds go to content/audio_<language>.
#
#   tools/make-sounds.sh [content folder] [language]
set -e
HERE=$(cd "$(dirname "$0")" && pwd)
LANG_CODE=${2:-}
VOICE=${KIVO_VOICE:-en-gb+f3}
WELLDONE="Well done!"
TRYAGAIN="Try again!"
LISTS="$HERE/speech"
OUT=${1:-$HERE/../content}/audio
if [ -n "$LANG_CODE" ]; then
    LISTS="$HERE/speech/$LANG_CODE"
    OUT=${1:-$HERE/../content}/audio_$LANG_CODE
    VOICE=$(sed -n 's/^voice=//p' "$LISTS/voice")
    WELLDONE=$(sed -n 's/^welldone=//p' "$LISTS/voice")
    TRYAGAIN=$(sed -n 's/^tryagain=//p' "$LISTS/voice")
fi
mkdir -p "$OUT"
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

speak() { # file text
    espeak-ng -v "$VOICE" -s 135 -p 55 -a 160 -w "$TMP/speech.wav" "$2"
    # 22.05 kHz mono at 40 kbit/s: clear speech, small files.
    sox -q "$TMP/speech.wav" -r 22050 -c 1 "$TMP/s.wav" norm -1
    lame --quiet -m m -b 40 --resample 22.05 "$TMP/s.wav" "$OUT/$1"
}

for list in "$LISTS"/*.txt; do
    grep -v '^#' "$list" | while IFS='|' read -r file text; do
        [ -n "$file" ] || continue
        speak "$file" "$text"
    done
done

# Well done: three rising notes, then the words.
sox -q -n -r 22050 -c 1 "$TMP/c1.wav" synth 0.14 sine 523 fade 0 0.14 0.05
sox -q -n -r 22050 -c 1 "$TMP/c2.wav" synth 0.14 sine 659 fade 0 0.14 0.05
sox -q -n -r 22050 -c 1 "$TMP/c3.wav" synth 0.3 sine 784 fade 0 0.3 0.2
espeak-ng -v "$VOICE" -s 140 -p 70 -a 180 -w "$TMP/wd.wav" "$WELLDONE"
sox -q "$TMP/wd.wav" -r 22050 -c 1 "$TMP/wd2.wav" norm -1
sox -q "$TMP/c1.wav" "$TMP/c2.wav" "$TMP/c3.wav" "$TMP/wd2.wav" "$TMP/welldone.wav" vol 0.8
lame --quiet -m m -b 48 "$TMP/welldone.wav" "$OUT/welldone.mp3"
# Try again: two soft, low notes (no buzzer: it is a second go, not a
# telling-off), then the words, a little quieter than "Well done!".
sox -q -n -r 22050 -c 1 "$TMP/t1.wav" synth 0.16 sine 440 fade 0.02 0.16 0.08
sox -q -n -r 22050 -c 1 "$TMP/t2.wav" synth 0.26 sine 392 fade 0.02 0.26 0.18
espeak-ng -v "$VOICE" -s 130 -p 60 -a 160 -w "$TMP/ta.wav" "$TRYAGAIN"
sox -q "$TMP/ta.wav" -r 22050 -c 1 "$TMP/ta2.wav" norm -2
sox -q "$TMP/t1.wav" "$TMP/t2.wav" "$TMP/ta2.wav" "$TMP/tryagain.wav" vol 0.7
lame --quiet -m m -b 48 "$TMP/tryagain.wav" "$OUT/tryagain.mp3"
echo "sounds in $OUT: $(ls "$OUT" | wc -l)"
