#include "Manager/ProgressManager.h"

#include "Common/Common.h"
#include "Common/UntilNewGame.h"
#include "Constants/Constants.h"
#include "Engine/Core/Log.h"
#include "Layer/HintViewLayer.h"
#include "Manager/CsvManager.h"
#include "Manager/DataManager.h"
#include "Manager/ItemManager.h"
#include "Manager/MemoManager.h"
#include "Manager/SceneManager.h"

#include <algorithm>

using Brisel::Common::to_string;

namespace {

bool holds(int id, const std::string& key) {
    if (IdRange::isItem(id)) {
        const Item item = Item::createWithId(to_string(id));
        return key == CsvConstants::Keys::Item::IS_GET ? item.isGet() : item.isUse();
    }
    if (IdRange::isCondition(id))
        return Condition::createWithId(to_string(id)).isComplate();
    return Hint::createWithId(to_string(id)).isOpen();
}

bool isOutOfDate(const Hint& hint) {
    const auto ids = hint.getConditionIds();
    auto keys = hint.getConditionKeys();
    keys.resize(ids.size());
    for (size_t i = 0; i < ids.size(); ++i)
        if (holds(Brisel::Common::stoi(ids[i]), keys[i]))
            return true;
    return false;
}

template <class Kind>
void resetEvery() {
    for (Kind& record : Kind::all())
        record.reset();
}

int numberOf(ProgressManager::FusumaType door) {
    return static_cast<int>(door);
}

} // namespace

Condition ProgressManager::getCondition(ConditionType type) const {
    return Condition::createWithId(to_string(type));
}

void ProgressManager::complateCondition(ConditionType type) {
    getCondition(type).complate();
    CsvManager::getInstance().saveAll();
}

Hint ProgressManager::getHint() const {
    const auto hints = Hint::all();
    if (hints.empty())
        return Hint::createWithId("");
    return *std::find_if_not(hints.begin(), hints.end() - 1, isOutOfDate);
}

void ProgressManager::provideIncentive() {
    auto& memo = MemoManager::getInstance();
    if (memo.movieRequested) {
        DataManager::getInstance().unlockMemo();
        memo.movieRequested = false;
        memo.show();
        return;
    }
    Hint hint = getHint();
    hint.releaseHint();
    SceneManager::addOverlay(HintViewLayer::create(&hint), Constants::ZOrder::HINT);
    CsvManager::getInstance().saveAll();
}

void ProgressManager::resetAllData() {
    fusumaValues = DEFAULT_FUSUMA_VALUES;
    for (const auto& reset : NewGame::resets())
        reset();
    DataManager::getInstance().saveKettleIroriFlg(false);

    resetEvery<Hint>();
    resetEvery<Item>();
    resetEvery<Condition>();
    auto& tables = CsvManager::getInstance();
    tables.saveAll();
    for (const char* name : {Hint::TABLE, Item::TABLE, Condition::TABLE})
        tables.getCsvData(name).output();
}

void ProgressManager::resetGingerBread() {
    fusumaValues = DEFAULT_FUSUMA_VALUES;
    for (Item& item : Item::all())
        if (IdRange::isAnimal(item.getItemId()))
            item.reset();
    for (Condition& condition : Condition::all())
        if (IdRange::isHuntCondition(condition.getConditionId()))
            condition.reset();

    using enum ItemType;
    const auto& items = ItemManager::getInstance();
    for (ItemType toFind : {FISHING_ROD_2, BREAD_2, LEVER_2, MAGURO_2, BREAD_3})
        items.getItem(toFind).reset();
    for (ItemType given : HUNT_STARTING_ITEMS) {
        items.getItem(given).reset();
        items.getItem(given).obtainItem();
    }
    CsvManager::getInstance().saveAll();
}

std::string ProgressManager::getFusumaFileName(FusumaType door) const {
    std::string name = "fusuma" + to_string(fusumaValues.at(numberOf(door) - 1)) + ".png";
    Engine::Log::debug("%s", name.c_str());
    return name;
}

void ProgressManager::setFusumaValue(FusumaType door, int value) {
    fusumaValues.at(numberOf(door) - 1) = numberOf(door) * 100 + value;
}

bool ProgressManager::getFusumaFlg(FusumaType door, int bit) const {
    return (fusumaValues.at(numberOf(door) - 1) - numberOf(door) * 100) >> bit & 1;
}
