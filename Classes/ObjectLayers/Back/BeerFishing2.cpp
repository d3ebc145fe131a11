/*
 * Trades bread for the rod. Setup shows the bear dreaming or the rod it has left, and feed() plays
 * the change from one to the other.
 */
#include "ObjectLayers/Back/BeerFishing2.h"

#include "ObjectLayers/Back/BackWall.h"

namespace {

constexpr auto DREAM = ObjectName::IMAGE, ROD = ObjectName::ITEM;

} // namespace

void BeerFishing2::setupObjects() {
    setItemEvent(ItemType::FISHING_ROD_2, widget(ROD));
    showIf(ROD, BackWall::isRodLeftBehind());
    showIf(ObjectName::BEER, BackWall::isBearHungry());
    showIf(DREAM, BackWall::isBearHungry());
    animate(DREAM, repeatForever(sequence(rotateTo(0.2f, -5), rotateTo(0.2f, 5))));
    onUse(widget(ObjectName::BEER), {ItemType::BREAD_2, ItemType::BREAD_3}, [this] { feed(selectedItem()); });
}

void BeerFishing2::feed(ItemType bread) {
    touchBlock(2.5f);
    reveal(ROD);
    animate(DREAM, fadeOut(1));
    animate(ObjectName::ACTION_, flash(1, 1, 0.2f));
    widget(ObjectName::BEER)->setTouchEnabled(false);
    // 2 + 0.2 s in, the bread is used up and the animal found, still within the 2.5 s touch block.
    animate(ObjectName::BEER, delay(2), fadeOut(0.2f), [bread] {
        useUp(bread);
        findAnimal(LocationType::BEER_FISHING);
    });
}
