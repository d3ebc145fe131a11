/*
 * Plays scripted touches to a gesture listener and compares the words that its callbacks leave in
 * a shared list. The listener sits on an overlay node, and the helper that plays a whole touch
 * hands the list over and empties it, so each gesture is judged by itself.
 */
#include "Common/EventListenerGesture.h"
#include "Manager/SceneManager.h"
#include "Tests/Support/GameTest.h"

using testing::ElementsAre;

namespace {

constexpr Vec2 START{300, 500};

class Gesture : public GameTest {
protected:
    Gesture() {
        launch();
        listener->swallows = true;
        listener->onTap = [this](Vec2) { heard.push_back("tap"); };
        listener->onLongTapBegan = [this](Vec2) { heard.push_back("hold"); };
        listener->onLongTapEnded = [this](Vec2) { heard.push_back("release"); };
        listener->onSwipe = [this](EventListenerGesture::SwipeDirection direction) {
            // The direction's number is the index, so 3 records "left" and the words must keep the
            // enumerators' order.
            heard.push_back(std::array{"none", "up", "down", "left", "right"}[static_cast<int>(direction)]);
        };
        surface->setGlobalZ(2000);
        surface->addTouchListener(listener);
        SceneManager::addOverlay(surface);
    }

    // Rests, moves by the offset twice over the same ground, and lifts.
    std::vector<std::string> gesture(Vec2 offset, double restSeconds = 0) {
        down(START);
        wait(restSeconds);
        move(START + offset);
        // A swipe is told once: this second move must add no second word.
        move(START + offset);
        up(START + offset);
        wait(0.5);
        return std::exchange(heard, {});
    }

    Ref<Node> surface = make<Node>();
    Ref<EventListenerGesture> listener = EventListenerGesture::create();
    std::vector<std::string> heard;
};

TEST_F(Gesture, TellsTapsSwipesAndLongTapsApart) {
    // An offset of 10.9 is still a tap and 11 a swipe. With both axes past that, as in 20 and
    // 20.5, the sideways direction wins though it is the shorter.
    const std::pair<Vec2, const char*> cases[] = {
        {{0, 0}, "tap"}, {{10.9f, 0}, "tap"}, {{11, 0}, "right"},    {{-11, 5}, "left"},
        {{5, 11}, "up"}, {{0, -11}, "down"},  {{20, 20.5f}, "right"}};
    for (const auto& [offset, expected] : cases)
        EXPECT_THAT(gesture(offset), ElementsAre(expected)) << offset.x << ", " << offset.y;
    EXPECT_THAT(gesture({50, 0}, 0.2), ElementsAre("hold", "release"));
}

TEST_F(Gesture, ACloneKeepsTheThresholdsWhichMustBeAboveZero) {
    listener->setSwipeThreshouldDistance(50);
    // The zero and the negative value are ignored, so 50 and 1 stand: 40 units after half a second
    // are still a tap.
    listener->setSwipeThreshouldDistance(0);
    listener->setLongTapThreshouldSeconds(1);
    listener->setLongTapThreshouldSeconds(-1);
    surface->removeTouchListener(listener);
    surface->addTouchListener(listener->clone());
    EXPECT_THAT(gesture({40, 0}, 0.5), ElementsAre("tap"));
    EXPECT_THAT(gesture({60, 0}), ElementsAre("right"));
}

TEST_F(Gesture, FollowsOneFingerAndSaysNothingOfACancelledOne) {
    EXPECT_TRUE(listener->onTouchBegan({}));
    EXPECT_FALSE(listener->onTouchBegan({}));
    listener->onTouchCancelled({});
    // A touch still followed after its cancelling would put "hold" in the list here.
    wait(0.5);
    EXPECT_THAT(gesture({}), ElementsAre("tap"));
}

} // namespace
