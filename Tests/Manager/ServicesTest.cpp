/*
 * Checks the game's shared managers through what a player could reach or hear: input locks, fonts,
 * scene changes, sound and dates. A Services test starts a game, calls a manager, lets game time
 * pass and then looks at the result, with the footer's right arrow as the usual probe for a
 * blocked screen. The managers are reached through getInstance, so what a test sets there can
 * outlast it, and some tests end by undoing it.
 */
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Application.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Manager/TimeManager.h"
#include "ObjectLayers/ObjectLayer.h"
#include "Tests/Support/GameTest.h"

using namespace testing;
namespace Audio = Engine::Audio;

namespace {

using SceneType = SceneManager::SceneType;

class Services : public GameTest {
protected:
    // Within a few frames.
    void expectArrowsBackIn(double seconds) {
        // The end must fall within 0.05 s either side of the given time: for 1, the arrow is still
        // blocked at 0.95 and free at 1.05.
        wait(seconds - 0.05);
        EXPECT_FALSE(canReach("GameScene/footer/right"));
        wait(0.1);
        EXPECT_TRUE(canReach("GameScene/footer/right"));
    }
};

} // namespace

TEST_F(Services, TimedBlockersStackButTheSharedOneEndsAtItsEarliestEnd) {
    start();
    blockTouches(0.5f);
    wait(0.3);
    blockTouches(0.5f);
    // The first blocker ends at 0.5 s and the second at 0.8, which is 0.5 from now. The first end
    // alone must not free the arrow.
    expectArrowsBackIn(0.5);

    ignoreInput(2);
    wait(1);
    ignoreInput(5);
    // The later call does not prolong the shared lock: it ends at 2 s, one second from now, and
    // not at 6.
    expectArrowsBackIn(1);
}

TEST_F(Services, AnyEndLiftsTheSharedBlockerAndASecondEndDoesNothing) {
    start();
    auto& game = GameManager::getInstance();
    ignoreInput(3);
    game.endIgnoringInteractionEvents();
    EXPECT_TRUE(canReach("GameScene/footer/right"));

    wait(3.1); // and the lifted one's time runs out
    game.beginIgnoringInteractionEvents();
    wait(4);
    EXPECT_FALSE(canReach("GameScene/footer/right"));
    game.endIgnoringInteractionEvents();
    game.endIgnoringInteractionEvents();
    EXPECT_TRUE(canReach("GameScene/footer/right"));
    // Had the spare end been counted, this begin would only cancel it and leave the arrow
    // reachable.
    game.beginIgnoringInteractionEvents();
    EXPECT_FALSE(canReach("GameScene/footer/right"));
    game.endIgnoringInteractionEvents();
}

TEST(Fonts, OnlyAJapaneseDeviceGetsTheJapaneseFont) {
    for (const auto& [language, font] :
         std::vector<std::pair<const char*, std::string>>{{"ja_JP", "mgenplus-1c-regular.ttf"},
                                                          {"en_GB", "NanumBarunGothic.ttf"},
                                                          {"ko_KR", "NanumBarunGothic.ttf"},
                                                          {"zh_CN", "NanumBarunGothic.ttf"}}) {
        Engine::setDeviceLanguage(language);
        EXPECT_EQ(GameManager::getInstance().getFontName(), font) << language;
    }
    // No fixture restores the language, so it is put back here and not left at the loop's last
    // value, zh_CN.
    Engine::setDeviceLanguage("en");
}

TEST_F(Services, ATapDuringTheModalLockIsLostAndSoIsOneDraggedOff) {
    start();
    GameManager::isTouch = true;
    press("GameScene/footer/right");
    GameManager::isTouch = false;
    drag(find("GameScene/footer/right"), {320, 600});
    wait(1);
    // One check serves both attempts, since either of them would have turned the player away from
    // the front wall.
    EXPECT_EQ(state().wall, FRONT);
}

TEST_F(Services, ASharedBlockerLeftOnAnOldSceneIsNotMistakenForOneThatIsUp) {
    start();
    auto& game = GameManager::getInstance();
    game.beginIgnoringInteractionEvents();
    SceneManager::getInstance().sceneWithFade(SceneType::GAME);
    settle();
    // If the manager still took the old scene's blocker for its own, this call would put up
    // nothing and the arrow would be free before the second is over.
    ignoreInput(1);
    expectArrowsBackIn(1);
    game.endIgnoringInteractionEvents();
}

