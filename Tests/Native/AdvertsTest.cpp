/*
 * Drives the running game through launch, views, swipes and host callbacks, and checks what it
 * asks of its host: advert panels, interstitials, hint notifications and reward videos. The
 * fixture reads the calls recorded since the last take, so discarding old calls at the right
 * moment decides what a test can see. Lifecycle and MemoOffer are aliases of the same fixture and
 * only group the test names.
 */
#include "Engine/Audio/Audio.h"
#include "Engine/Scene/Director.h"
#include "Engine/UI/Text.h"
#include "Manager/ProgressManager.h"
#include "Native/NativeMethods.h"
#include "Tests/Support/GameTest.h"

using namespace testing;

namespace {

class Adverts : public GameTest {
protected:
    // The panel that the host has been left showing; -1 for none.
    int panel() {
        // Taking the calls empties the record, so each reading replays only what is new on top of
        // shown_. A takeCalls() elsewhere between two readings would swallow a show or hide and
        // leave shown_ out of date.
        for (const auto& call : takeCalls().host) {
            if (call.method == "showPanelView") {
                EXPECT_EQ(shown_, -1) << "two panels at once";
                shown_ = std::get<int>(call.arguments.at(0));
            } else if (call.method == "hidePanelView") {
                // A hide must name the panel now showing; the exchange resets shown_ to -1 in the
                // same step, so moving from panel 5 to 4 has to arrive as show 5, hide 5, show 4.
                EXPECT_EQ(std::get<int>(call.arguments.at(0)), std::exchange(shown_, -1));
            }
        }
        return shown_;
    }

    // Costs three seconds of game time on every call, which the ten-second test below has to count
    // in.
    bool anAbsenceBringsAnInterstitial() {
        takeCalls();
        background();
        foreground();
        wait(3);
        return std::ranges::count(takeHostMethods(), "showIntersAd") > 0;
    }

    std::string dialogText() const { return node<Engine::Text>("FrameLayer/text").getText(); }
    void swipeForMemo() { drag({620, 600}, {400, 600}); }

private:
    int shown_ = -1;
};

using Lifecycle = Adverts;
using MemoOffer = Adverts;

} // namespace

TEST_F(Adverts, EachViewsPanelComesAndGoesWithIt) {
    start({.held = {ItemType::KNIFE}}, "ja");
    EXPECT_EQ(panel(), -1);
    go(RIGHT, {"left"});
    EXPECT_EQ(panel(), 5);
    go(LEFT, {"obj"});
    EXPECT_EQ(panel(), 4);
    go(BACK, {"center", "obj", "top"});
    EXPECT_EQ(panel(), 1);
    back();
    EXPECT_EQ(panel(), 2);
    back();
    EXPECT_EQ(panel(), 3);

    examine(ItemType::KNIFE);
    EXPECT_EQ(panel(), -1);
    closeItemView();
    EXPECT_EQ(panel(), 3);
    NativeMethods::showFrameLayer();
    EXPECT_EQ(panel(), -1);
    tap("FrameLayer/Yes");
    EXPECT_EQ(panel(), 3);
    // The reward takes the panel away just as an item view or the dialog does.
    NativeMethods::provideIncentive();
    EXPECT_EQ(panel(), -1);
}

TEST_F(Adverts, PanelsAreForJapaneseOnly) {
    start();
    go(BACK, {"center"});
    EXPECT_EQ(panel(), -1);
}

TEST_F(Adverts, TheHostsFailureDialogIsJapaneseInAnyLanguage) {
    start();
    NativeMethods::showFrameLayer();
    EXPECT_EQ(dialogText(), "動画の取得に失敗しました。");
}

TEST_F(Lifecycle, LaunchAsksForAPortraitWindow) {
    launch();
    const auto& display = Engine::Director::get().display();
    EXPECT_EQ(display.view->title, "Latchroom");
    EXPECT_EQ(display.view->frame, (Engine::Rect{0, 0, 640, 1136}));
    EXPECT_FALSE(display.keepScreenOn);
}

