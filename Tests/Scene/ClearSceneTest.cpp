/*
 * Plays the two endings, the escape's and the hunt's, and checks what each shows, sounds, asks of
 * the host and saves. The fixture brings a game to either ending; a test then taps, waits and
 * reads the state that results. Several waits come in pairs that bracket a change, so their
 * lengths and order are part of what is tested. Recorded sounds and host calls are emptied when
 * taken, so a test takes them before the step it wants to judge alone.
 */
#include "Constants/MessageConstants.h"
#include "Layer/BonusListLayer.h"
#include "Manager/DataManager.h"
#include "Manager/SceneManager.h"
#include "Tests/Support/GameTest.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

class Ending : public GameTest {
protected:
    // As the exit door does.
    // From the open exit door, the way out.
    void escape() {
        start({.complete = {ConditionType::DOOR_UNLOCK_SHOWN}});
        // The scene is switched directly, and no wait follows: a caller that needs the ending's
        // words or buttons must wait for them itself.
        SceneManager::getInstance().sceneWithFade(SceneManager::SceneType::CLEAR);
    }

    void findTheLastAnimal(const std::string& language = "en") {
        using enum ItemType;
        // The save holds seven of the hunt's items but not the whale's, so the one find below
        // completes the hunt.
        startHunt({.held = {BONUS_DOLPHIN, BONUS_PENGUIN, BONUS_BEER_FISHING, BONUS_BEER_STAND, BONUS_GULL,
                            BONUS_MAMMOTH, BONUS_MAGURO}},
                  language);
        findAnimal(LocationType::WHALE);
        // Waits for the scene by name, since settling first could come to rest while the room is
        // still running.
        waitUntil([this] { return state().scene == "ClearScene"; });
        settle();
    }

    // Only the first tap is waited for. The second follows at once, for words that take one tap to
    // ask for the review and another to move on.
    void tapTwice(const char* words) {
        waitUntil([&] { return canReach(words); });
        tap(words);
        tap(words);
    }

    // Goes through the whole ending to the point where the frame's buttons answer. The last step
    // drops the calls made on the way, the review request among them, so that a test sees only
    // what its own presses cause.
    void reachTheButtons() {
        escape();
        tapTwice("ClearScene/sentence");
        waitUntil([this] { return findNode("FrameLayer"); });
        tap("FrameLayer/Yes");
        takeCalls();
    }
};

TEST_F(Ending, SavesTheEscapeAndTheHuntsItemsBeforeItsFirstFrame) {
    // The process ends right after the switch of scene, with no wait in between, so whatever
    // resume() finds had to be saved by the switch itself.
    inOwnProcess([this] { escape(); });
    resume();
    EXPECT_TRUE(isBonusStage());
    EXPECT_TRUE(holds(ItemType::BAT));
}

TEST_F(Ending, AsksForAReviewThenInvitesToTheHunt) {
    escape();
    // Together with the 0.4 seconds below, this brackets the moment at which the words start to
    // take taps: not yet at 12.8 seconds, but by 13.2.
    wait(12.8);
    EXPECT_THAT(takeSounds(), Contains(Sound::BGM_STAGE_CLEAR));
    EXPECT_FALSE(canReach("ClearScene/sentence"));
    wait(0.4);
    EXPECT_FLOAT_EQ(node("ClearScene/clear_back").getScaleX(), 1.38f);
    EXPECT_TRUE(isShown("ClearScene/sentence"));
    EXPECT_FALSE(isShown("ClearScene/ginger"));
    EXPECT_FALSE(isShown("ClearScene/review"));

    // The first tap brings only the host's review request; the frame has to stay hidden until the
    // second.
    tap("ClearScene/sentence");
    wait(3);
    EXPECT_THAT(takeHostMethods(), ElementsAre("showReviewAlart"));
    EXPECT_FALSE(isShown("ClearScene/frame"));

    tap("ClearScene/sentence");
    // Long enough for the frame to show, but too early for its buttons, which must not answer
    // before the invitation has been dismissed.
    wait(1.5);
    EXPECT_TRUE(isShown("ClearScene/frame"));
    EXPECT_FALSE(canReach("ClearScene/frame/title"));
    wait(3);
    EXPECT_EQ(node<Text>("FrameLayer/text").getText(), MessageConstants::FrameLayer::EN_GINGER);
    tap("FrameLayer/Yes");
    tap("ClearScene/frame/title");

    EXPECT_EQ(state().scene, "TitleScene");
    EXPECT_THAT(takeSounds(), Contains(Sound::BGM_TITLE));
    EXPECT_FALSE(DataManager::getInstance().isReview());
}

