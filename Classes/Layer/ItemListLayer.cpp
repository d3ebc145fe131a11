/*
 * Keeps the item bar in step with the items held and turns taps on it into a selection or a zoomed
 * view. A slot's tag is read through itemIn wherever the code asks what the bar holds. Getting or
 * using up an item changes its record first and then calls refill, which takes its list from
 * itemsWithRoom, empties the slots that no longer belong and fills free ones. A tap goes through
 * tapSlot, which either selects the slot or deals with the view that openItemView finds.
 */
#include "Layer/ItemListLayer.h"

#include "Constants/Constants.h"
#include "Engine/Core/Log.h"
#include "Layer/ItemViewLayer.h"
#include "Layer/MenuLayer.h"
#include "Manager/CsvManager.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/SceneManager.h"
#include "Manager/Shorthand.h"

#include <algorithm>

namespace Name = Constants::ItemListLayer;

namespace {

// A slot's opacities.
constexpr int SELECTED = 255, UNSELECTED = 64, EMPTIED = 0;

ItemType itemIn(const Widget* slot) {
    return static_cast<ItemType>(slot->getTag());
}

void put(Widget* slot, ItemType item, int opacity, const std::string& picture) {
    slot->setTag(static_cast<int>(item));
    slot->setOpacity(opacity);
    slot->child<Sprite>(Name::IMAGE)->loadPicture(picture);
}

// Whether the stage being played can still use the item: its own items, and in the hunt also the escape's
// lever and rod, which the recorder and the bath take in either stage.
bool isOfUseNow(ItemType item) {
    // Equal flags mean that item and stage belong together: a hunt item in the hunt, or any other
    // item in the escape. The lever in the hunt gives false against true, so the line below has to
    // let it through.
    if (IdRange::isHuntItem(static_cast<int>(item)) == isBonusStage())
        return true;
    return isBonusStage() && (item == ItemType::LEVER || item == ItemType::FISHING_ROD);
}

std::string pictureOf(ItemType item) {
    return ItemManager::getInstance().getItemFileName(item);
}

} // namespace

ItemListLayer::ItemListLayer() {
    setSwallowTouches(false);
    const auto layout = loadLayout(Name::NAME);
    addChild(layout);
    const Node* list = layout->child(Name::ITEMLIST);
    setSize(list->getSize());

    for (int i = 0; i < maxItemCount; ++i) {
        Widget* slot = itemButtons[i] = list->child<Widget>(Name::ITEM(i + 1));
        itemImages[i] = slot->child<Sprite>(Name::IMAGE);
        put(slot, ItemType::NONE, UNSELECTED, "");
        // It is a tap wherever the finger lifts.
        slot->setTouchHandler([this, slot](TouchPhase phase) {
            const bool lifted = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
            if (!lifted || itemIn(slot) == ItemType::NONE)
                return;
            if (std::exchange(touchTime, 0) <= longTapTime)
                tapSlot(slot);
        });
    }
    setWidgetEvent(list->child<Widget>(Name::MENU), [] { SceneManager::addOverlay(MenuLayer::create()); });
    // Must come before setItems, which walks the list that this fills.
    setupItemObjects();
    setItems();
}

void ItemListLayer::setItems() {
    // The first addItem already fills the whole bar through refill. Later rounds find their item
    // in a slot and return, or find that it has no room.
    for (const Item& item : items) {
        if (!item.isGet() || item.isUse() || IdRange::isAnimal(item.getItemId()))
            continue;
        Engine::Log::debug("%d", item.getItemId());
        addItem(static_cast<ItemType>(item.getItemId()), false);
    }
}

void ItemListLayer::addItem(ItemType type, bool show) {
    ItemManager::getInstance().getItem(type).obtainItem();
    CsvManager::getInstance().saveAll();

    // The item is marked got and saved by now, even if it already had a slot.
    if (findSlot(type))
        return;
    refill();
    // The slot is looked up again because refill may have left the item waiting, and then it is
    // not shown zoomed.
    if (show && findSlot(type) && !GameManager::getInstance().isItemViewLayer()) {
        showItemViewLayer(type);
        playSound(Sound::ITEM_GET);
    }
}

void ItemListLayer::removeItem(ItemType type, bool use) {
    Widget* slot = findSlot(type);
    // The test for NONE is needed because findSlot(NONE) returns an empty slot rather than null.
    if (!slot || type == ItemType::NONE)
        return;
    empty(slot);
    // Only a used item leads to a refill. One merely taken out still counts as held, and refill
    // would put it straight back. The use is recorded first because itemsWithRoom skips used
    // items.
    if (use) {
        ItemManager::getInstance().getItem(type).use();
        CsvManager::getInstance().saveAll();
        refill();
    }
}

