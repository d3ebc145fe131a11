#!/bin/bash
# Rebuilds ../res/Sound from the scores in this folder and the recipes in effects.sh. See README.md.
set -euo pipefail
cd "$(dirname "$0")"
export LC_ALL=C SOX_OPTS=-R # the same noise every time

SOUND_FONT=${SOUND_FONT:-/usr/share/sounds/sf2/FluidR3_GM.sf2}
OUT=../res/Sound
RATE=44100
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$OUT" "$work/layers"

calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }

# render SCORE WAV
render() {
    abc2midi "$1" -o "$work/score.mid" >"$work/remarks"
    if grep -E 'Error|Warning' "$work/remarks" >&2; then
        echo "in $1" >&2
        exit 1
    fi
    fluidsynth -niq -r $RATE -g 0.4 -O s32 -o synth.chorus.active=0 -o synth.dynamic-sample-loading=1 \
        -o synth.reverb.room-size=0.7 -o synth.reverb.damp=0.4 -o synth.reverb.level=0.6 \
        -F "$2" "$SOUND_FONT" "$work/score.mid"
}

# measure WAV FIGURE [EFFECT...]: one line of sox's statistics, which skip the first quarter of a second.
measure() {
    sox "$1" -n "${@:3}" pad 0.3 stats -w 0.05 2>&1 | awk -v figure="$2" 'index($0, figure) == 1 { print $4 }'
}

# publish WAV STEM FIGURE LEVEL CEILING QUALITY
# Brings FIGURE to LEVEL dB, or as near as keeps the peak under CEILING. Deep bass counts for little.
publish() {
    local wanted allowed
    wanted=$(calc "$4 - ($(measure "$1" "$3" highpass -1 150))")
    allowed=$(calc "$5 - ($(measure "$1" 'Pk lev dB'))")
    sox "$1" -b 16 "$work/final.wav" gain "$(calc "($wanted < $allowed) ? $wanted : $allowed")"
    oggenc --quiet --serial 1 --quality "$6" -o "$OUT/$2.ogg" "$work/final.wav"
}

# The effects that drop the silence at the end of a sound.
TRIM_END=(reverse silence 1 1s -66d fade t 0.01 reverse)

# loop STEM BEATS LEVEL: cut on the last bar line, with what still rings there laid over the first bar.
loop() {
    local tempo length
    tempo=$(sed -n 's|^Q:1/4=||p' "$1.abc")
    length=$(($2 * 60 * RATE / tempo))s
    render "$1.abc" "$work/whole.wav"
    sox "$work/whole.wav" "$work/body.wav" trim 0 $length
    sox "$work/whole.wav" "$work/tail.wav" trim $length fade h 0 -0 1
    sox -m -v 1 "$work/body.wav" -v 1 "$work/tail.wav" "$work/music.wav"
    publish "$work/music.wav" "$1" 'RMS lev dB' "$3" -1.5 3
}

# piece STEM LEVEL: music that is played once.
piece() {
    render "$1.abc" "$work/whole.wav"
    sox "$work/whole.wav" "$work/music.wav" gain -n -3 "${TRIM_END[@]}"
    publish "$work/music.wav" "$1" 'RMS lev dB' "$2" -4 4
}

# An effect is a number of layers, each with a START in seconds and a PEAK in dB, and then `effect`.
layers=0

# lay START PEAK WAV [EFFECT...]
lay() {
    sox "$3" "$work/layers/$((++layers)).wav" "${@:4}" gain -n "$(calc "$2 - 18")" pad "$1"
}

# synth START PEAK SECONDS 'WAVE' [EFFECT...]
synth() {
    # shellcheck disable=SC2086 # the wave is several words
    sox -r $RATE -c 1 -n -b 32 "$work/wave.wav" synth "$3" $4 vol 0.05
    lay "$1" "$2" "$work/wave.wav" "${@:5}"
}

# notes START PEAK PROGRAM 'ABC' [EFFECT...]: on a General MIDI instrument, a tenth of a second to the unit.
notes() {
    printf 'X:1\nT:Notes\nM:none\nL:1/8\nQ:1/4=300\nK:C\n%%%%MIDI program %s\n%s\n' "$3" "$4" >"$work/notes.abc"
    render "$work/notes.abc" "$work/notes.wav"
    lay "$1" "$2" "$work/notes.wav" remix - gain -n -6 silence 1 1s -50d "${@:5}"
}

# effect STEM LEVEL [EFFECT...]: mixes the layers so far. LEVEL is that of the loudest twentieth of a second.
effect() {
    sox -r $RATE -c 1 -n -b 32 "$work/layers/room.wav" trim 0 4 # room for echoes
    sox -m "$work"/layers/*.wav "$work/effect.wav" highpass 40 gain -n -12 "${@:3}" gain -n -3 "${TRIM_END[@]}"
    rm "$work"/layers/*.wav
    publish "$work/effect.wav" "$1" 'RMS Pk dB' "$2" -4.5 5
}

# The game turns each piece down by a factor of its own; these levels make up for it.
loop bgm_title $((16 * 3)) -22  # played at 0.5
loop bgm_game $((40 * 4)) -30   # at 1
loop bgm_ginger $((32 * 4)) -22 # at 0.5
loop bgm_game1 $((24 * 4)) -17  # at 0.3
piece stageclear -22            # at 1

source ./effects.sh
