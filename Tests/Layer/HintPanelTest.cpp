/*
 * Follows the hint button of the menu through its offer, the video and the panel that opens, then
 * checks the text of all the hints in that panel. The player's path is split over two processes
 * where a hint must outlive the game that opened it. The memo has an offer of its own in the same
 * kind of dialog, so two tests keep the two apart.
 */
#include "Constants/MessageConstants.h"
#include "Engine/Audio/Audio.h"
#include "Layer/HintViewLayer.h"
#include "Manager/DataManager.h"
#include "Manager/MemoManager.h"
#include "Manager/ProgressManager.h"
#include "Tests/Layer/OverlayTest.h"

namespace Message = MessageConstants::FrameLayer;

namespace {

using HintPanel = OverlayTest;

TEST_F(HintPanel, CostsOneVideoAndIsFreeFromThenOn) {
    inOwnProcess([&] {
        start();
        openMenu();
        tap("MenuLayer/hint");
        EXPECT_EQ(textOf("FrameLayer/text"), Message::EN_HINT_MOVIE);
        watchVideoFor("HintViewLayer");
        EXPECT_EQ(textOf("HintViewLayer/hintText"), Hint::createWithId("3001").getHintText());
        EXPECT_FALSE(Engine::Audio::isMusicPaused());
        for (const auto& button : node("MenuLayer/hint").getParent()->getChildren())
            EXPECT_FALSE(canReach("MenuLayer/" + button->getName())) << button->getName();

        // That was a lock's nudge, which gives way to its answer.
        dismiss("HintViewLayer");
        // The answer, 3002, is a hint of its own and costs a video of its own; the one already
        // paid for the nudge does not cover it.
        tap("MenuLayer/hint");
        watchVideoFor("HintViewLayer");
    });
    resume();
    // With no video to be had, the panel can open only because the hint was saved as paid for.
    setVideoReady(false);
    openMenu();
    tap("MenuLayer/hint");
    EXPECT_FALSE(findNode("FrameLayer"));
    EXPECT_EQ(textOf("HintViewLayer/hintText"), Hint::createWithId("3002").getHintText());
}

TEST_F(HintPanel, StaysShutAfterANoAndWithoutAVideo) {
    start({}, "ja");
    setVideoReady(false);
    openMenu();
    tap("MenuLayer/hint");
    tap("FrameLayer/No");
    tap("MenuLayer/hint");
    tap("FrameLayer/Yes");
    EXPECT_EQ(textOf("FrameLayer/text"), Message::NOT_HINT_MOVIE);
    tap("FrameLayer/Yes");
    // Gives a panel that opens late the time to show itself before its absence is checked.
    wait(2);
    EXPECT_FALSE(findNode("HintViewLayer"));
    EXPECT_FALSE(Hint::createWithId("3001").isOpen());
}

TEST_F(HintPanel, IsNotMistakenForAMemoWhoseVideoWasAbandoned) {
    start();
    // What a yes to the memo leaves behind when the host never reports the video finished.
    MemoManager::getInstance().movieRequested = true;
    openMenu();
    tap("MenuLayer/hint");
    watchVideoFor("HintViewLayer");
    // The finished video was for the hint; the request left over from the memo must not claim it.
    EXPECT_FALSE(DataManager::getInstance().isMemoUnlocked());
}

TEST_F(HintPanel, CanStillBeClosedAfterASwipeForTheLockedMemo) {
    start();
    openMenu();
    tap("MenuLayer/hint");
    watchVideoFor("HintViewLayer");
    // The hint's own offer has to be gone first, or the check after the swipe would find that
    // dialog.
    waitUntilGone("FrameLayer");
    swipeForMemo();
    EXPECT_FALSE(findNode("FrameLayer")) << "an offer under the panel, where it cannot be answered";

    press("HintViewLayer/close");
    waitUntilGone("HintViewLayer");
    // The same swipe now brings the offer, which shows that it was the open panel that held it
    // back before.
    swipeForMemo();
    EXPECT_TRUE(canReach("FrameLayer/Yes"));
}

class EveryHint : public OverlayTest, public testing::WithParamInterface<std::string> {};

TEST_P(EveryHint, FitsThePanelAndHasAllItsGlyphs) {
    launch(GetParam());
    const bool japanese = GetParam() == "ja";
    // Without this an empty list would skip the loop and pass.
    ASSERT_GT(Hint::all().size(), 90u);
    for (const Hint& hint : Hint::all()) {
        SCOPED_TRACE(hint.getHintId());
        const auto panel = HintViewLayer::create(&hint);
        const Text& text = *panel->getChildren().front()->child("hintTexture")->child<Text>("hintText");
        EXPECT_LE(text.getTextSize().width, text.getSize().width);
        EXPECT_LE(text.getTextSize().height, text.getSize().height);
        EXPECT_TRUE(Engine::Font::covers(text.getText()));

        // Outside Japanese these two hints show something other than their stored text, and the
        // rest must show theirs unchanged.
        const bool fixedText = !japanese && (hint.getHintId() == 3038 || hint.getHintId() == 3058);
        EXPECT_EQ(text.getText() != hint.getHintText(), fixedText);
        if (japanese) {
            // Its lines are broken by hand, between words.
            Engine::TextStyle unwrapped = text.getStyle();
            // A wrap width of zero turns wrapping off, so the measured width is that of the
            // longest line as broken by hand.
            unwrapped.wrapWidth = 0;
            EXPECT_LE(Engine::Font::measure(text.getText(), unwrapped).width, text.getSize().width);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(HintPanel, EveryHint, testing::Values("en", "ja"));

} // namespace
