/*
 * Walks through the tutorial that a player without a save meets, first tapping as fast as possible
 * and then not at all, and checks that the memo swipe waits until it is over.
 */
#include "Tests/Layer/OverlayTest.h"

namespace {

using Tutorial = OverlayTest;

// In the order in which they appear, which is not that of the picture numbers. The pictures are
// the English ones.
const std::pair<std::string, std::string> PAGES[] = {
    {"tap", "tutorial_1-1.png"},   {"press_hold", "tutorial_3-1.png"}, {"swipe", "tutorial_2-1.png"},
    {"music", "tutorial_5-1.png"}, {"memo", "tutorial_6-1.png"},       {"hint", "tutorial_4-1.png"}};

TEST_F(Tutorial, ShowsEveryPageInFullHoweverFastThePlayerTaps) {
    resume();
    for (const auto& [name, picture] : PAGES) {
        const auto& page = node<Engine::Sprite>("TutorialLayer/" + name);
        EXPECT_EQ(page.getPictureName(), picture);
        bool seenInFull = false;
        // Watches each frame, so that a page which was opaque only briefly between two taps still
        // counts.
        onFrame = [&] { seenInFull |= page.getOpacity() == 255; };
        waitUntil([&] { return tapAt({320, 560}), seenInFull && page.getOpacity() == 0; }, 3);
        // The callback refers to variables of this round and must be gone before they are.
        onFrame = nullptr;
    }
    wait(0.6);
    EXPECT_FALSE(findNode("TutorialLayer"));
    EXPECT_EQ(topView(), "HomeLayer");

    swipeForMemo();
    EXPECT_TRUE(findNode("FrameLayer"));
}

TEST_F(Tutorial, WaitsForATapKeepsTheMemoShutAndNeverComesBack) {
    inOwnProcess([&] {
        resume("ja");
        swipeForMemo();
        wait(10);
        EXPECT_FALSE(findNode("FrameLayer"));
        EXPECT_TRUE(isShown("TutorialLayer/tap"));
        EXPECT_NE(node<Engine::Sprite>("TutorialLayer/tap").getPictureName(), PAGES[0].second);
    });
    // Not one page was tapped away before, and still the tutorial counts as shown.
    resume("ja");
    wait(3);
    EXPECT_FALSE(findNode("TutorialLayer"));
}

} // namespace
