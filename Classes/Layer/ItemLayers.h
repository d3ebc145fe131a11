#pragma once

#include "Constants/Ids.h"
#include "Layer/BaseLayer.h"

// A zoomed item's picture that reacts to a tap.
class ItemLayer : public Widget {
public:
    static constexpr auto TWINKLE_LAYER_NAME = "ItemTwinkle.csb";
    static Ref<ItemLayer> create() { return make<ItemLayer>(); }
    explicit ItemLayer(ItemType type = ItemType::NONE);

    ItemType getItemType() const { return itemType; }
    // Unlike BaseLayer's, it pays no heed to the modal lock.
    static void setWidgetEvent(Widget* widget, Callback callback) { onTouchEnd(widget, std::move(callback)); }

protected:
    // Fades over to another picture with input held off, and then calls back.
    void changeTexture(const char* fileName, Callback callback);
    // Lays a layout over the picture, to appear half a second from now.
    void setRootNode(Ref<Node> root);
    // Twinkles while a tap would do something, as the room's live things do.
    void twinkleIf(bool answersTap);

    ItemType itemType;

private:
    Ref<Node> twinkle;
};

// The kettle. A tap lifts its lid, on nothing, on water or on steam.
class Kettle : public ItemLayer {
public:
    static constexpr auto LAYER_NAME = "Kettle.csb";
    static Ref<Kettle> createWithItemType(ItemType type) { return make<Kettle>(type); }
    explicit Kettle(ItemType type);

    void canRemove() {}
};

// The ice mould. Once it is frozen, a tap turns out the spring.
class SpringCase : public ItemLayer {
public:
    static constexpr auto LAYER_NAME = "SpringCase.csb";
    static Ref<SpringCase> createWithItemType(ItemType type) { return make<SpringCase>(type); }
    explicit SpringCase(ItemType type);
};

// The medicine. A tap opens its carton.
class Drug : public ItemLayer {
public:
    static constexpr auto LAYER_NAME = "Drug.csb";
    static Ref<Drug> createWithItemType(ItemType type) { return make<Drug>(type); }
    explicit Drug(ItemType type);
};

// Any item, tied up with a ribbon. None in the room is.
class ItemBox : public ItemLayer {
public:
    static constexpr auto LAYER_NAME = "ItemBox.csb";
    static Ref<ItemBox> createWithItemType(ItemType type) { return make<ItemBox>(type); }
    explicit ItemBox(ItemType type) : ItemLayer(type) { setRootNode(loadLayout(LAYER_NAME)); }

    void setupObjects() {}
    void cut() {}
};
