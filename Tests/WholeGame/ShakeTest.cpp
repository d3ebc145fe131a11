/*
 * Plays the game with seeded random input, each share starting from a different point of a
 * playthrough. A share first writes a save and launches the game on it, then alternates one step
 * of the Walkthrough with a bout of random events, and at last has the Walkthrough play to the
 * end. The share's number decides how far the save has got, the language and the seed.
 */
#include "Engine/Scene/Director.h"
#include "Engine/UI/EditBox.h"
#include "Tests/WholeGame/WholeGameTest.h"

#include <random>

using namespace Engine;

namespace {

constexpr int SHARES = 24;
constexpr int EVENTS_IN_A_BOUT = 250;

// Over all the shares. For a long run: LATCHROOM_SHAKE_EVENTS=1000000 ./test.sh -R Shaken
int eventCount() {
    return countFrom("LATCHROOM_SHAKE_EVENTS", 30000);
}

class Shaken : public WholeGameTest {
protected:
    void shakeOnce() {
        const int roll = random() % 100;
        if (roll < 58) {
            tapAt(pointOnAWidget());
        } else if (roll < 66) {
            tapAt(anyPoint());
        } else if (roll < 71) {
            drag(pointOnAWidget(), anyPoint(), 1 + random() % 6);
        } else if (roll < 72) {
            drag({630, 560}, anyPoint(), 3); // for the memo pad
        } else if (roll < 76) {
            const Vec2 point = pointOnAWidget();
            down(point);
            wait(upTo(2));
            up(point);
        } else if (roll < 97) {
            wait(roll < 92 ? upTo(0.6) : upTo(4));
        } else if (roll < 98) {
            down(pointOnAWidget());
            background();
            wait(upTo(1));
            foreground();
        } else if (EditBox::active()) {
            type("雪 snow 눈\n");
        } else {
            setVideoReady(random() % 3);
        }
    }

    float upTo(float limit) { return std::uniform_real_distribution<float>(0, limit)(random); }
    Vec2 anyPoint() { return {upTo(640), upTo(1136)}; }

    Vec2 pointOnAWidget() {
        std::vector<Vec2> points;
        for (const auto& listener : listenersFrontToBack(*Director::get().runningScene()))
            if (const auto* widget = dynamic_cast<Widget*>(listener->node())) {
                const Rect box = widget->getWorldBox();
                const Vec2 point = box.origin() + Vec2{upTo(box.width), upTo(box.height)};
                // The menu would cover the room for much of the time.
                if (widget->acceptsTouchAt(point) && (widget->getName() != "menu" || random() % 8 == 0))
                    points.push_back(point);
            }
        // With no widget to touch, the fallback also keeps the modulo from dividing by zero.
        return points.empty() ? anyPoint() : points[random() % points.size()];
    }

    // Seeded by the share, so that a share that failed can be run again with the same rolls.
    std::mt19937 random{static_cast<uint32_t>(GetParam())};
};

} // namespace

// Between the bouts the game must let the player back to the hub and on through its current hint.
TEST_P(Shaken, TheGameNeitherCrashesNorSticksAndCanStillBeFinished) {
    // Multiplying first spreads the shares evenly: share 1 starts after 84 / 24 = 3 steps, share
    // 23 after 1932 / 24 = 80.
    saveAfter(GetParam() * STEPS_IN_A_GAME / SHARES);
    launch(GetParam() % 2 ? "ja" : "en", GetParam());
    // With 30000 events over 24 shares, bouts begin at 0, 250, 500, 750 and 1000, so a share makes
    // 1250.
    for (int events = 0; events * SHARES < eventCount(); events += EVENTS_IN_A_BOUT) {
        SCOPED_TRACE("after " + std::to_string(events) + " events");
        Walkthrough(*this).step();
        for (int event = 0; event < EVENTS_IN_A_BOUT; ++event)
            shakeOnce();
        takeCalls();
    }
    Walkthrough(*this).playToTheEnd();
}

INSTANTIATE_TEST_SUITE_P(, Shaken, testing::Range(0, SHARES));
