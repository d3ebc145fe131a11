#pragma once

#include "Constants/Ids.h"
#include "Layer/BaseLayer.h"
#include "Manager/Records.h"

#include <array>

// The item bar: six slots and the menu button. A first tap selects an item and a second shows it zoomed.
// A slot's tag is the item that it holds, and its opacity tells whether it is selected.
// The bar always shows as many of the held items as it has room for. Should more than six be held, those of
// the stage being played come first and the rest wait, by id, for the next slot that frees up.
class ItemViewLayer;

class ItemListLayer : public BaseLayer {
public:
    static constexpr int maxItemCount = 6;

    static Ref<ItemListLayer> create() { return make<ItemListLayer>(); }
    ItemListLayer();

    // Marks the item got, saves and gives it the first free slot. With `show` it is also shown zoomed,
    // unless a zoomed view is open.
    void addItem(ItemType type, bool show);
    // Empties the item's slot. With `use`, an item that had a slot is marked used and saved, and the slot
    // goes to the next held item that is waiting for room.
    void removeItem(ItemType type, bool use);
    // A hidden item keeps its slot, but not the selection.
    void setVisible(ItemType type, bool visible);
    using BaseLayer::setVisible;
    void showItemViewLayer(ItemType type);
    // Takes the slots' pictures afresh.
    void loadTexture();

    ItemType getCurrentItemType() const { return currentItemType; }
    int getCurrentItemCount() const;
    // Whether the item would be shown once got. A full bar makes room for an item that the stage being
    // played can use by letting a leftover that it cannot use wait.
    bool hasRoomFor(ItemType type) const;
    // From left to right, NONE for an empty slot.
    std::array<ItemType, maxItemCount> getSlotItems() const;
    // Zero for an item that has no slot.
    Vec2 getItemPosition(ItemType type) const;
    void output() const {}

private:
    void setupItemObjects() { items = Item::all(); }
    // Fills the bar from the table, in the order of the ids.
    void setItems();
    // The held items that the bar has room for, in the order of the ids.
    std::vector<ItemType> itemsWithRoom() const;
    // Makes the slots show those items. An item keeps its slot, and one that comes takes the first free slot.
    void refill();
    void empty(Widget* slot);
    Widget* findSlot(ItemType type) const;
    // The bar's own view while it is open, or else one that another part opened.
    ItemViewLayer* openItemView() const;
    void tapSlot(Widget* slot);
    // Null selects nothing.
    void select(Widget* chosen);

    std::array<Widget*, maxItemCount> itemButtons{};
    std::array<Sprite*, maxItemCount> itemImages{};
    std::vector<Item> items;
    ItemType currentItemType = ItemType::NONE;
    // The last view that the bar opened. Not kept alive, so it is looked at only while it exists.
    ItemViewLayer* currentItemView = nullptr;
    // A press longer than longTapTime would not be a tap, but nothing times the presses.
    static constexpr float longTapTime = 0.2f;
    float touchTime = 0;
};
