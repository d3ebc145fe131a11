/*
 * Builds the item pictures that answer a tap inside a zoomed view. The constructors read the saved
 * conditions to set the twinkle and then register a tap handler, which reads the conditions again
 * because they may have changed. The mould and the medicine swap their picture through
 * changeTexture and settle the outcome in its callback, while the kettle reveals parts of a layout
 * laid over its picture.
 */
#include "Layer/ItemLayers.h"

#include "Layer/NamedNodes.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/Shorthand.h"
#include "ObjectLayers/Animations.h"

ItemLayer::ItemLayer(ItemType type)
    : Widget(ItemManager::getInstance().getItemFileName(type)), itemType(type) {
    setTouchEnabled(true);
    setCascadeOpacity(true);
}

void ItemLayer::changeTexture(const char* fileName, Callback callback) {
    GameManager::getInstance().beginIgnoringInteractionEvents();
    // The lambda keeps the bare fileName pointer for half a second, so the caller must pass a
    // string that lives on, such as a constant.
    runAction(sequence(
        fadeOut(0.5f), [this, fileName] { loadPicture(fileName); }, fadeIn(0.5f)));
    // One second is both fades of 0.5 together, so the callback runs once the new picture is fully
    // in. Only then is the hold on input let go.
    after(1, [callback = std::move(callback)] {
        callback();
        playSound(Sound::GREATE);
        GameManager::getInstance().endIgnoringInteractionEvents();
    });
}

void ItemLayer::setRootNode(Ref<Node> root) {
    root->setVisible(false);
    root->setPosition({});
    addChild(root);
    after(0.5f, [root] { root->setVisible(true); });
}

namespace {

constexpr auto TWINKLE = "twinkle";

} // namespace

void ItemLayer::twinkleIf(bool answersTap) {
    // The layout is loaded on the first call, whatever the answer; later calls only show or hide
    // it.
    if (!twinkle) {
        twinkle = loadLayout(TWINKLE_LAYER_NAME);
        twinkle->setLocalZ(1);
        addChild(twinkle);
        twinkle->runAction(twinkling(StartBy::FADING_OUT));
    }
    twinkle->child(TWINKLE)->setVisible(answersTap);
}

Kettle::Kettle(ItemType type) : ItemLayer(type) {
    const auto layout = loadLayout(LAYER_NAME);
    addChild(layout);
    const NamedNodes inside(layout);
    inside.particles(ObjectName::PARTICLE)->setRemoveWhenFinished(true);
    inside.hide(ObjectName::PARTICLE);

    twinkleIf(true);
    setWidgetEvent(this, [this, inside] {
        twinkleIf(false);
        const bool boiled = isComplate(ConditionType::KETTLE_BOILED);
        inside.showIf(ObjectName::OPEN, true);
        inside.showIf(ObjectName::OBJ, boiled);
        inside.showIf(ObjectName::PARTICLE, boiled);
        inside.showIf(ObjectName::EMPTY, !isComplate(ConditionType::KETTLE_FILLED));
        // The lid lifts once per view.
        setTouchEnabled(false);
        playSound(Sound::DOOR_CLOSE_LIGHT);
    });
}

SpringCase::SpringCase(ItemType type) : ItemLayer(type) {
    // Reads itemType at each call, so the test turns false as soon as the callback below has made
    // this the spring.
    const auto isFrozenMould = [this] {
        return itemType == ItemType::ICE_DISH && isComplate(ConditionType::ICE_DISH_FROZEN);
    };
    twinkleIf(isFrozenMould());
    setWidgetEvent(this, [this, isFrozenMould] {
        if (!isFrozenMould())
            return;
        twinkleIf(false);
        changeTexture(ItemPicture::SPRING, [this] {
            exchange(ItemType::ICE_DISH, ItemType::SPRING);
            itemType = ItemType::SPRING;
        });
    });
}

Drug::Drug(ItemType type) : ItemLayer(type) {
    twinkleIf(!isComplate(ConditionType::DRUG_OPENED));
    setWidgetEvent(this, [this] {
        if (isComplate(ConditionType::DRUG_OPENED))
            return;
        twinkleIf(false);
        // Set before the fade starts, so a further tap already finds the carton opened.
        complate(ConditionType::DRUG_OPENED);
        changeTexture(ItemPicture::DRUG1, [] { ItemManager::getInstance().loadTexture(); });
    });
}