TEST_F(Services, WhatAFadingRoomStillAsksOfTheGameSceneComesToNothing) {
    start({.held = {ItemType::KNIFE}});
    go(RIGHT, {"left"});
    bool asked = false;
    node("InputView").after(0.5f, [&] {
        giveItem(ItemType::BREAD);
        useUp(ItemType::KNIFE);
        findAnimal(LocationType::GULL);
        ObjectLayer::leave();
        GameManager::getInstance().setGameSceneTouchEnabled(false);
        // The callback alone sets this, so it also proves that the requests were really made
        // during the fade. Without it the checks below could pass because nothing ran.
        asked = selectedItem() == ItemType::NONE;
    });
    SceneManager::getInstance().sceneWithFade(SceneType::TITLE);
    wait(3);
    EXPECT_TRUE(asked);
    EXPECT_FALSE(isGet(ItemType::BREAD) || isUse(ItemType::KNIFE) || isGet(ItemType::BONUS_GULL));
    enterRoom();
}

TEST_F(Services, AnUndefinedSceneIsReportedAndChangesNothing) {
    start();
    SceneManager::getInstance().sceneWithFade(SceneType{5});
    EXPECT_THAT(takeErrors(),
                ElementsAre("Assert failed: error::未定義のシーンです。", HasSubstr("function:scene")));
    // Turning still works, so the game scene has stayed in place and takes input.
    turnTo(RIGHT);
}

TEST_F(Services, MusicFadesInTenStepsAndOnlyThenGivesWayToAnotherTrack) {
    DataManager::getInstance().saveBgmVolume(60);
    start();
    wait(1);
    auto& sound = SoundManager::getInstance();
    EXPECT_THAT(takeSounds(), Contains(Sound::BGM_GAME));
    EXPECT_FLOAT_EQ(Audio::musicVolume(), 0.6f);

    // A track is already playing, so this one does not sound, yet its volume becomes the new
    // default.
    sound.play(Sound::BGM_TITLE, 0.5f);
    EXPECT_THAT(takeSounds(), IsEmpty());
    EXPECT_EQ(sound.getDefaultBgmVolume(), 0.5f);

    sound.changeBackGroundMusic(Sound::BGM_GAME2, 0.5f);
    wait(0.45);
    EXPECT_NEAR(Audio::musicVolume(), 0.3f, 1e-4);
    wait(0.5);
    EXPECT_FALSE(Audio::isMusicPlaying());
    wait(0.1);
    EXPECT_THAT(takeSounds(), ElementsAre(Sound::BGM_GAME2));
    // The player's 60 percent of the 0.5 asked for gives 0.3.
    EXPECT_FLOAT_EQ(Audio::musicVolume(), 0.3f);
}

TEST_F(Services, AnEffectTakesThePlayersVolumeWhenItSounds) {
    start();
    wait(1);
    takeSounds();
    playSoundAfter(0, Sound::BELL, 0.5f);
    // The volume changes after the request and before the sound. A delay of 0 still waits for the
    // next frame, so the bell uses the new setting: 0.5 * 0.4 = 0.2.
    DataManager::getInstance().saveSeVolume(40);
    EXPECT_THAT(takeSounds(), IsEmpty());
    frame();
    EXPECT_THAT(takeSounds(), ElementsAre(Sound::BELL));
    EXPECT_FLOAT_EQ(Audio::effectsVolume(), 0.2f);
}

TEST(Dates, SurviveBeingWrittenAndReadAndNonsenseIsZero) {
    auto& time = TimeManager::getInstance();
    constexpr auto FORMAT = TimeManager::formatList::DEFALUT;
    // The number is 20 s past a whole minute, so a format that dropped the seconds would not bring
    // it back.
    EXPECT_EQ(time.toUnixTime(time.toString(1'700'000'000, FORMAT), FORMAT), 1'700'000'000);
    EXPECT_EQ(time.toUnixTime("teatime", FORMAT), 0);
}
