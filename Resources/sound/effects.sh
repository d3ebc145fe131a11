# The effects' recipes, read by build.sh, which explains synth, notes and effect.

CELESTA=8 GLOCKENSPIEL=9 MARIMBA=12 HARP=46 PIZZICATO=45 APPLAUSE=126

# ---- Ingredients. Each begins with START and PEAK. ----

# struck START PEAK SECONDS 'WAVE' [EFFECT...]: dies away, as anything hit does.
struck() { synth "$1" "$2" "$3" "$4" "${@:5}" fade t 0.001 fade l 0 "$3" "$(calc "$3 - 0.001")"; }

# swell START PEAK RISE FALL 'WAVE' [EFFECT...]
swell() {
    local seconds
    seconds=$(calc "$3 + $4 + 0.001")
    synth "$1" "$2" "$seconds" "$5" "${@:6}" fade h "$3" "$seconds" "$4"
}

# ring START PEAK SECONDS HZ RATIO...: a body's partials, each softer and shorter than the one below.
ring() {
    local ratio rank=0
    for ratio in 1 "${@:5}"; do
        struck "$1" $(($2 - 4 * rank)) "$(calc "$3 / (1 + $rank / 3)")" "sine $(calc "$4 * $ratio")"
        rank=$((rank + 1))
    done
}

# click START PEAK HZ: a small hard part meets another.
click() {
    struck "$1" "$2" 0.05 whitenoise bandpass "$3" 1.5q
    ring "$1" $(($2 - 4)) 0.08 "$3" 1.47
}

# knock START PEAK HZ: on wood.
knock() {
    ring "$1" "$2" 0.3 "$3" 1.58 2.31 3.7
    struck "$1" $(($2 - 2)) 0.12 pinknoise bandpass $(($3 * 4)) 0.7q
}

# creak START PEAK RISE FALL SLIPS: a hinge sticks and slips so many times a second, and the wood resounds.
creak() {
    swell "$1" "$2" "$3" "$4" "sawtooth $5" highpass 450 equalizer 720 9q 20 equalizer 1270 11q 20 \
        equalizer 2150 12q 16 lowpass 3200 tremolo 11 35
}

# bubble START PEAK HZ: its note rises as it nears the surface.
bubble() { swell "$1" "$2" 0.004 0.07 "sine $3/$(($3 * 2))"; }

# crackle START PEAK SECONDS COUNT HZ: snaps at uneven times, in the octave above HZ.
crackle() {
    local snap
    for ((snap = 1; snap <= $4; snap++)); do
        struck "$(calc "$1 + $3 * ($snap * $snap * 37 % 101) / 101")" $(($2 - snap * 7 % 11)) 0.05 \
            whitenoise bandpass $(($5 + $5 * (snap * 5 % 13) / 13)) 1q
    done
}

# ---- Buttons ----

notes 0 0 $MARIMBA 'g/2 c'\''2' fade h 0 0.3 0.2
effect yes -17

notes 0 0 $MARIMBA 'e/2 c2' fade h 0 0.3 0.2
effect no -20

# A lock's key goes down and comes up.
click 0 0 1900
ring 0 2 0.24 620 2.1
click 0.05 -11 2500
effect vanity_btn -21

# Turning to another wall: a tap and a breath of air.
struck 0 -3 0.14 'sine 520/380'
swell 0 0 0.03 0.15 pinknoise bandpass 1100 1q lowpass 3000
effect switching -20

# The phone's own button.
struck 0 0 0.3 'square 784' lowpass 2500
struck 0.06 0 0.3 'square 1047' lowpass 3000
struck 0.12 0 0.6 'square 1568' lowpass 3500
effect decision3 -19

# ---- Rewards, in keys that suit the room's music ----

notes 0 0 $CELESTA "(3c'f'a' c''6" fade h 0 1.1 0.7
notes 0 -7 $HARP '[FAc]6' fade h 0 1.1 0.7
effect itemGet -17

# A lock gives.
click 0 -6 1500
notes 0.02 0 $GLOCKENSPIEL "a3/2 f3/2 a3/2 [fc']8" fade h 0 1.5 0.9
notes 0.47 -3 $CELESTA '[FAcf]8' fade h 0 1.1 0.7
effect correct -19

# An item has done its work.
notes 0 0 $HARP 'F/2G/2A/2c/2d/2f/2 [ca]8' fade h 0 1.4 0.8
notes 0.3 -3 $CELESTA "[af']8" fade h 0 1.1 0.7
effect greate -17

