/*
 * Plays through the water on the right of the back wall: the fishing bear, the locker with its
 * wedges, and the dolphin whose rings give the code of a lock on another wall. The plain tests
 * cover the first visit, and those that call startHunt cover the later search for bonus items,
 * where the same places answer differently. The ring tests read the animation at fixed times, so
 * their waits depend on one another.
 */
#include "ObjectLayers/Back/UnderWater.h"
#include "ObjectLayers/Right/TvBottomInput.h"
#include "Tests/ObjectLayers/Back/BackWallTest.h"

#include <map>

namespace {

using testing::Contains, testing::ElementsAre, testing::IsEmpty, testing::Pair;

class BackFishingHole : public BackWallTest {
protected:
    // The rings that can be seen in the water.
    int rings() const { return static_cast<int>(ringsInView().size()); }
    // The pointers belong to the scene and are good only until time moves on and rings are
    // removed; use them before the next wait.
    std::vector<const Engine::Node*> ringsInView() const {
        std::vector<const Engine::Node*> rings;
        for (const auto& child : node("UnderWater/front").getChildren())
            if (child->getName() == "ring" && child->isVisible())
                rings.push_back(child.get());
        return rings;
    }

    // The number of the shell, from 1 on the left, that lies nearest below this point of the view.
    int shellUnder(float x) const {
        // Zero means no shell yet, and the test for it comes first so that shellX(0) is never
        // looked up. On a tie the shell further left wins.
        int nearest = 0;
        for (int shell = 1; shell <= UnderWater::SHELLS; ++shell)
            if (!nearest || std::abs(shellX(shell) - x) < std::abs(shellX(nearest) - x))
                nearest = shell;
        return nearest;
    }
    float shellX(int shell) const { return node("UnderWater/" + numbered(shell)).getPosition().x; }

    // Expects the save to hold the knife and the given bread. The knife is offered first to show
    // that the bear takes nothing but bread.
    void expectToFeedTheBear(ItemType bread) {
        go(BACK, {"right", "beer"});
        EXPECT_FALSE(canReach(here("item")));
        use(KNIFE_2, here("beer"));
        EXPECT_FALSE(isGet(BONUS_BEER_FISHING));
        use(bread, here("beer"));
        EXPECT_TRUE(isGet(BONUS_BEER_FISHING));
        EXPECT_FALSE(holds(bread));
        closeItemView();
    }

    // The catch splashes about in the bucket, wherever the bucket is seen from.
    void expectSplashing() {
        // Waiting for both states proves that the splash comes and goes, whichever phase it is in
        // when the view opens.
        waitUntil([&] { return isShown(here("splash")); }, 1);
        waitUntil([&] { return !isShown(here("splash")); }, 1);
    }

    // How the locker's six wedges lie in a view further off than its close-up: "+" upright, "-" upside down.
    std::string wedges() const {
        // Read from the sign of the vertical scale: with only the second wedge turned over this
        // gives "+-++++".
        std::string lie;
        for (int wedge = 1; wedge <= 6; ++wedge)
            lie += node(here("wedges/" + std::to_string(wedge))).getScaleY() > 0 ? '+' : '-';
        return lie;
    }