std::vector<ItemType> ItemListLayer::itemsWithRoom() const {
    std::vector<ItemType> held;
    for (const Item& item : items)
        if (item.isGet() && !item.isUse() && !IdRange::isAnimal(item.getItemId()))
            held.push_back(static_cast<ItemType>(item.getItemId()));
    // A full bar keeps what this stage can still use, and lets the other leftovers of the escape wait for
    // room. Play never holds more than six usable items; a save that does shows the first six by id.
    std::ranges::stable_partition(held, isOfUseNow);
    // Cuts from the end, where the partition has put the leftovers. With three items of use and
    // five leftovers, all three stay and the first three leftovers join them.
    if (held.size() > maxItemCount)
        held.resize(maxItemCount);
    // The partition broke the order of the ids, so it is restored for those that remain.
    std::ranges::sort(held);
    return held;
}

void ItemListLayer::refill() {
    const auto withRoom = itemsWithRoom();
    // Emptying comes before filling. Every slot still taken then holds an item of withRoom, which
    // has at most six, so an item without a slot is sure to find a free one below.
    for (Widget* slot : itemButtons)
        if (itemIn(slot) != ItemType::NONE && std::ranges::count(withRoom, itemIn(slot)) == 0)
            empty(slot);
    for (ItemType item : withRoom) {
        if (findSlot(item))
            continue;
        put(findSlot(ItemType::NONE), item, UNSELECTED, pictureOf(item));
        if (item == ItemType::KETTLE && DataManager::getInstance().getKettleFlg())
            setVisible(item, false);
    }
}

void ItemListLayer::empty(Widget* slot) {
    // Compared before put overwrites the tag, or the selection would outlive its item.
    if (currentItemType == itemIn(slot))
        currentItemType = ItemType::NONE;
    put(slot, ItemType::NONE, EMPTIED, Constants::ImageFileName::BLACK);
    // The kettle's slot is hidden while it stands on the hearth, and the next item must not be.
    slot->setVisible(true);
}

void ItemListLayer::setVisible(ItemType type, bool visible) {
    if (Widget* slot = findSlot(type))
        slot->setVisible(visible);
    if (currentItemType == type)
        select(nullptr);
}

void ItemListLayer::showItemViewLayer(ItemType type) {
    const auto view = ItemViewLayer::createWithItemType(type);
    currentItemView = view;
    SceneManager::addOverlay(view);
}

void ItemListLayer::loadTexture() {
    for (int i = 0; i < maxItemCount; ++i)
        itemImages[i]->loadPicture(pictureOf(itemIn(itemButtons[i])));
}

int ItemListLayer::getCurrentItemCount() const {
    return maxItemCount - static_cast<int>(std::ranges::count(itemButtons, ItemType::NONE, itemIn));
}

std::array<ItemType, ItemListLayer::maxItemCount> ItemListLayer::getSlotItems() const {
    std::array<ItemType, maxItemCount> held{};
    std::ranges::transform(itemButtons, held.begin(), itemIn);
    return held;
}

// Answers without changing the bar. With six slots taken, an item of use still fits if at least
// one slot holds a leftover, because itemsWithRoom would then put the leftover behind it. Six
// items of use leave no room.
bool ItemListLayer::hasRoomFor(ItemType type) const {
    if (findSlot(type) || findSlot(ItemType::NONE))
        return true;
    return isOfUseNow(type) && !std::ranges::all_of(itemButtons, isOfUseNow, itemIn);
}

Vec2 ItemListLayer::getItemPosition(ItemType type) const {
    const Widget* slot = findSlot(type);
    return slot ? slot->getPosition() : Vec2{};
}

// Finds the leftmost match by tag. Asked for NONE it gives the first free slot, which refill and
// hasRoomFor rely on, and null then means a full bar.
Widget* ItemListLayer::findSlot(ItemType type) const {
    const auto slot = std::ranges::find(itemButtons, type, itemIn);
    return slot == itemButtons.end() ? nullptr : *slot;
}

void ItemListLayer::tapSlot(Widget* slot) {
    if (slot->getOpacity() != SELECTED) {
        select(slot);
        playSound(Sound::YES_BTN, 0.5f);
        return;
    }
    // The slot is the selected one here, so currentItemType is its item. If that item is already
    // open zoomed, the tap does nothing.
    ItemViewLayer* open = openItemView();
    if (!open) {
        showItemViewLayer(currentItemType);
    } else if (open->getItemType() != currentItemType) {
        // The block of 0.5 seconds outlasts the 0.2 that the old view takes to close, so no tap
        // falls between the two views.
        blockTouches(0.5f);
        open->close();
        // The item is copied now, so a change of selection during the wait does not alter which
        // view opens.
        after(ItemViewLayer::CLOSE_SECONDS, [this, item = currentItemType] { showItemViewLayer(item); });
    }
}

ItemViewLayer* ItemListLayer::openItemView() const {
    return ItemViewLayer::exists(currentItemView) ? currentItemView : ItemViewLayer::frontmost();
}

void ItemListLayer::select(Widget* chosen) {
    // With null no slot matches, so all of them become unselected.
    for (Widget* slot : itemButtons)
        slot->setOpacity(slot == chosen ? SELECTED : UNSELECTED);
    currentItemType = chosen ? itemIn(chosen) : ItemType::NONE;
}
