/*
 * Plays both phone games from icon to ending, and checks their rules, their feel and how long they
 * take. PhoneGame holds what the two share, while Curling and Snowman open their own game and
 * reach into its nodes. Whole games are left to the players in Phone, and single situations are
 * set up by placing the stone by hand. Where a game is measured, a hook in onFrame watches it
 * frame by frame. Such a hook refers to nodes of the open game, so it has to be cleared before
 * that game is left.
 */
#include "Engine/Core/Random.h"
#include "Engine/Physics/Physics.h"
#include "Manager/GameManager.h"
#include "ObjectLayers/ObjectLayer.h"
#include "Tests/MiniGames/PhoneTest.h"

#include <algorithm>

using Engine::Vec2;
using testing::Contains;

namespace {

// A tap in the middle of the room turns a tutorial page, shoots the stone or makes the snowman
// jump. The stone waits on the tee, and being exactly there is how the tests know that it is not
// in play.
constexpr Vec2 MID_ROOM{320, 560}, TEE{320, 150};

class PhoneGame : public PhoneTest {
protected:
    // Plays the game behind an icon with twenty seeds. Each must win, and half of them within two minutes.
    void expectPleasantTimes(const char* icon, const std::function<double(uint32_t seed)>& win) {
        // The second game counts as installed, so that either icon can be passed in.
        openPhone({.complete = {MINI_GAME_2_INSTALLED}});
        std::vector<double> times;
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            tap(icon);
            Phone::startGame(*this);
            // Seeded only once the game has started, so random numbers drawn on the way in do not
            // shift the run.
            Engine::Random::seed(seed);
            times.push_back(win(seed));
            // The ending would shut the game for good; other tests see it through.
            ObjectLayer::leave();
            // The win has locked input for its ending, which leaving cuts short. The lock has to
            // be lifted here or the next tap on the icon would be lost.
            GameManager::getInstance().endIgnoringInteractionEvents();
            settle();
        }
        std::ranges::sort(times);
        RecordProperty("seconds", testing::PrintToString(times));
        // Index 10 of the twenty sorted times is the eleventh, so eleven runs must be under 120 s.
        EXPECT_LT(times[times.size() / 2], 120);
    }

    // Call this straight after a win, with the sounds not yet taken. The win is recorded between
    // the moment the closing picture is opaque and the return to the phone, and the reveal follows
    // there. It leaves the player looking at the bed sheets.
    void expectEndingAndReveal(ConditionType cleared, const char* reveal) {
        waitUntil([&] { return node("GameLayer/clear").getOpacity() == 255; });
        EXPECT_FALSE(canReach("GameScene/footer/back"));
        EXPECT_FALSE(isComplate(cleared));
        waitUntil([&] { return topView() == "SmartPhoneLayer"; });
        EXPECT_TRUE(isComplate(cleared));
        wait(3);
        EXPECT_TRUE(isShown(reveal));
        EXPECT_THAT(takeSounds(), Contains(Sound::CLAP));
        back();
        EXPECT_EQ(topView(), "BedSheets");
    }
};

class Curling : public PhoneGame {
protected:
    void startCurling() {
        openPhone();
        tap("SmartPhoneLayer/icon2");
        Phone::startGame(*this);
    }

    // The stone must be on the tee beforehand. If it were already in play, the wait would end at
    // once and prove no shot.
    void shoot() {
        tapAt(MID_ROOM);
        waitUntil([&] { return stone().getPosition() != TEE; }, 1);
    }

    Engine::Node& stone() const { return node("FirstGameLayer/ball"); }
    // Gives the body's own velocity by reference, so that place can assign to it.
    Vec2& velocity() const { return stone().getPhysicsBody()->velocity; }

    void place(Vec2 position, Vec2 speed) const {
        stone().setPosition(position);
        velocity() = speed;
    }

    // Sends the stone straight up into the target, and waits for the knock.
    void strike(const std::string& target) {
        const Engine::Node& ice = node("FirstGameLayer/" + target);
        // A target's tag counts the hits it has taken, so a higher tag means that the knock has
        // landed.
        const int hits = ice.getTag();
        // Half of both heights plus 4 puts the stone just below the target without touching it. At
        // 300 a second it covers that gap in about 0.013 s.
        place(ice.getPosition() - Vec2{0, (ice.getSize().height + stone().getSize().height) / 2 + 4},
              {0, 300});
        waitUntil([&] { return ice.getTag() > hits; }, 0.5);
    }

