/*
 * Plays the first reward that has been won but not yet shown, and does nothing if there is none;
 * the saved conditions alone decide.
 */
#include "MiniGames/Reveal.h"

#include "Manager/Shorthand.h"
#include "ObjectLayers/Animations.h"

namespace {

struct Reward {
    int game;
    ConditionType cleared, shown;
};

constexpr Reward REWARDS[]{
    {1, ConditionType::MINI_GAME_1_CLEARED, ConditionType::MINI_GAME_1_REWARD_SHOWN},
    {2, ConditionType::MINI_GAME_2_CLEARED, ConditionType::MINI_GAME_2_REWARD_SHOWN},
};

} // namespace

void revealReward(const NamedNodes& view, Node* statusBar) {
    for (const auto& [game, cleared, shown] : REWARDS) {
        if (!isComplate(cleared) || isComplate(shown))
            continue;
        // Recorded before the animation starts, so another call cannot play it again.
        complate(shown);
        // Covers the whole glimpse: 1.5 + 1 + 3 + 1 seconds.
        blockTouches(6.5f);
        playSoundAfter(3.5f, Sound::DOOR_OPEN_LIGHT);
        view.animate(numbered(ObjectName::ACTION_, game), delay(1.5f), flash(1, 3, 1));
        if (statusBar)
            statusBar->runAction(sequence(delay(1.5f), fadeOut(1), delay(3), fadeIn(1)));
        // If both rewards are due, the second waits for the next call.
        return;
    }
}