notes 0 0 $APPLAUSE 'C36' trim 0.4 fade h 0.1 3 1.4
effect clap -20

# ---- Doors and drawers ----

# The handle, the latch, and the door swings.
click 0 -4 1300
knock 0.09 0 190
click 0.1 -3 2100
swell 0.12 -15 0.15 0.35 pinknoise lowpass 700
creak 0.2 -15 0.1 0.2 120/190
effect door_open -18 reverb 20 60 30

knock 0 -5 150
creak 0.05 -2 0.25 0.35 28/85
creak 0.4 0 0.25 0.5 90/230
creak 0.95 -4 0.12 0.45 170/45
effect door_open_old -20 reverb 30 60 45

# A small catch lets go.
click 0 -2 2300
knock 0.06 0 340
creak 0.1 -13 0.06 0.16 210/340
effect door_open_light -19 reverb 15 60 20

knock 0 0 240
click 0.035 -8 1700
knock 0.07 -14 260
effect door_close_light -19 reverb 15 60 20

# The seal lets go, cold air spills, and two bottles touch.
struck 0 0 0.35 'sine 190/70'
swell 0 -2 0.015 0.09 pinknoise bandpass 520 1q
swell 0.04 -15 0.06 0.4 pinknoise bandpass 2200 0.7q
ring 0.16 -17 0.5 2350 1.62
ring 0.25 -21 0.5 2810 1.62
effect refrigerator_open -19

# Sheet steel.
click 0 0 1500
ring 0 -2 1.6 210 1.73 2.61 3.94 5.32 7.1
ring 0.07 -4 1.3 467 1.39 2.27 3.53
struck 0 -5 0.5 whitenoise bandpass 1300 1q tremolo 38 80
effect locker -16 reverb 25 40 25

# ---- Tools and machines ----

# Three teeth of a ratchet.
click 0 0 2200
click 0.045 -4 2500
click 0.09 -1 2000
knock 0.09 -9 480
effect dial -21

# Tick, tock.
click 0 -2 2600
ring 0 -3 0.15 1150 2.4
click 0.14 -4 1800
ring 0.14 -1 0.2 820 2.4
effect clock -20

# The alarm's hammer between its two bells. The game repeats it every quarter of a second.
for stroke in 0 1 2 3; do
    ring "$(calc "$stroke / 16")" 0 1 $((stroke % 2 ? 1976 : 1661)) 2.32 3.9
    click "$(calc "$stroke / 16")" -10 3200
done
effect bell -19

# A spanner turns a bolt out.
ring 0 -3 0.3 1900 1.51 2.7
for tooth in 0.08 0.13 0.18 0.23 0.28 0.33; do click $tooth -3 2900; done
creak 0.08 -9 0.1 0.18 330/520
effect screw -20

# A tap's handle squeaks.
click 0 -7 1400
swell 0 0 0.015 0.11 'sawtooth 980/1420' bandpass 1900 1.2q lowpass 4000 tremolo 70 50
effect water_close -23

# A part is pushed home.
struck 0 0 0.4 'sine 230/80'
knock 0 -3 280
click 0.07 -4 1200
struck 0.07 -6 0.3 pinknoise bandpass 1500 0.8q
effect dhukushi -17

# The toaster pops, and its bell rings.
knock 0 -5 380
click 0 -6 1800
ring 0.03 0 3 2093 1.003 2.41 3.9
effect range -19

# The kettle bubbles, then sings.
swell 0 -13 0.5 1.6 whitenoise bandpass 3500 0.8q lowpass 6000
for step in {0..13}; do bubble "$(calc "$step * 0.11 + $step % 3 * 0.02")" -9 $((260 + step * 97 % 310)); done
swell 0.4 -3 0.8 0.9 'sine 1480/1860' tremolo 17 30
swell 0.4 -11 0.8 0.9 whitenoise bandpass 1700 12q
effect pot -21

# Toot, toot: a chord of three steam pipes.
for pipe in 294 370 440; do
    synth 0 0 0.3 "sawtooth $((pipe - 5))/$pipe" lowpass 1300 fade h 0.04 0.3 0.08
    synth 0.38 0 1 "sawtooth $((pipe - 2))/$pipe" lowpass 1300 fade h 0.05 1 0.3
done
swell 0 -9 0.04 0.26 whitenoise bandpass 1800 1q
swell 0.38 -9 0.06 0.9 whitenoise bandpass 1800 1q
effect boat -18 reverb 55 60 90

# ---- Things ----