    void freeTheDolphin() {
        go(BACK, {"right", "obj"});
        use(KNIFE_2, "Dolphin/obj");
        // The cutting takes a while, and the item view to be closed appears only as the bonus is
        // won.
        waitUntil([] { return isGet(BONUS_DOLPHIN); });
        closeItemView();
    }
};

TEST_F(BackFishingHole, TheMagnetComesUpAtTheWallTurnAfterTheBait) {
    start({.held = {BOND}});
    go(BACK, {"right", "beer"});
    // An empty-handed tap must not bait the hook.
    tap("BeerFishing/front");
    EXPECT_FALSE(isShown(here("obj")));
    use(BOND, "BeerFishing/front");
    EXPECT_TRUE(isShown(here("obj")));
    EXPECT_TRUE(isShown(here("fukidashi"))) << "the bear asks not to be watched";
    back();
    EXPECT_THAT(shown({"rope", "image", "fukidashi", "fish", "item"}), ElementsAre("image", "fukidashi"));
    // Nothing has been caught yet, so this tap must bring up neither fish nor magnet.
    tap(here("fish"));
    EXPECT_THAT(shown({"fish", "item"}), IsEmpty());

    // Leaving the wall and coming back is what brings in the catch.
    turnTo(LEFT);
    turnTo(BACK);
    EXPECT_THAT(shown({"obj", "yarn", "fukidashi", "fish", "item"}), ElementsAre("yarn", "fish", "item"));
    expectSplashing();
    tap(here("right"));
    EXPECT_FALSE(isShown(here("fukidashi")));
    expectSplashing();
    tap(here("beer"));
    EXPECT_FALSE(isShown(here("fukidashi")));
    back();
    tap(here("fish"));
    take(here("item"));
    EXPECT_TRUE(holds(MAGNET));
    back();
    // The fish stays in the bucket; only the magnet is gone.
    EXPECT_THAT(shown({"fish", "item"}), ElementsAre("fish"));
}

// The bare hook is where the bait goes, so it leads to the bear as the bear itself does.
TEST_F(BackFishingHole, TheRodAndItsHookAnswerAsTheBear) {
    start({.held = {BOND}});
    go(BACK, {"right"});
    // Tapped by position and not by name, so that whatever lies in front at that point takes the
    // tap.
    for (const Engine::Vec2 at : {inView(272, 424), inView(284, 262), inView(540, 520)}) {
        tapAt(at);
        settle();
        EXPECT_EQ(topView(), "BeerFishing") << at.x << ", " << at.y;
        back();
    }
    // The dolphin's back lies under the bear's box, but the dolphin is in front.
    tapAt(inView(300, 565));
    wait(0.6);
    EXPECT_EQ(topView(), "BeerFishingView");
    EXPECT_FALSE(isShown(here("obj"))) << "the dolphin dives with a splash";
}

TEST_F(BackFishingHole, TheLockerShowsItsEntryAndGivesUpTheClub) {
    start({.complete = {MAGURO_SERVED}});
    go(BACK, {"right", "input", "input"});
    pressKeys("2");
    // The second time round nothing is pressed, which shows that reopening the lock and leaving it
    // again keeps the entry.
    for (int visit = 0; visit < 2; ++visit) {
        back();
        EXPECT_EQ(node(here("1")).getScaleY(), 1);
        EXPECT_EQ(node(here("2")).getScaleY(), -1);
        tap(here("input"));
    }
    back();
    back();
    EXPECT_EQ(wedges(), "+-++++");
    back();
    EXPECT_EQ(wedges(), "+-++++") << "and from across the room";
    go(BACK, {"right", "input", "input"});
    // The 2 from the first visit still stands, so these two complete 2, 4, 5 and the wedges lie as
    // "+-+--+".
    pressKeys("45");
    awaitOpening();
    tap(here("open"));
    // The door takes a second tap before the club can be reached.
    EXPECT_FALSE(canReach(here("item")));
    tap(here("open"));
    take(here("item"));
    EXPECT_TRUE(holds(GOLF_CLUB));

    back();
    EXPECT_EQ(wedges(), "+-+--+");
    back();
    EXPECT_EQ(wedges(), "+-+--+");
    go(BACK, {"center", "obj"});
    EXPECT_EQ(wedges(), "+-+--+") << "and from beside the refrigerator";
}

TEST_F(BackFishingHole, TheRingsCanBeCountedOnlyWithTheGoggles) {
    start({.held = {GOGGLES, LEVER}});
    go(BACK, {"right", "obj"});
    EXPECT_EQ(topView(), "BeerFishingView") << "the first tap only makes the dolphin dive";
    wait(0.6);
    tap(here("obj"));
    // Long enough for a burst to have come, so the zero is due to the missing goggles and not to
    // timing.
    wait(5);
    EXPECT_TRUE(isShown("UnderWater/obj"));
    EXPECT_EQ(rings(), 0);

    select(GOGGLES);
    EXPECT_THAT(shown({"obj", "Sprite"}), IsEmpty());
    for (int round = 0; round < 2; ++round) {
        std::vector<int> bursts;
        for (int burst = 0; burst < 4; ++burst) {
            // A burst comes every three seconds and is counted two seconds in. Four of them and
            // the last wait make a round of 13 seconds, and the second pass shows that it repeats.
            wait(2);
            bursts.push_back(rings());
            wait(1);
        }
        EXPECT_THAT(bursts, ElementsAre(3, 1, 3, 2));
        wait(1);
    }

    // The goggles work only while selected; choosing another item takes them off.
    select(LEVER);
    wait(2);
    EXPECT_EQ(rings(), 0);
}

// The dolphin comes in from the right and blows each burst over the next shell to the left, so that the
// bursts stand in a row, as the lock's keys do, and a few stills are enough to read them.
TEST_F(BackFishingHole, EachBurstRisesOverItsOwnShellAndTheRoundEndsInEmptyWater) {
    start({.held = {GOGGLES}});
    go(BACK, {"right", "obj"});
    wait(0.6);
    tap(here("obj"));
    select(GOGGLES);
    // Sorted by shell, so it reads from left to right although the bursts come from right to left:
    // 3, 1, 3, 2 in time becomes 2, 3, 1, 3 in the row.
    std::map<int, int> ringsOverShell;
    // Looks at about 1.5, 4.5, 7.5 and 10.5 seconds, in the middle of each burst.
    wait(1.5);
    for (int burst = 0; burst < UnderWater::SHELLS; ++burst) {
        if (burst > 0)
            wait(3);
        const auto rings = ringsInView();
        ASSERT_FALSE(rings.empty()) << "burst " << burst;
        const int shell = shellUnder(rings.front()->getPosition().x);
        EXPECT_EQ(shell, UnderWater::SHELLS - burst);
        for (const auto* ring : rings)
            EXPECT_EQ(ring->getPosition().x, shellX(shell)) << "one burst, one place";
        EXPECT_EQ(shellUnder(node("UnderWater/image").getPosition().x), shell) << "the dolphin blows them";
        ringsOverShell[shell] = static_cast<int>(rings.size());
    }
    const auto& keys = TvBottomInput::CORRECT_SCALE;
    EXPECT_THAT(ringsOverShell,
                ElementsAre(Pair(1, keys[0]), Pair(2, keys[1]), Pair(3, keys[2]), Pair(4, keys[3])));

    // Off screen means that its box no longer meets that of the view. The boxes are read afresh at
    // every call, as the dolphin moves.
    const auto dolphinInView = [&] {
        return !node("UnderWater/image")
                    .getWorldBox()
                    .intersection(node("UnderWater/front").getWorldBox())
                    .empty();
    };
    // This reaches about 12.3 seconds, after the last burst but before the round of 13 is over;
    // one second more is in the next round.
    wait(1.8);
    EXPECT_FALSE(dolphinInView()) << "between the rounds the water is empty";
    wait(1);
    EXPECT_TRUE(dolphinInView()) << "the next round begins";
    EXPECT_GT(node("UnderWater/image").getPosition().x, shellX(UnderWater::SHELLS)) << "from the right";
}

TEST_F(BackFishingHole, TheDolphinCriesUntilTheKnifeCutsItsNet) {
    startHunt();
    turnTo(BACK);
    EXPECT_THAT(shown({"1", "hand"}), ElementsAre("1", "hand"));
    // Tapping the dolphin without the knife only makes it cry.
    go(BACK, {"right", "obj", "obj"});
    EXPECT_THAT(takeSounds(), Contains(Sound::DOLPHIN));
    EXPECT_FALSE(isGet(BONUS_DOLPHIN));

    freeTheDolphin();
    EXPECT_TRUE(holds(KNIFE_2)) << "it has the bread to cut yet";
    back();
    EXPECT_THAT(shown({"obj", "screw"}), IsEmpty());
    back();
    EXPECT_THAT(shown({"1", "hand"}), IsEmpty());
}

TEST_F(BackFishingHole, TheKnifeIsUsedUpIfItHasCutTheBreadAlready) {
    // With the bread already cut, the net is the knife's last task, so it leaves the bar.
    startHunt({.complete = {BONUS_BREAD_CUT}});
    freeTheDolphin();
    EXPECT_FALSE(holds(KNIFE_2));
}

TEST_F(BackFishingHole, TheFedBearLeavesItsRod) {
    startHunt({.held = {BREAD_2}});
    expectToFeedTheBear(BREAD_2);
    go(BACK, {"right"});
    EXPECT_THAT(shown({"beer", "beer2", "item2", "rope", "image"}), ElementsAre("item2"));
    tap(here("beer"));
    take(here("item"));
    EXPECT_TRUE(holds(FISHING_ROD_2));
    back();
    // The rod is taken and the bear gone, so the tap leads nowhere.
    tap(here("beer"));
    EXPECT_EQ(topView(), "BeerFishingView");
}

TEST_F(BackFishingHole, ToastingTheBreadDoesNotYetShowTheRodOnTheWall) {
    startHunt({.complete = {BONUS_BREAD_TOASTED}, .held = {BREAD_3}, .used = {BREAD_2}});
    turnTo(BACK);
    // The bear is still there until it has eaten; the rod takes its place only after that.
    EXPECT_THAT(shown({"beer", "beer2", "item2"}), ElementsAre("beer2"));
    expectToFeedTheBear(BREAD_3);
    turnTo(BACK);
    EXPECT_THAT(shown({"beer", "beer2", "item2"}), ElementsAre("item2"));
}

} // namespace
