#pragma once

#include "Common/Singleton.h"
#include "Constants/FileNames.h"
#include "Constants/Ids.h"
#include "Engine/Core/Geometry.h"
#include "Manager/Records.h"

class ItemListLayer;

// The items' records and pictures, and the way to the item bar.
class ItemManager : public Singleton<ItemManager> {
public:
    // The manager, made by the first getInstance().
    static inline ItemManager* obj = nullptr;
    static ItemManager& getInstance() { return *(obj ? obj : obj = create()); }

    using ItemType = ::ItemType;
    using fileName = ItemPicture;

    Item getItem(ItemType type) const;
    // The ice mould and the medicine change their pictures as the game goes on.
    std::string getItemFileName(ItemType type) const;

    // Null outside the game scene, where all that follows does nothing. See ItemListLayer for each.
    ItemListLayer* getItemListLayer() const;
    void addItem(ItemType type);
    void removeItem(ItemType type);
    // Empties the slot without using the item up.
    void removeForItemListLayer(ItemType type);
    void setVisible(ItemType type, bool shown);
    void showItemViewLayer(ItemType type);
    void loadTexture();
    ItemType getCurrentItemType() const;
    int getCurrentItemCount() const;
    Engine::Vec2 getItemPosition(ItemType type) const;
    void output() const;
};