TEST_F(Lifecycle, TheBackgroundSavesAtOnceLeavesTheHintAndPausesTheMusic) {
    start();
    wait(1);
    Item::createWithId("1001").obtainItem();
    // Obtaining the item may call the host too; those calls are dropped so that exactly two remain
    // to be counted.
    takeCalls();
    background();
    EXPECT_THAT(readFile("Item.csv"), HasSubstr("1001,1,0"));
    EXPECT_TRUE(Engine::Audio::isMusicPaused());
    const auto calls = takeCalls().host;
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].method, "deletePush");
    EXPECT_THAT(calls[1].arguments, ElementsAre(Engine::HostValue(Hint::createWithId("3001").getHintText()),
                                                Engine::HostValue(8), Engine::HostValue(1)));
    foreground();
    EXPECT_THAT(takeHostMethods(), ElementsAre("deletePush"));
    EXPECT_FALSE(Engine::Audio::isMusicPaused());
}

TEST_F(Lifecycle, NoHintIsLeftAfterTheEscape) {
    startHunt();
    background();
    // Contains compares whole names, so a deletePush in the list doesn't count as a push.
    EXPECT_THAT(takeHostMethods(), Not(Contains("push")));
}

TEST_F(Lifecycle, OnlyLeavingTheRoomBringsAnInterstitialAndAtMostOneInTenSeconds) {
    writeSave({});
    launch();
    EXPECT_FALSE(anAbsenceBringsAnInterstitial());
    enterRoom();
    EXPECT_TRUE(anAbsenceBringsAnInterstitial());
    EXPECT_FALSE(findNode("FrameLayer")) << "the waiting message closes by itself";
    EXPECT_FALSE(anAbsenceBringsAnInterstitial());
    // Two absences of three seconds and this wait make 10.1 seconds between the granted request
    // and the next one, just over the limit.
    wait(4.1);
    EXPECT_TRUE(anAbsenceBringsAnInterstitial());

    // With the ten seconds well past, only being out of the room can explain the refusal.
    wait(10);
    tap("ItemListLayer/menu");
    wait(3);
    EXPECT_FALSE(anAbsenceBringsAnInterstitial());
}

TEST_F(MemoOffer, NeedsALongEnoughSwipeFromTheVeryEdgeAndComesOncePerSwipe) {
    start({}, "ko");
    // The first starts 20 short of where swipeForMemo does, the second travels only 40, and the
    // third goes to the right.
    for (const auto& [from, to] : {std::pair{600.f, 400.f}, {610, 570}, {605, 639}}) {
        drag({from, 190}, {to, 190}, 2);
        EXPECT_FALSE(findNode("FrameLayer")) << from << " to " << to;
    }
    swipeForMemo();
    EXPECT_EQ(dialogText(), "동영상을보고 메모를 사용합니까?");
    wait(1);
    press("FrameLayer/No");
    settle();
    EXPECT_FALSE(findNode("FrameLayer"));
}

TEST_F(MemoOffer, WithoutAVideoSaysSoAndKeepsTheNextRewardForAHint) {
    start();
    setVideoReady(false);
    swipeForMemo();
    wait(1);
    press("FrameLayer/Yes");
    settle();
    EXPECT_EQ(dialogText(), "Failed to fetch video.");
    // The failed offer must not leave the reward marked for the memo pad, or this one would open
    // MemoLayer.
    NativeMethods::provideIncentive();
    EXPECT_TRUE(findNode("HintViewLayer"));
    EXPECT_FALSE(findNode("MemoLayer"));
}

TEST_F(MemoOffer, AWatchedVideoOpensThePadWithNoInterstitialAndNoHint) {
    start();
    swipeForMemo();
    wait(1);
    press("FrameLayer/Yes");
    wait(4);
    EXPECT_TRUE(findNode("MemoLayer"));
    EXPECT_FALSE(Hint::createWithId("3001").isOpen());
    EXPECT_THAT(takeHostMethods(), Not(Contains("showIntersAd")));
}