# A blade or a club through the air.
swell 0 -4 0.05 0.09 whitenoise bandpass 1200 2q lowpass 4000
swell 0.03 0 0.05 0.13 whitenoise bandpass 2800 2.5q lowpass 7000
ring 0.08 -12 0.5 3400 1.42
effect knife -19

# Three strokes through a crust, and the knife meets the board.
for stroke in 0 1 2; do
    swell "$(calc "$stroke * 0.3")" -4 0.09 0.17 pinknoise bandpass $((stroke % 2 ? 1500 : 2200)) 1q tremolo 55 85
done
crackle 0.03 -6 0.8 14 2200
knock 0.92 0 310
effect cut -20

# Ice cracks, and the splinters fall.
knock 0 -3 170
struck 0 0 0.7 whitenoise highpass 1500 lowpass 9000
crackle 0 -1 0.18 8 1800
for shard in {1..18}; do
    ring "$(calc "0.02 + $shard * $shard * 0.0024")" $((-6 - shard)) 0.45 $((2100 + shard * 1237 % 3100)) 1.56
done
effect glass-break4 -17 reverb 30 30 50

# A blast in the distance, and falling rubble.
struck 0 0 1.6 'sine 130/30'
struck 0 0 3.5 pinknoise lowpass 700
struck 0 -3 0.7 pinknoise lowpass 3500
crackle 0.25 -19 1 16 700
effect bomb2 -16 reverb 45 70 100

# A match is struck, and the fire catches with a soft puff.
swell 0 -8 0.02 0.11 whitenoise bandpass 3000 1q tremolo 90 70
swell 0.08 0 0.1 0.6 pinknoise lowpass 600 highpass 90
crackle 0.3 -10 0.7 8 1800
effect cushion -20

# A hit in the phone's games.
knock 0 0 520
struck 0 3 0.5 'sine 420/160'
click 0 -4 1700
effect collision -17

# A spring's boing.
notes 0 -4 $PIZZICATO 'C2' fade h 0 0.3 0.2
swell 0 0 0.01 0.36 'triangle 220/760' tremolo 26 55
effect jump -18

# A page is turned.
swell 0 -5 0.02 0.1 pinknoise highpass 900 lowpass 6000 tremolo 45 50
swell 0.07 0 0.08 0.09 pinknoise highpass 1500 lowpass 8000 tremolo 31 40
crackle 0.12 -5 0.1 3 2000
effect paper-take2 -22

# And crumpled.
crackle 0 0 0.55 44 1700
swell 0 -11 0.12 0.5 pinknoise highpass 1200 lowpass 7000 tremolo 13 70
effect paper-round1 -22

# ---- Water and animals ----

struck 0 -13 0.2 whitenoise bandpass 2500 1q
bubble 0 0 640
bubble 0.13 -10 980
effect water-drop3 -16 reverb 45 40 60

# The diver's bubbles. The game plays the two in turn, 1.2 seconds apart.
swell 0 -9 0.3 1 pinknoise lowpass 320
for step in {0..6}; do bubble "$(calc "$step * 0.1 + $step % 2 * 0.03")" $((-step)) $((240 + step * 131 % 260)); done
effect underWater1 -23 lowpass 1400 reverb 50 80 70

swell 0 -9 0.3 1 pinknoise lowpass 260
for step in {0..4}; do bubble "$(calc "$step * 0.15 + $step % 3 * 0.03")" $((-2 * step)) $((170 + step * 83 % 190)); done
effect underWater2 -23 lowpass 1100 reverb 50 80 70

# A snore, rattling in and whistling out, within the 1.5 seconds before the next.
swell 0 0 0.4 0.3 'sawtooth 27/38' highpass 110 equalizer 330 4q 16 equalizer 780 5q 12 lowpass 1100
swell 0 -7 0.4 0.3 pinknoise bandpass 520 1.5q tremolo 32 90
swell 0.78 -15 0.12 0.48 pinknoise bandpass 1200 1.5q
swell 0.78 -17 0.12 0.48 'sine 900/520'
effect whale -22

# Chatter, then a rising and falling whistle.
for chirp in 0 0.07 0.14 0.21; do
    swell $chirp -3 0.008 0.045 'sawtooth 1300/2100' bandpass 2600 1.5q lowpass 6000 tremolo 180 70
done
swell 0.3 0 0.11 0.06 'sine 1700/3200' tremolo 45 35
swell 0.43 -2 0.04 0.18 'sine 3100/1900' tremolo 45 35
effect dolphin -21 reverb 25 50 40