    // Keeps the stone in play, clear of every target and of the brush.
    void park(double seconds) {
        // Putting the stone back each quarter second keeps it near: at 60 a second it sinks only
        // 15, from 300 to 285.
        for (double parked = 0; parked < seconds; parked += 0.25) {
            place({156, 300}, {0, -60});
            wait(0.25);
        }
    }
};

class Snowman : public PhoneGame {
protected:
    void startSnowman() {
        openPhone({.complete = {MINI_GAME_2_INSTALLED}});
        tap("SmartPhoneLayer/icon3");
        Phone::startGame(*this);
    }

    // Counts only parts that are fully opaque, so one that is still fading in is not yet worn.
    int wornCount() const {
        return std::ranges::count(node("SecondGameLayer/me").getChildren(), 255, &Engine::Node::getOpacity);
    }
};

TEST_F(PhoneGame, TurnsOneTutorialPageForEachTapOnAFinishedPageAndCanBeLeft) {
    openPhone();
    tap("SmartPhoneLayer/icon2");
    tap("GameLayer/start");
    EXPECT_EQ(textOf("GameLayer/tutorial_1/label"), "Tap the screen, hit the curling stones!");
    // Goes on tapping while the second page fades in. That page must still be up 4 s later, so
    // taps on an unfinished page are neither obeyed nor saved up.
    while (node("GameLayer/tutorial_2").getOpacity() < 200)
        tapAt(MID_ROOM);
    wait(4);
    EXPECT_FALSE(isShown("GameLayer/tutorial_1"));
    EXPECT_TRUE(isShown("GameLayer/tutorial_2"));
    EXPECT_THAT(takeSounds(), Contains(Sound::BGM_MINI_GAME_1));

    back();
    wait(1.1);
    EXPECT_EQ(topView(), "SmartPhoneLayer");
    EXPECT_FALSE(isComplate(MINI_GAME_1_CLEARED));
    EXPECT_THAT(takeSounds(), Contains(Sound::BGM_GAME));
}

TEST_F(Curling, IsWonByThreeHitsOnEachTarget) {
    startCurling();
    // Drops the sounds made so far, so that the count below is of play alone: five targets with
    // three hits each make 15.
    takeSounds();
    Phone::winCurling(*this);
    EXPECT_EQ(std::ranges::count(takeSounds(), Sound::COLLISION), 15);
    const auto shownTargets = [&] {
        return std::ranges::count_if(
            std::vector<std::string>{"1", "2", "3", "4", "5"},
            [&](const std::string& target) { return isShown("FirstGameLayer/" + target); });
    };
    wait(1);
    EXPECT_EQ(shownTargets(), 1) << "the last cub waves before the closing picture";
    EXPECT_FALSE(isShown("GameLayer/clear"));
    wait(1.6);
    EXPECT_EQ(shownTargets(), 0);
    EXPECT_TRUE(isShown("GameLayer/clear"));
    expectEndingAndReveal(MINI_GAME_1_CLEARED, "SmartPhoneLayer/action_1");
}

TEST_F(Curling, IsWonAsTheLastTargetBreaksAndStaysWonWhateverThePlayerDoesThen) {
    startCurling();
    shoot();
    for (const std::string target : {"1", "2", "3", "4"})
        for (int hit = 0; hit < 3; ++hit)
            strike(target);
    strike("5");
    strike("5");
    park(3); // until every other cub has gone
    // The third hit on the fifth target, and the only one of the fifteen that comes after the
    // other cubs have left.
    strike("5");
    wait(0.7);
    EXPECT_TRUE(node("GameLayer/clear").runningActionCount() > 0) << "won half a second after the last hit";
    EXPECT_TRUE(isShown("FirstGameLayer/5")) << "its cub is still to wave";

    // Neither a tap that would shoot nor one on the back button may disturb the ending. Both go to
    // bare screen positions, because the button itself is out of reach.
    tapAt(MID_ROOM);
    wait(1.5);
    tapAt(node("GameScene/footer/back").getWorldBox().centre());
    EXPECT_EQ(topView(), "GameLayer");
    waitUntil([&] { return topView() == "SmartPhoneLayer"; }, 10);
    EXPECT_TRUE(isComplate(MINI_GAME_1_CLEARED));
}

