#include "Layer/ItemLayers.h"

#include "Layer/NamedNodes.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/Shorthand.h"

ItemLayer::ItemLayer(ItemType type)
    : Widget(ItemManager::getInstance().getItemFileName(type)), itemType(type) {
    setTouchEnabled(true);
    setCascadeOpacity(true);
}

void ItemLayer::changeTexture(const char* fileName, Callback callback) {
    GameManager::getInstance().beginIgnoringInteractionEvents();
    runAction(sequence(
        fadeOut(0.5f), [this, fileName] { loadPicture(fileName); }, fadeIn(0.5f)));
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

Kettle::Kettle(ItemType type) : ItemLayer(type) {
    const auto layout = loadLayout(LAYER_NAME);
    addChild(layout);
    const NamedNodes inside(layout);
    inside.particles(ObjectName::PARTICLE)->setRemoveWhenFinished(true);
    inside.hide(ObjectName::PARTICLE);

    setWidgetEvent(this, [this, inside] {
        const bool boiled = isComplate(ConditionType::KETTLE_BOILED);
        inside.showIf(ObjectName::OPEN, true);
        inside.showIf(ObjectName::OBJ, boiled);
        inside.showIf(ObjectName::PARTICLE, boiled);
        inside.showIf(ObjectName::EMPTY, !isComplate(ConditionType::KETTLE_FILLED));
        setTouchEnabled(false);
        playSound(Sound::DOOR_CLOSE_LIGHT);
    });
}

SpringCase::SpringCase(ItemType type) : ItemLayer(type) {
    setWidgetEvent(this, [this] {
        if (itemType != ItemType::ICE_DISH || !isComplate(ConditionType::ICE_DISH_FROZEN))
            return;
        changeTexture(ItemPicture::SPRING, [this] {
            exchange(ItemType::ICE_DISH, ItemType::SPRING);
            itemType = ItemType::SPRING;
        });
    });
}

Drug::Drug(ItemType type) : ItemLayer(type) {
    setWidgetEvent(this, [this] {
        if (isComplate(ConditionType::DRUG_OPENED))
            return;
        complate(ConditionType::DRUG_OPENED);
        changeTexture(ItemPicture::DRUG1, [] { ItemManager::getInstance().loadTexture(); });
    });
}
