/*
 * Forwards each call to the object that keeps the state, so nothing is stored here. Conditions go
 * through the progress manager and items through the item manager, for questions and changes
 * alike, while a found animal goes to the game scene's bonus list.
 */
#include "Manager/Shorthand.h"

#include "Layer/BonusListLayer.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Scene/GameScene.h"

bool isComplate(ConditionType condition) {
    return ProgressManager::getInstance().getCondition(condition).isComplate();
}

void complate(ConditionType condition) {
    ProgressManager::getInstance().complateCondition(condition);
}

bool isGet(ItemType item) {
    return ItemManager::getInstance().getItem(item).isGet();
}

bool isUse(ItemType item) {
    return ItemManager::getInstance().getItem(item).isUse();
}

ItemType selectedItem() {
    return ItemManager::getInstance().getCurrentItemType();
}

void giveItem(ItemType item) {
    ItemManager::getInstance().addItem(item);
}

void useUp(ItemType item) {
    ItemManager::getInstance().removeItem(item);
}

void exchange(ItemType used, ItemType given) {
    useUp(used);
    giveItem(given);
}

void findAnimal(LocationType animal) {
    // When the game scene is not the current one, the find is neither counted nor saved.
    if (const auto* scene = SceneManager::getGameScene())
        scene->getBonusListLayer()->addGinger(animal);
}

void playSound(const char* file, float factor) {
    SoundManager::getInstance().soundEffect(file, factor);
}

void playSoundAfter(float seconds, const char* file, float factor) {
    // The delay moves from first argument to last, which picks the overload that waits on a timer
    // of the current scene; if that scene ends first, the sound is not played.
    SoundManager::getInstance().soundEffect(file, factor, seconds);
}

void ignoreInput(float seconds) {
    GameManager::getInstance().beginIgnoringInteractionEvents(seconds);
}

void blockTouches(float seconds) {
    GameManager::getInstance().createTouchBlockLayer(seconds);
}
