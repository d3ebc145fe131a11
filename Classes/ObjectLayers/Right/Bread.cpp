/*
 * Cuts the loaf with a selected knife, and hands over the slice of the current stage when the
 * animation ends.
 */
#include "ObjectLayers/Right/Bread.h"

namespace {

constexpr auto CUT_LOAF = "1", KNIFE_AT_WORK = "2";

} // namespace

void Bread::setupObjects() {
    onUse(front(), {ItemType::KNIFE, ItemType::KNIFE_2}, [this] {
        // The cut picture serves as the state: once it begins to show, further taps do nothing.
        if (isTransparent(CUT_LOAF))
            cut();
    });
}

void Bread::loadLayer() {
    opaqueIf(CUT_LOAF, isGet(isBonusStage() ? ItemType::BREAD_2 : ItemType::BREAD));
}

void Bread::cut() {
    // Outlasts the knife's 1 + 1 + 1 seconds, so input is still held when handOverSlice() runs.
    ignoreInput(3.2f);
    complate(ConditionType::BREAD_CUT);
    playSoundAfter(0.5f, Sound::CUT);
    animate(CUT_LOAF, fadeIn(1));
    animate(KNIFE_AT_WORK, flash(1, 1, 1), handOverSlice);
}

void Bread::handOverSlice() {
    if (!isBonusStage()) {
        exchange(ItemType::KNIFE, ItemType::BREAD);
        return;
    }
    // The hunt's knife has two jobs, and goes with whichever is done last.
    if (isComplate(ConditionType::DOLPHIN_KNIFE_USED))
        exchange(ItemType::KNIFE_2, ItemType::BREAD_2);
    else
        giveItem(ItemType::BREAD_2);
    // Set whether the knife was spent or kept, since isLoafCut() goes by it during the hunt.
    complate(ConditionType::BONUS_BREAD_CUT);
}
