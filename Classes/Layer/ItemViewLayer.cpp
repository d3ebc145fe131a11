/*
 * Shows one item on a panel that pops in, and on closing shrinks the panel towards the item's
 * place in the bar. The constructor and destructor enter and erase the view in existingViews, from
 * which frontmost, exists and the flag in GameManager are answered. A view therefore counts as
 * open until it is destroyed, which is later than the call to close.
 */
#include "Layer/ItemViewLayer.h"

#include "Constants/Constants.h"
#include "Layer/ItemLayers.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/Shorthand.h"
#include "Native/AdManager.h"

#include <algorithm>

namespace Name = Constants::ItemViewLayer;
namespace Screen = Constants::Screen;

namespace {

// From a slot's position in the bar to the middle of its picture, above the top of this layer.
constexpr Vec2 TO_SLOT_PICTURE{35, 70};

// Oldest first. There are two for a moment when one takes the place of another.
std::vector<ItemViewLayer*> existingViews;

} // namespace

ItemViewLayer::ItemViewLayer(ItemType type) {
    initWithItemType(type);
    existingViews.push_back(this);
    GameManager::getInstance().setItemViewLayerFlg(true);
    AdManager::getInstance().hideAllPanelView();
}

void ItemViewLayer::initWithItemType(ItemType type) {
    itemType = type;
    item = createItem(type);
    setSize({Screen::WIDTH, Screen::ROOM_BOTTOM + Screen::ROOM_HEIGHT});
    const auto layout = loadLayout(Name::NAME);
    addChild(layout);
    panel = layout->child(Name::LAYER);

    item->setPosition(panel->getSize().centre());
    panel->addChild(item);
    Widget* closeButton = panel->child<Widget>(Name::CLOSE);
    // One above the item, so that the picture cannot cover the button.
    closeButton->setLocalZ(item->getLocalZ() + 1);
    setWidgetEvent(closeButton, [this] { close(); });

    blockTouches(0.3f);
    panel->setScale(0.8f);
    panel->setOpacity(0);
    // Swells from 0.8 to 1.05 and settles at 1 in 0.2 seconds, within the 0.3 for which touches
    // are blocked.
    panel->runAction(spawn(fadeIn(0.1f), sequence(scaleTo(0.1f, 1.05f), scaleTo(0.1f, 1))));

    // Hides the panel view a second time, because an older view destroyed just after this one
    // opened shows it again in its destructor.
    after(0.2f, [] { AdManager::getInstance().hideAllPanelView(); });
}

ItemViewLayer::~ItemViewLayer() {
    // Erased before the flag is worked out, so the flag stays set only if another view is left.
    std::erase(existingViews, this);
    GameManager::getInstance().setItemViewLayerFlg(!existingViews.empty());
    AdManager::getInstance().showPanelView();
}

ItemViewLayer* ItemViewLayer::frontmost() {
    return existingViews.empty() ? nullptr : existingViews.back();
}

bool ItemViewLayer::exists(const ItemViewLayer* view) {
    // Compares addresses and never follows the pointer, which may be stale or null.
    return view && std::ranges::find(existingViews, view) != existingViews.end();
}

Ref<Widget> ItemViewLayer::createItem(ItemType type) {
    switch (type) {
    case ItemType::ICE_DISH:
        return SpringCase::createWithItemType(type);
    case ItemType::DRUG:
        return Drug::createWithItemType(type);
    case ItemType::KETTLE:
        return Kettle::createWithItemType(type);
    default:
        return make<Widget>(ItemManager::getInstance().getItemFileName(type));
    }
}

void ItemViewLayer::close() {
    ignoreInput(CLOSE_SECONDS);
    auto& items = ItemManager::getInstance();
    items.loadTexture();

    // The ice mould may have become the spring meanwhile.
    const auto* worked = dynamic_cast<ItemLayer*>(item.get());
    const Vec2 slot = items.getItemPosition(worked ? worked->getItemType() : itemType);
    // Only x comes from the slot; y is measured from the top of this layer. A slot at x 100 gives
    // x 135 and a y 70 above the top edge.
    const Vec2 target = Vec2{slot.x, getSize().height} + TO_SLOT_PICTURE;
    panel->setAnchor({0.5f, 0.5f});
    panel->runAction(spawn(moveTo(CLOSE_SECONDS, target), scaleTo(CLOSE_SECONDS, 0)));
    runAction(sequence(delay(CLOSE_SECONDS), removeSelf()));

    // Asks about the type that the view was opened with, even if the picture has become another
    // item.
    if (isUse(itemType))
        useUp(itemType);
}
