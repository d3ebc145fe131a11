#pragma once

#include "Constants/Ids.h"
#include "Layer/BaseLayer.h"

// One item, zoomed on a panel over the room. The header stays usable. Closing flies it back to its slot.
class ItemViewLayer : public BaseLayer {
public:
    static constexpr float CLOSE_SECONDS = 0.2f;

    // For the caller to add to the current scene.
    static Ref<ItemViewLayer> createWithItemType(ItemType type) { return make<ItemViewLayer>(type); }
    explicit ItemViewLayer(ItemType type);
    ~ItemViewLayer() override;

    // The newest that exists, whoever opened it; null if there is none.
    static ItemViewLayer* frontmost();
    // Whether this one still exists. Safe to ask of one that is gone.
    static bool exists(const ItemViewLayer* view);
    // A plain picture, or one that reacts to a tap.
    static Ref<Widget> createItem(ItemType type);

    ItemType getItemType() const { return itemType; }
    void close();

private:
    void initWithItemType(ItemType type);

    ItemType itemType = ItemType::NONE;
    Node* panel = nullptr;
    Ref<Widget> item;
};