TEST_F(Curling, StaysLivelyAndWithinItsBoardsAndIsSoonWonWithAnySeed) {
    int frames = 0, slowFrames = 0;
    // These and the frame counts run on over all twenty seeds, so the limits below hold for the
    // worst of them.
    Vec2 low = TEE, high = TEE;
    expectPleasantTimes("SmartPhoneLayer/icon2", [&](uint32_t seed) {
        const Engine::Node& watched = stone();
        onFrame = [&] {
            const Vec2 at = watched.getPosition();
            // The lowest height is not kept, since a stone may drop past the brush and be lost.
            low.x = std::min(low.x, at.x);
            high = {std::max(high.x, at.x), std::max(high.y, at.y)};
            // Time on the tee is left out, or a waiting stone would count as a slow one.
            frames += at != TEE;
            slowFrames += at != TEE && watched.getPhysicsBody()->velocity.length() < 150;
        };
        const double seconds = Phone::winCurling(*this, seed);
        // The hook refers to this stone and to locals of this call, and the caller leaves the game
        // next.
        onFrame = {};
        return seconds;
    });
    EXPECT_GT(low.x, 60);
    EXPECT_LT(high.x, 580);
    EXPECT_LT(high.y, 648);
    RecordProperty("percent of the time under half speed", 100 * slowFrames / frames);
    EXPECT_LT(slowFrames, frames / 10);
}

// The win locks input for its closing picture half a second after the last hit, and a shot's shorter lock,
// begun just before, would lift it. A shot needs the stone back on the tee, and it is back only when lost or
// slow for a second: a player who never steers, and so loses every stone, never has it back that soon.
TEST_F(Curling, NeverHasTheStoneBackWithinASecondOfAHit) {
    openPhone();
    // The last hit starts 60 s in the past, so a stone lost before any hit gives at least 60 and
    // cannot lower the quickest return.
    double now = 0, lastHit = -60, quickest = 60;
    int returns = 0;
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        tap("SmartPhoneLayer/icon2");
        Phone::startGame(*this);
        Engine::Random::seed(seed);
        const Engine::Node& ball = stone();
        std::vector<Engine::Node*> targets;
        for (const std::string target : {"1", "2", "3", "4", "5"})
            targets.push_back(&node("FirstGameLayer/" + target));
        int hits = 0;
        Vec2 was = TEE;
        onFrame = [&] {
            now += FRAME;
            int hitsNow = 0;
            for (const Engine::Node* target : targets)
                hitsNow += target->getTag();
            // The sum of the tags goes up whichever target is hit, so one number is enough to spot
            // a hit.
            if (hitsNow > hits)
                lastHit = now;
            hits = hitsNow;
            // Counts only the frame on which the stone arrives, not the ones during which it lies
            // there.
            if (ball.getPosition() == TEE && was != TEE) {
                ++returns;
                quickest = std::min(quickest, now - lastHit);
            }
            was = ball.getPosition();
        };
        // Play stops when the closing picture begins to move, or after 300 s. The clock advances
        // only in the hook, so the hook must be set for this limit to work.
        for (const double end = now + 300; now < end && node("GameLayer/clear").runningActionCount() == 0;) {
            if (ball.getPosition() == TEE && !state().blocked)
                tapAt(MID_ROOM);
            wait(0.25);
        }
        // Cleared before leaving, because the hook holds the ball and the targets of this game.
        onFrame = {};
        ObjectLayer::leave();
        GameManager::getInstance().endIgnoringInteractionEvents();
        settle();
    }
    RecordProperty("stones lost", returns);
    RecordProperty("quickest return after a hit, seconds", testing::PrintToString(quickest));
    // Without enough returns the quickest would keep its starting value of 60 and the next check
    // would mean little.
    EXPECT_GT(returns, 20);
    EXPECT_GT(quickest, 1);
}

