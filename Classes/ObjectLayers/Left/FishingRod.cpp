/*
 * Plays the floats' bites in the order of RefrigeratorMiniInput::CORRECT_ARRAY and starts a new
 * round every 7.5 seconds.
 */
#include "ObjectLayers/Left/FishingRod.h"

#include "ObjectLayers/Back/RefrigeratorMiniInput.h"

void FishingRod::setupObjects() {
    // The loop below waits before its first call, so the opening round is started here.
    action();
    runAction(repeatForever(sequence(delay(7.5f), [this] { action(); })));
}

// One round of bites, a second apart.
void FishingRod::action() {
    float start = 0.5f;
    for (int number : RefrigeratorMiniInput::CORRECT_ARRAY) {
        animate(numbered(number), delay(start), flash(0.2f, 0.6f, 0.2f));
        after(start + 0.3f, [] { playSound(Sound::WATER_DROP, 0.5f); });
        start += 1;
    }
}
