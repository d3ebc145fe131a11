/*
 * Checks the six slots of the item bar, the zoomed view that opens for an item, and the counter of
 * found animals that ends the hunt. A test starts from a save with chosen items held or used, acts
 * through the game, and reads the slots from state().items, where NONE marks a free one.
 */
#include "Layer/BonusListLayer.h"
#include "Layer/ItemViewLayer.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Tests/Support/GameTest.h"

using namespace testing;
using enum ItemType;

namespace {

using ItemBar = GameTest;
using AnimalCounter = GameTest;

} // namespace

TEST_F(ItemBar, IsRebuiltInIdOrderWithTheKettleAwayOnTheHearth) {
    // Saved before the start, because the bar is built from the stored state. The kettle keeps its
    // slot, the first, though it cannot be tapped there.
    DataManager::getInstance().saveKettleIroriFlg(true);
    // The lever can wait for the window until the kettle is found; the match comes after the lever.
    start({.held = {LEVER, KETTLE}, .used = {KNIFE}});
    EXPECT_THAT(state().items, ElementsAre(KETTLE, LEVER, NONE, NONE, NONE, NONE));
    EXPECT_FALSE(canReach("ItemListLayer/item1"));
    EXPECT_FALSE(isShown("BonusListLayer"));
}

TEST_F(ItemBar, FillsTheFirstGapAndUsesUpOnlyWhatItHolds) {
    start({.complete = {ConditionType::MINI_GAME_1_CLEARED}, .held = {BANANA, BOND, KEY_DOOR}});
    select(BOND);
    useUp(BOND);
    // The goggles are not held, so using them up must change nothing and must not mark them as
    // used.
    useUp(GOGGLES);
    EXPECT_EQ(state().selected, NONE);
    EXPECT_FALSE(isUse(GOGGLES));
    tap("ItemListLayer/item2");
    EXPECT_FALSE(findNode("ItemViewLayer"));

    // The key is already held and gets no second slot. The magnet then takes the gap the bond
    // left, and the lever goes behind the key.
    giveItem(KEY_DOOR);
    giveItem(MAGNET);
    // Empties the record, so that the check at the end hears the lever alone.
    takeSounds();
    giveItem(LEVER); // silently, as the magnet is on show
    EXPECT_THAT(state().items, ElementsAre(BANANA, MAGNET, KEY_DOOR, LEVER, NONE, NONE));
    EXPECT_EQ(node<ItemViewLayer>("ItemViewLayer").getItemType(), MAGNET);
    EXPECT_THAT(takeSounds(), IsEmpty());
}

// Play never holds more than four items at once in the escape, so the bar is filled here by hand: the refusal
// is all that stands between six items and a seventh.
TEST_F(ItemBar, RefusesASeventhItemUntilThereIsRoom) {
    start({.complete = {ConditionType::FISH_CAUGHT}, .held = {BANANA, KEY_DOOR}});
    for (const ItemType item : {GOGGLES, FISHING_ROD, GOLF_CLUB, EXTINGUISHER})
        giveItem(item);
    closeItemView();
    // Two items from the save and four given make six, so the magnet below finds no slot until the
    // club is used up.
    ASSERT_EQ(std::ranges::count(state().items, NONE), 0);
    go(BACK, {"right", "fish", "item"});
    EXPECT_EQ(node<Text>("FrameLayer/text").getText(), "Item is full.");
    EXPECT_FALSE(isGet(MAGNET));
    tap("FrameLayer/Yes");
    useUp(GOLF_CLUB);
    take("Bucket/item");
    EXPECT_TRUE(holds(MAGNET));
}

TEST_F(ItemBar, KnowsThatAViewIsOpenWhileOneTakesThePlaceOfAnother) {
    start({.held = {KNIFE, MATCH}});
    examine(KNIFE);
    // Compares the manager's flag with the scene on the frames in between too, where the old view
    // goes and the new one comes; a check after the exchange would miss a short mismatch.
    onFrame = [&] {
        EXPECT_EQ(GameManager::getInstance().isItemViewLayer(), findNode("ItemViewLayer") != nullptr);
    };
    examine(MATCH);
    EXPECT_EQ(node<ItemViewLayer>("ItemViewLayer").getItemType(), MATCH);
    closeItemView();
}

TEST_F(ItemBar, TakesOverFromAViewThatItDidNotOpen) {
    startHunt();
    examine(BAT);
    closeItemView();
    // Finding the gull opens a view by another way than the bar, and examining the bat must
    // replace that one as well.
    findAnimal(LocationType::GULL);
    examine(BAT);
    EXPECT_EQ(node<ItemViewLayer>("ItemViewLayer").getItemType(), BAT);
    closeItemView();
}

TEST_F(AnimalCounter, CountsEachFindAndEndsTheHuntAtTheEighth) {
    // Six animals are found already, so the tuna is the seventh: the counter shows 7, and two
    // seconds later the hunt still goes on. The whale is the eighth, and the clear scene follows
    // within 1.1 seconds.
    startHunt({.used = {BONUS_DOLPHIN, BONUS_PENGUIN, BONUS_BEER_FISHING, BONUS_BEER_STAND, BONUS_GULL,
                        BONUS_MAMMOTH}});
    findAnimal(LocationType::MAGURO);
    EXPECT_EQ(node<Sprite>("BonusListLayer/label").getPictureName(), "number_7.png");
    EXPECT_FALSE(findNode("ItemViewLayer"));
    wait(2);
    EXPECT_EQ(state().scene, "GameScene");

    findAnimal(LocationType::WHALE);
    EXPECT_EQ(node<ItemViewLayer>("ItemViewLayer").getItemType(), BONUS_WHALE);
    wait(1.1);
    EXPECT_EQ(state().scene, "ClearScene");
}

TEST_F(AnimalCounter, EndsAHuntThatWasKilledRightAfterItsEighthFind) {
    inOwnProcess([&] {
        startHunt({.used = {BONUS_DOLPHIN, BONUS_PENGUIN, BONUS_BEER_FISHING, BONUS_BEER_STAND, BONUS_GULL,
                            BONUS_MAMMOTH, BONUS_MAGURO}});
        findAnimal(LocationType::WHALE);
        // Stops after the eighth find is saved but before the change of scene, so the resumed game
        // has to see for itself that the hunt is complete.
        wait(0.5);
    });
    resume();
    EXPECT_EQ(state().scene, "ClearScene");
    wait(14);
    EXPECT_TRUE(isShown("ClearScene/ginger")) << "the all-animals ending";
    // The ending clears the count, so the next hunt starts from none.
    EXPECT_EQ(BonusListLayer::getGingerCount(), 0);
}