TEST_F(Ending, ReviewButtonOpensTheStoreAndThenTheTitle) {
    reachTheButtons();
    press("ClearScene/frame/review");
    EXPECT_THAT(takeHostMethods(), ElementsAre("jumpUrl"));
    // The title comes between 0.9 and 1.1 seconds after the press, so the store is opened first.
    wait(0.9);
    EXPECT_EQ(state().scene, "ClearScene");
    wait(0.2);
    EXPECT_EQ(state().scene, "TitleScene");
}

TEST_F(Ending, ReviewAndTitleButtonsTogetherSwitchOnlyOnce) {
    reachTheButtons();
    press("ClearScene/frame/review");
    press("ClearScene/frame/title");
    // The reference keeps this scene alive, so a second title scene could not be created at the
    // same address and pass the comparison below unnoticed.
    const Ref<Node> title = SceneManager::currentScene;
    // Outlasts the review button's own switch, due about a second after its press, which must not
    // happen now that the other button has switched.
    wait(5);
    EXPECT_EQ(SceneManager::currentScene, title.get());
    // Other host calls, such as the store's, may be in the list; only the count of this one
    // matters.
    EXPECT_THAT(takeHostMethods(), Contains("showIntersAd").Times(1));
}

TEST_F(Ending, OfTheHuntShowsTheAnimalsAndLeadsOnFromAnyTap) {
    findTheLastAnimal();
    EXPECT_EQ(BonusListLayer::getGingerCount(), 0);
    EXPECT_TRUE(isShown("ClearScene/review"));
    EXPECT_EQ(node("ClearScene/review").getWorldBox().size(), (Engine::Size{640, 1136}));
    tapTwice("ClearScene/ginger");
    // Longer than the 4.5 seconds in which the escape's ending has brought up its frame and the
    // invitation, so their absence here means that they are not coming.
    wait(5);
    EXPECT_FALSE(findNode("FrameLayer"));
    EXPECT_FALSE(isShown("ClearScene/review"));
    EXPECT_FALSE(isShown("ClearScene/sentence"));
    EXPECT_TRUE(node("ClearScene/animals").getWorldBox().contains({320, 568}));

    // A point 5 from the side and 6 from the top of the 640 x 1136 screen, away from the middle,
    // to show that the tap needs no button.
    tapAt({5, 1130});
    EXPECT_EQ(state().scene, "TitleScene");
}

// One language with the texts expected in it: the request itself and the label of the button that
// accepts it.
struct Request {
    const char* language;
    const char* request;
    const char* accept;
};

class HuntsEnding : public Ending, public testing::WithParamInterface<Request> {};

TEST_P(HuntsEnding, AsksForAReviewInThePlayersLanguageAndItsButtonsAnswer) {
    const Request& expected = GetParam();
    findTheLastAnimal(expected.language);
    EXPECT_TRUE(isShown("ClearScene/review/label"));
    EXPECT_EQ(node<Text>("ClearScene/review/label").getText(), expected.request);
    EXPECT_EQ(node<Text>("ClearScene/review/review/title").getText(), expected.accept);

    // Drops the calls made on the way to the request, so that the list below holds the press's
    // call alone.
    takeCalls();
    press("ClearScene/review/review");
    EXPECT_THAT(takeHostMethods(), ElementsAre("jumpUrl"));
    wait(1.1);
    EXPECT_EQ(state().scene, "TitleScene");
}

// The English request is compared with the game's own constant, the other two with text spelled
// out here. The language code also names the test, so it must be unique and made of characters
// allowed in a test name.
INSTANTIATE_TEST_SUITE_P(, HuntsEnding,
                         testing::Values(Request{"en", MessageConstants::FrameLayer::EN_REVIEW, "Yes"},
                                         Request{
                                             "ja",
                                             "このゲームは楽しめましたか？\n\nぜひレビューにご協力ください。"
                                             "\n\n今後の開発にとても役立ちます。",
                                             "はい"},
                                         Request{"ko",
                                                 "이 게임을 즐길 수셨습니까?\n\n꼭이 게임의 평가를 "
                                                 "부탁드립니다.\n\n향후 개발에 도움이됩니다.",
                                                 "네"}),
                         [](const testing::TestParamInfo<Request>& info) { return info.param.language; });

TEST_F(Ending, OfTheHuntCanBeLeftFromItsRequest) {
    findTheLastAnimal();
    press("ClearScene/review/title");
    EXPECT_EQ(state().scene, "TitleScene");
}

} // namespace
