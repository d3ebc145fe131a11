#include "Manager/ItemManager.h"

#include "Common/Common.h"
#include "Layer/ItemListLayer.h"
#include "Manager/SceneManager.h"
#include "Manager/Shorthand.h"
#include "Scene/GameScene.h"

namespace {

constexpr std::pair<ItemType, const char*> FIXED_PICTURES[]{
    {ItemType::NONE, ""},
    {ItemType::NO_IMAGE, ""},
    {ItemType::EXTINGUISHER, ItemPicture::EXTINGUISHER},
    {ItemType::KNIFE, ItemPicture::KNIFE},
    {ItemType::KNIFE_2, ItemPicture::KNIFE},
    {ItemType::BREAD, ItemPicture::BREAD},
    {ItemType::BREAD_2, ItemPicture::BREAD},
    {ItemType::BREAD_3, ItemPicture::BREAD},
    {ItemType::GOGGLES, ItemPicture::GOGGLES},
    {ItemType::KETTLE, ItemPicture::KETTLE},
    {ItemType::MATCH, ItemPicture::MATCH},
    {ItemType::LEVER, ItemPicture::LEVER},
    {ItemType::LEVER_2, ItemPicture::LEVER},
    {ItemType::MAGNET, ItemPicture::MAGNET},
    {ItemType::MAGNET_2, ItemPicture::MAGNET},
    {ItemType::BANANA, ItemPicture::BANANA},
    {ItemType::BOND, ItemPicture::BOND},
    {ItemType::FISHING_ROD, ItemPicture::FISHING_ROD},
    {ItemType::FISHING_ROD_2, ItemPicture::FISHING_ROD},
    {ItemType::PICKEL, ItemPicture::PICKEL},
    {ItemType::GOLF_CLUB, ItemPicture::GOLF_CLUB},
    {ItemType::SPRING, ItemPicture::SPRING},
    {ItemType::SPANNER, ItemPicture::SPANNER},
    {ItemType::MAGURO, ItemPicture::MAGURO},
    {ItemType::MAGURO_2, ItemPicture::MAGURO},
    {ItemType::BONUS_MAGURO, ItemPicture::MAGURO},
    {ItemType::KEY_DOOR, ItemPicture::KEY_DOOR},
    {ItemType::KEY_DOOR_2, ItemPicture::KEY_DOOR},
    {ItemType::KEY_SUITCASE, ItemPicture::KEY_SUITCASE},
    {ItemType::PHONE, ItemPicture::PHONE},
    {ItemType::BAT, ItemPicture::BAT},
    {ItemType::BONUS_DOLPHIN, ItemPicture::DOLPHIN},
    {ItemType::BONUS_PENGUIN, ItemPicture::PENGUIN},
    {ItemType::BONUS_BEER_FISHING, ItemPicture::BEER_FISHING},
    {ItemType::BONUS_BEER_STAND, ItemPicture::BEER_STAND},
    {ItemType::BONUS_GULL, ItemPicture::GULL},
    {ItemType::BONUS_MAMMOTH, ItemPicture::MAMMOTH},
    {ItemType::BONUS_WHALE, ItemPicture::WHALE},
};

const char* iceDishPicture() {
    if (isComplate(ConditionType::ICE_DISH_FROZEN))
        return ItemPicture::ICE_DISH_COLD;
    return isComplate(ConditionType::ICE_DISH_FILLED) ? ItemPicture::ICE_DISH_WATER
                                                      : ItemPicture::ICE_DISH_NOT;
}

const char* drugPicture() {
    if (isComplate(ConditionType::BED_MEDICINE_GIVEN))
        return ItemPicture::DRUG2;
    return isComplate(ConditionType::DRUG_OPENED) ? ItemPicture::DRUG1 : ItemPicture::DRUG;
}

} // namespace

Item ItemManager::getItem(ItemType type) const {
    return Item::createWithId(Brisel::Common::to_string(type));
}

std::string ItemManager::getItemFileName(ItemType type) const {
    if (type == ItemType::ICE_DISH)
        return iceDishPicture();
    if (type == ItemType::DRUG)
        return drugPicture();
    for (const auto& [item, picture] : FIXED_PICTURES)
        if (item == type)
            return picture;
    return fileName::BONUS;
}

ItemListLayer* ItemManager::getItemListLayer() const {
    const GameScene* scene = SceneManager::getGameScene();
    return scene ? scene->getItemListLayer() : nullptr;
}

void ItemManager::addItem(ItemType type) {
    if (auto* bar = getItemListLayer())
        bar->addItem(type, true);
}

void ItemManager::removeItem(ItemType type) {
    if (auto* bar = getItemListLayer())
        bar->removeItem(type, true);
}

void ItemManager::removeForItemListLayer(ItemType type) {
    if (auto* bar = getItemListLayer())
        bar->removeItem(type, false);
}

void ItemManager::setVisible(ItemType type, bool shown) {
    if (auto* bar = getItemListLayer())
        bar->setVisible(type, shown);
}

void ItemManager::showItemViewLayer(ItemType type) {
    if (auto* bar = getItemListLayer())
        bar->showItemViewLayer(type);
}

void ItemManager::loadTexture() {
    if (auto* bar = getItemListLayer())
        bar->loadTexture();
}

ItemType ItemManager::getCurrentItemType() const {
    const auto* bar = getItemListLayer();
    return bar ? bar->getCurrentItemType() : ItemType::NONE;
}

int ItemManager::getCurrentItemCount() const {
    const auto* bar = getItemListLayer();
    return bar ? bar->getCurrentItemCount() : 0;
}

Vec2 ItemManager::getItemPosition(ItemType type) const {
    const auto* bar = getItemListLayer();
    return bar ? bar->getItemPosition(type) : Vec2{};
}

void ItemManager::output() const {
    if (auto* bar = getItemListLayer())
        bar->output();
}
