/*
 * Keeps the tally of found animals in step with the saved item records. It holds no counter of its
 * own: the label is redrawn from a fresh count over all items. A find goes through addGinger,
 * which marks the item, saves, updates the label and then checks whether the hunt is over.
 */
#include "Layer/BonusListLayer.h"

#include "Constants/Constants.h"
#include "Layer/ItemViewLayer.h"
#include "Manager/CsvManager.h"
#include "Manager/ItemManager.h"
#include "Manager/SceneManager.h"
#include "Manager/Shorthand.h"
#include "Manager/SoundManager.h"

#include <algorithm>

namespace Name = Constants::BonusListLayer;

BonusListLayer::BonusListLayer() {
    setSwallowTouches(false);
    const auto layout = loadLayout(Name::NAME);
    addChild(layout);
    const Node* panel = layout->child(Name::LAYER);
    setSize(panel->getSize());
    label = panel->child<Sprite>(Name::LABEL);
    showCount();
    setVisible(isBonusStage());
}

int BonusListLayer::getGingerCount() {
    // Counts marked records and not calls, so finding the same animal twice doesn't raise the
    // number.
    const auto isFound = [](const Item& item) { return IdRange::isAnimal(item.getItemId()) && item.isGet(); };
    return static_cast<int>(std::ranges::count_if(Item::all(), isFound));
}

void BonusListLayer::addGinger(LocationType location) {
    Item animal = ItemManager::getInstance().getItem(itemOf(location));
    animal.obtainItem();
    animal.use();
    CsvManager::getInstance().saveAll();
    showCount();

    // The tuna is also an item to carry, and has just been shown as that.
    if (location != LocationType::MAGURO) {
        SceneManager::addOverlay(ItemViewLayer::createWithItemType(itemOf(location)));
        playSound(Sound::ITEM_GET);
    }
    // Comes after the item is marked, so the eighth find is already in the count and ends the
    // hunt.
    endHuntIfComplete();
}

void BonusListLayer::endHuntIfComplete() {
    if (getGingerCount() != maxGingerCount)
        return;
    // The two-second block outlasts the one-second wait below, so touches stay shut out until the
    // scene change has begun.
    blockTouches(2);
    ignoreInput(2);
    SoundManager::getInstance().stopMusic(2);
    SceneManager::after(1, [] { SceneManager::getInstance().sceneWithFade(SceneManager::SceneType::CLEAR); });
}

void BonusListLayer::showCount() {
    label->loadPicture(Name::NUMBER(getGingerCount()));
}
