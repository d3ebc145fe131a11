/*
 * Plays through the fireplace: putting the fire out to get the knife, lighting it again, and
 * boiling the kettle on it. Boiling needs a filled kettle and a lit fire, and the tests bring
 * these together in either order. The helpers start from a cold hearth and walk to the view they
 * need, so they can be chained in any order after startCold.
 */
#include "Engine/Scene/ParticleSystem.h"
#include "Tests/ObjectLayers/Back/BackWallTest.h"

namespace {

using testing::Contains, testing::ElementsAre, testing::IsEmpty;

class BackFireplace : public BackWallTest {
protected:
    // Holds only after startCold, which puts the kettle first in the bar.
    static constexpr auto KETTLE_SLOT = "ItemListLayer/item1";

    // The fire is out and the knife taken; the kettle and the match are in the bar.
    void startCold(std::vector<ConditionType> complete) {
        complete.insert(complete.end(), {FIREPLACE_SOLVED, FIREPLACE_OPEN, FIRE_EXTINGUISHED});
        start({.complete = complete, .held = {KETTLE, MATCH}, .used = {EXTINGUISHER, KNIFE}});
    }

    void setKettleDown() {
        go(BACK, {"center", "fire", "kettle"});
        use(KETTLE, here("kettle"));
    }

    void relight() {
        go(BACK, {"center", "fire", "open", "open"});
        // Proves the hearth is cold, so that the flames seen after the match come from the match.
        EXPECT_THAT(shown({"image", "particle"}), IsEmpty());
        use(MATCH, "Fireplace2/front");
        EXPECT_THAT(shown({"image", "particle"}), ElementsAre("image", "particle"));
    }

    // The node must be visible as well, since a hidden one may still be emitting.
    bool isEmitting(std::string_view child) const {
        return isShown(here(child)) && node<Engine::ParticleSystem>(here(child)).isEmitting();
    }
};

TEST_F(BackFireplace, TheKnifeComesOutOnlyOnceTheFireIsOut) {
    start({.complete = {FIREPLACE_SOLVED}, .held = {EXTINGUISHER, MATCH}});
    go(BACK, {"center", "fire"});
    EXPECT_THAT(shown({"image", "close", "open", "item"}), ElementsAre("image", "close"));
    awaitOpening();
    EXPECT_THAT(shown({"image", "close", "open", "item"}), ElementsAre("open", "item"));

    tap(here("open"));
    // The knife can be seen behind the flames but not yet taken.
    EXPECT_FALSE(canReach(here("item")));
    use(MATCH, "Fireplace2/front");
    EXPECT_TRUE(holds(MATCH));

    select(EXTINGUISHER);
    // A bare press leaves the animation running, so that the next checks can catch it halfway,
    // with the extinguisher at work and the fire still burning.
    press("Fireplace2/front");
    wait(2.2);
    EXPECT_THAT(shown({"action_", "fire"}), ElementsAre("action_", "fire"));
    EXPECT_TRUE(isEmitting("smoke"));
    settle();
    EXPECT_THAT(shown({"action_", "fire", "embers", "item"}), ElementsAre("item"));
    EXPECT_FALSE(holds(EXTINGUISHER));

    // The refreshes from here on come after the smoke has removed itself.
    waitUntil([this] { return !findNode(here("smoke")); });
    tap(here("open"));
    use(MATCH, "Fireplace2/front");
    EXPECT_TRUE(holds(MATCH)) << "the knife is still in there";
    back();
    back();
    // The knife left inside is visible from the room, and the flames are not.
    EXPECT_THAT(shown({"image", "particle", "knife"}), ElementsAre("knife"));

    go(BACK, {"center", "fire", "open", "open"});
    take(here("item"));
    EXPECT_TRUE(holds(KNIFE));
    turnTo(BACK);
    EXPECT_THAT(shown({"image", "particle", "knife"}), IsEmpty());
}

TEST_F(BackFireplace, AKettleSetDownFirstBoilsWhenTheFireIsLit) {
    startCold({KETTLE_FILLED});
    setKettleDown();
    // Filled and in place, but there is no fire yet.
    EXPECT_FALSE(isComplate(KETTLE_BOILED));
    EXPECT_FALSE(isShown(KETTLE_SLOT));
    turnTo(BACK);
    EXPECT_THAT(shown({"image", "kettle"}), ElementsAre("kettle"));

    relight();
    EXPECT_TRUE(isComplate(KETTLE_BOILED));
    back();
    EXPECT_TRUE(isShown(here("fire")));
    EXPECT_TRUE(isEmitting("steam"));
    // From the hearth into the close-up: both views have to show the steam.
    tap(here("kettle"));
    EXPECT_TRUE(isEmitting("steam"));
    take(here("kettle"));
    EXPECT_TRUE(isShown(KETTLE_SLOT));
    EXPECT_THAT(shown({"kettle", "steam"}), IsEmpty());
}

TEST_F(BackFireplace, AKettleSetOnTheLitHearthBoilsAndComesBackByItself) {
    startCold({KETTLE_FILLED});
    relight();
    EXPECT_FALSE(isComplate(KETTLE_BOILED));
    // Here the fire is already lit, so setting the kettle down is what boils it, and it returns to
    // the bar with its item view open.
    setKettleDown();
    EXPECT_TRUE(isComplate(KETTLE_BOILED));
    EXPECT_THAT(takeSounds(), Contains(Sound::POT));
    closeItemView();
    EXPECT_TRUE(isShown(KETTLE_SLOT));

    use(KETTLE, here("kettle"));
    EXPECT_FALSE(isShown(here("kettle"))) << "it boils only once";
}

TEST_F(BackFireplace, AnEmptyKettleBoilsInNeitherOrder) {
    startCold({});
    setKettleDown();
    relight();
    // The fire stays lit from here on, so lifting the kettle and setting it down again gives the
    // second order.
    go(BACK, {"center", "fire", "kettle"});
    take(here("kettle"));
    setKettleDown();
    EXPECT_TRUE(isShown(here("kettle")));
    EXPECT_FALSE(isComplate(KETTLE_BOILED));
}

TEST_F(BackFireplace, TheKettleComesBackEvenIfThePlayerLeavesAtOnce) {
    startCold({});
    setKettleDown();
    // Neither press waits for the game to settle, so the player leaves while the kettle is still
    // being picked up. It must reach the bar all the same.
    press(here("kettle"));
    press("GameScene/footer/back");
    wait(1);
    EXPECT_EQ(topView(), "Fireplace");
    EXPECT_TRUE(isShown(KETTLE_SLOT));
}

} // namespace
