/*
 * Opens message dialogs over the running game and checks when their buttons answer, what closes
 * them and how long messages fit. Taps go through the scene as a player's would, so fades count:
 * settle lets them end before the next check.
 */
#include "Layer/FrameLayer.h"

#include "Tests/Support/GameTest.h"

namespace {

using Dialog = GameTest;
using enum FrameLayer::FrameType;

// Returns a bare pointer that owns nothing, so it is good for as long as something else keeps the
// dialog alive.
FrameLayer* openDialog(FrameLayer::FrameType type) {
    return FrameLayer::createWithText(type, "Well?", FrameLayer::fileName::HINT).get();
}

} // namespace

TEST_F(Dialog, YesWorksOnceAndNotUntilTheDialogHasFadedIn) {
    start();
    int answers = 0;
    FrameLayer* dialog = openDialog(YES_NO);
    dialog->setTouchEvent([&] { ++answers; });
    dialog->show();
    // The place is taken once, while the button exists; the later taps go to the same point
    // whatever lies there by then.
    const Vec2 yes = node("FrameLayer/Yes").getWorldBox().centre();
    tapAt(yes);
    EXPECT_EQ(answers, 0);

    settle();
    EXPECT_FALSE(canReach("GameScene/footer/right"));
    // No frames are waited for between the two taps, so the second meets a dialog already answered
    // and must not count.
    tapAt(yes);
    tapAt(yes);
    settle();
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(findNode("FrameLayer"));
}

TEST_F(Dialog, NoClosesItUnlessItsActionHasBeenReplaced) {
    start();
    openDialog(YES_NO);
    tap("FrameLayer/No");
    EXPECT_FALSE(findNode("FrameLayer"));

    openDialog(YES_NO)->setTouchEventNo([] {});
    tap("FrameLayer/No");
    EXPECT_TRUE(canReach("FrameLayer/Yes"));
}

TEST_F(Dialog, HasTheButtonsOfItsType) {
    start();
    for (const auto& [type, yesTitle, hasNo] :
         {std::tuple{NO_BUTTON, "", false}, {OK, "OK", false}, {YES_NO, "Yes", true}}) {
        FrameLayer* dialog = openDialog(type);
        settle();
        // A button out of reach counts as an empty title, which lets the type without buttons
        // share the table.
        EXPECT_EQ(canReach("FrameLayer/Yes") ? node<Text>("FrameLayer/Yes/title").getText() : "", yesTitle);
        EXPECT_EQ(canReach("FrameLayer/No"), hasNo);
        dialog->close();
        settle();
    }
}

TEST_F(Dialog, ShrinksOnlyAMessageThatIsWiderThanTheScreen) {
    start();
    FrameLayer* dialog = openDialog(OK);
    const Node& text = node("FrameLayer/text");
    dialog->setMessage("Short");
    EXPECT_EQ(text.getScaleX(), 1);
    dialog->setMessage("A message that goes on for rather longer than the screen is wide");
    // getSize ignores the scale and the world box includes it: text 800 wide would need a scale of
    // 0.8 or less.
    EXPECT_GT(text.getSize().width, 640);
    EXPECT_LE(text.getWorldBox().width, 640);
}