TEST_F(Curling, ShootsOnlyFromTheRoomAndSteersOnlyFromItsFoot) {
    startCurling();
    tapAt({100, 60});
    wait(1);
    EXPECT_EQ(stone().getPosition(), TEE);

    shoot();
    const Engine::Node& brush = node("FirstGameLayer/me");
    drag({300, 600}, {100, 600});
    // A drag at a height of 600 is too high to steer. The one at 300 moves the brush, but only
    // sideways: its height stays 50.
    EXPECT_EQ(brush.getPosition(), (Vec2{320, 50}));
    drag({300, 300}, {100, 300});
    EXPECT_EQ(brush.getPosition(), (Vec2{100, 50}));
}

TEST_F(Curling, PutsBackAStoneThatIsLostOrSlowAndSteepensAFlatOne) {
    startCurling();
    shoot();
    place({70, 60}, {-200, -200}); // the board sets it spinning
    wait(0.8);
    EXPECT_EQ(stone().getPosition(), TEE);
    const float rotation = stone().getRotation();
    wait(0.2);
    // An unchanged angle shows that the stone has lost its spin as well as its speed.
    EXPECT_EQ(stone().getRotation(), rotation);

    shoot();
    // This is a speed of about 42. The stone is still out after 0.9 s and back by 1.1, so slowness
    // is allowed for about a second.
    place({100, 250}, {30, -30});
    wait(0.9);
    EXPECT_NE(stone().getPosition(), TEE);
    wait(0.2);
    EXPECT_EQ(stone().getPosition(), TEE);

    shoot();
    // The stone meets the left board almost level. It must come back to the right and climb or
    // fall as fast as it crosses, at 45 degrees.
    place({100, 250}, {-200, 5});
    wait(0.25);
    EXPECT_GT(velocity().x, 100);
    EXPECT_NEAR(std::abs(velocity().y), velocity().x, 1);
}

TEST_F(Snowman, IsWonByCatchingFourParts) {
    startSnowman();
    Phone::winSnowman(*this);
    // Gives the last part time to become opaque, as only then is it counted.
    wait(2.5);
    EXPECT_EQ(wornCount(), 4);
    expectEndingAndReveal(MINI_GAME_2_CLEARED, "SmartPhoneLayer/action_2");

    // Its door of the black cupboard wears the winner's rosette, from near and far.
    back();
    back();
    EXPECT_TRUE(isShown("BedView/won2"));
    go(RIGHT, {"left", "black"});
    for (const std::string view : {"TvTopBlack", "InputView", "HomeLayer/right"}) {
        // The first view is already open after the walk, so stepping back begins with the second.
        if (view != "TvTopBlack")
            back();
        EXPECT_TRUE(isShown(view + "/won2")) << view;
        EXPECT_FALSE(isShown(view + "/won1")) << view;
    }
}

TEST_F(Snowman, IsSoonWonWithAnySeed) {
    expectPleasantTimes("SmartPhoneLayer/icon3",
                        [&](uint32_t seed) { return Phone::winSnowman(*this, seed); });
}

TEST_F(Snowman, CatchesNothingAtRestAndOnePartAtATimeHoweverOftenHeJumps) {
    startSnowman();
    const Vec2 rest = node("SecondGameLayer/me").getPosition();
    for (int worn = 0; worn < 4; ++worn) {
        wait(20); // two turns of his world
        // Checked before the next catch. Had the last jump caught a part both going up and coming
        // down, there would be one too many here.
        ASSERT_EQ(wornCount(), worn);
        EXPECT_LT((node("SecondGameLayer/me").getPosition() - rest).length(), 0.5f);

        // He goes up through the part and comes down through it again.
        const std::string number = std::to_string(worn + 1);
        EXPECT_TRUE(isShown("SecondGameLayer/fukidashi/" + number));
        // Taps at each check until the part is gone from the snow, however many jumps that takes.
        waitUntil(
            [&] {
                tapAt(MID_ROOM);
                return !findNode("SecondGameLayer/snow/" + number);
            },
            10);
    }
}

} // namespace
