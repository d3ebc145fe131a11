/*
 * Opens the menu over the room and checks what its buttons and the settings behind it do to the
 * game, the sound and the calls made to the host. Calls are recorded until they are taken, so a
 * test takes them once beforehand where earlier ones would blur the result. Tests of what is saved
 * play in a process of their own and look again after resuming.
 */
#include "Constants/MessageConstants.h"
#include "Constants/Publisher.h"
#include "Engine/Audio/Audio.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Tests/Layer/OverlayTest.h"

using testing::Contains, testing::ElementsAre, testing::Not;

namespace {

class Menu : public OverlayTest {
protected:
    // The first argument of each call of a host method.
    template <class Value>
    std::vector<Value> takeArguments(std::string_view method) {
        // Calls of other methods are taken too and lost. A matching call must have a first
        // argument of type Value, or std::get throws.
        std::vector<Value> values;
        for (const auto& call : takeCalls().host)
            if (call.method == method)
                values.push_back(std::get<Value>(call.arguments.at(0)));
        return values;
    }

    // Grips the slider just inside its right end, wherever it stands, and lets go at the given
    // percentage of its width: 37 on a box 200 wide ends 74 from the left. More than 100 ends
    // beyond the box.
    void dragSlider(const std::string& name, float percent) {
        const Engine::Rect box = node("SettingLayer/" + name).getWorldBox();
        drag({box.right() - 1, box.centre().y}, {box.x + box.width * percent / 100, box.centre().y});
    }
};

TEST_F(Menu, CoversTheRoomUntilItIsClosed) {
    start();
    openMenu();
    EXPECT_TRUE(GameManager::getInstance().isMenuLayer());
    EXPECT_FALSE(canReach("GameScene/footer/right"));
    EXPECT_FALSE(canReach("MenuLayer/help"));

    dismiss("MenuLayer");
    EXPECT_FALSE(GameManager::getInstance().isMenuLayer());
    EXPECT_TRUE(canReach("GameScene/footer/right"));
}

TEST_F(Menu, OpensWithAnInterstitialOneTimeInFiveAndOtherwiseWithItsPanel) {
    start({}, "ja");
    int interstitials = 0;
    for (int opening = 0; opening < 100; ++opening) {
        // Drops the calls of the round before, so that the check below sees this opening alone.
        // openMenu() would not do here, since it waits until the notice is gone.
        takeCalls();
        tap("ItemListLayer/menu");
        // Looked up at once, because the notice goes away by itself.
        const bool notice = findNode("FrameLayer");
        wait(2);
        EXPECT_THAT(takeHostMethods(), Contains(notice ? "showIntersAd" : "showPanelView"));
        interstitials += notice;
        waitUntilGone("FrameLayer");
        dismiss("MenuLayer");
    }
    // From 10 to 30 notices in the hundred openings will pass.
    EXPECT_NEAR(interstitials, 20, 10);
}

TEST_F(Menu, LinksLeadToTheMakersPages) {
    using Url = Publisher::Url;
    start();
    openMenu();
    for (const std::string link : {"review", "share", "otherApp", "aboutAs"})
        tap("MenuLayer/" + link);
    // ElementsAre wants exactly these four in this order, so a link that jumped twice or not at
    // all would fail. The last two share a page.
    EXPECT_THAT(takeArguments<std::string>("jumpUrl"),
                ElementsAre(Url::QUILLMOOR, Url::SOCIAL_PAGE, Url::DEVELOPER_PAGE, Url::DEVELOPER_PAGE));
}

TEST_F(Menu, GoesBackToTheTitleKeepingTheGameAndShowingNoPanel) {
    start({.held = {ItemType::KNIFE}}, "ja");
    openMenu();
    // Forgets the panel that came with the menu, leaving only what the way back calls for.
    takeCalls();
    tap("MenuLayer/back");
    EXPECT_EQ(state().scene, "TitleScene");
    EXPECT_THAT(takeHostMethods(), Not(Contains("showPanelView")));

    enterRoom();
    EXPECT_TRUE(holds(ItemType::KNIFE));
    EXPECT_FALSE(GameManager::getInstance().isMenuLayer());
}

TEST_F(Menu, StartsANewGameOnlyAfterAYes) {
    inOwnProcess([&] {
        start({.held = {ItemType::KNIFE}});
        openMenu();
        tap("MenuLayer/retry");
        EXPECT_EQ(textOf("FrameLayer/text"), MessageConstants::FrameLayer::EN_NEW_GAME);
        tap("FrameLayer/No");
        // A No must leave both the game and the menu as they were, as the button is tapped again
        // next.
        EXPECT_TRUE(isGet(ItemType::KNIFE));

        tap("MenuLayer/retry");
        tap("FrameLayer/Yes");
        EXPECT_EQ(state().scene, "TitleScene");
    });
    resume();
    // The Yes must have reached the save: after the restart the knife is gone and the tutorial is
    // back, as for a new player.
    EXPECT_FALSE(isGet(ItemType::KNIFE));
    EXPECT_TRUE(findNode("TutorialLayer"));
}

TEST_F(Menu, VolumesSnapToTensAndOutliveARestart) {
    inOwnProcess([&] {
        start();
        openMenu();
        tap("MenuLayer/setting");
        dragSlider("se", 37);
        dragSlider("bgm", 57);
        // Values snap downwards, 37 to 30 and 57 to 50; rounding to the nearest ten would give 40
        // and 60.
        EXPECT_EQ(textOf("SettingLayer/se/label"), "30 %");
        EXPECT_FLOAT_EQ(Engine::Audio::musicVolume(), 0.5f);
        // The music is heard at its new volume straight away, but the stored value stays at 100
        // until the settings are closed.
        EXPECT_EQ(DataManager::getInstance().getBgmVolume(), 100);

        // Pressed without waiting for the layer to go, so that the slider can still be dragged
        // while it closes. That late drag must change nothing, or what is heard would differ from
        // what was stored.
        press("SettingLayer/close");
        EXPECT_FLOAT_EQ(Engine::Audio::effectsVolume(), 0.3f * 0.8f);
        dragSlider("bgm", 0);
        EXPECT_FLOAT_EQ(Engine::Audio::musicVolume(), 0.5f) << "moved after it was stored";
    });
    resume();
    openMenu();
    EXPECT_FLOAT_EQ(Engine::Audio::musicVolume(), 0.5f);
    tap("MenuLayer/setting");
    EXPECT_EQ(textOf("SettingLayer/se/label"), "30 %");
    EXPECT_EQ(textOf("SettingLayer/bgm/label"), "50 %");
}

TEST_F(Menu, AFullMusicSliderIsTheTracksOwnVolume) {
    startHunt({.complete = {ConditionType::RECORDER_PLAYED}});
    openMenu();
    tap("MenuLayer/setting");
    dragSlider("bgm", 0);
    EXPECT_EQ(Engine::Audio::musicVolume(), 0);
    // Dragged past the end, the slider stops at full. Full is 0.5 for this track, the volume that
    // half a slider gives in the test above.
    dragSlider("bgm", 105);
    EXPECT_FLOAT_EQ(Engine::Audio::musicVolume(), 0.5f);
}

TEST_F(Menu, TheSettingsHoldOffTheMemoSwipe) {
    start();
    openMenu();
    tap("MenuLayer/setting");
    swipeForMemo();
    EXPECT_FALSE(findNode("FrameLayer"));

    dismiss("SettingLayer");
    // The menu is still open, so it was the settings alone that held off the swipe.
    swipeForMemo();
    EXPECT_TRUE(findNode("FrameLayer"));
}

} // namespace
