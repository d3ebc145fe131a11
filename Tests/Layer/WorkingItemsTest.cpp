/*
 * Tries the items that do something when tapped in their zoomed view: the mould, the medicine and
 * the kettle. Each test starts from a save holding the item, zooms it with examine(), taps it and
 * then compares the twinkle, the item bar and the game's flags. Conditions are changed while the
 * view is closed, and the item is examined again to see their effect.
 */
#include "Common/EngineNames.h"
#include "Tests/Support/GameTest.h"

using enum ItemType;

namespace {

class WorkingItems : public GameTest {
protected:
    // The item has to be zoomed already. Settling lets the tap's effects finish before they are
    // checked.
    void tapZoomedItem() {
        tapAt(node("ItemViewLayer/itemViewLayer").getWorldBox().centre());
        settle();
    }
    // Only while a tap would work the item.
    bool twinkles(const std::string& item) const { return node(item + "/twinkle").isVisible(); }
    // Slots count from 1 while state().items counts from 0, so slot 1 shows items[0].
    std::string slotPicture(int slot) const {
        return node<Sprite>("ItemListLayer/item" + std::to_string(slot) + "/itemImage").getPictureName();
    }
};

TEST_F(WorkingItems, OneTapChoosesAndASecondZoomsOverTheRoom) {
    start({.held = {BANANA, SPANNER}});
    tap("ItemListLayer/item2");
    EXPECT_EQ(state().selected, SPANNER);
    EXPECT_EQ(node("ItemListLayer/item2").getOpacity(), 255);
    EXPECT_FALSE(findNode("ItemViewLayer"));

    tap("ItemListLayer/item2");
    EXPECT_FALSE(canReach("GameScene/footer/right"));
    // The zoomed view covers the room but not the bar, so another item can still be reached.
    EXPECT_TRUE(canReach("ItemListLayer/item1"));
    closeItemView();
    EXPECT_TRUE(canReach("GameScene/footer/right"));
}

TEST_F(WorkingItems, TheMouldGivesItsSpringOnlyOnceFrozen) {
    start({.complete = {ConditionType::ICE_DISH_FILLED}, .held = {ICE_DISH}});
    EXPECT_EQ(slotPicture(1), "iceDish_water.jpg");
    examine(ICE_DISH);
    EXPECT_FALSE(twinkles("SpringCase"));
    // The water is not frozen yet, so this tap must give nothing and use up nothing.
    tapZoomedItem();
    EXPECT_FALSE(isGet(SPRING));
    closeItemView();

    complate(ConditionType::ICE_DISH_FROZEN);
    examine(ICE_DISH);
    EXPECT_TRUE(twinkles("SpringCase"));
    tapZoomedItem();
    EXPECT_FALSE(twinkles("SpringCase"));
    closeItemView();
    EXPECT_TRUE(isUse(ICE_DISH));
    // The spring takes the place of the used dish instead of a new slot.
    EXPECT_EQ(state().items[0], SPRING);
    EXPECT_EQ(slotPicture(1), "spring.jpg");
}

TEST_F(WorkingItems, TheMedicineOpensOnceAndTheBarShowsIt) {
    start({.complete = {ConditionType::DOOR_ICE_BROKEN}, .held = {DRUG}, .used = {PICKEL}});
    examine(DRUG);
    EXPECT_TRUE(twinkles("Drug"));
    tapZoomedItem();
    EXPECT_FALSE(twinkles("Drug"));
    EXPECT_TRUE(isComplate(ConditionType::DRUG_OPENED));
    EXPECT_EQ(slotPicture(1), "drug1.jpg");

    // Forgets the sounds of the opening, so that silence proves the second tap did nothing.
    takeSounds();
    tapZoomedItem();
    EXPECT_THAT(takeSounds(), testing::IsEmpty());
}

TEST_F(WorkingItems, TheKettleShowsTheClockOnlyInItsSteam) {
    // The lid is shut again at each new look, whatever was opened before. The kettle goes through
    // three states: dry without steam, filled with neither, and boiled with steam, the only one
    // that shows the clock.
    const auto expectInside = [this](bool dry, bool steam) {
        examine(KETTLE);
        EXPECT_FALSE(isShown("Kettle/open"));
        EXPECT_TRUE(twinkles("Kettle"));
        tapZoomedItem();
        EXPECT_TRUE(isShown("Kettle/open"));
        EXPECT_FALSE(twinkles("Kettle"));
        EXPECT_EQ(isShown("Kettle/empty"), dry);
        EXPECT_EQ(isShown("Kettle/obj"), steam);
        EXPECT_EQ(isShown("Kettle/particle"), steam);
        closeItemView();
    };
    start({.held = {KETTLE}});
    expectInside(true, false);
    complate(ConditionType::KETTLE_FILLED);
    expectInside(false, false);
    complate(ConditionType::KETTLE_BOILED);
    expectInside(false, true);
}

} // namespace
