/*
 * Runs a game on the GameTest fixture and checks what ProgressManager makes of it: which hint is
 * current as hints, items and conditions change, and what resetAllData and resetGingerBread put
 * back. Progress is changed through the same calls as in play, then compared in memory or, after a
 * reset, byte for byte in the saved tables. The current entries of the locks are static members
 * shared by the whole process, so their reset is tested by changing each of them first and looking
 * at it again.
 */
#include "Common/CsvData.h"
#include "Engine/Storage/Files.h"
#include "Manager/DataManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "MiniGames/StoreInput.h"
#include "ObjectLayers/Back/BinocularsInput.h"
#include "ObjectLayers/Back/BlackInput.h"
#include "ObjectLayers/Back/FireplaceInput.h"
#include "ObjectLayers/Back/RefrigeratorBottomInput.h"
#include "ObjectLayers/Back/RefrigeratorTopInput.h"
#include "ObjectLayers/Front/DoorInput.h"
#include "ObjectLayers/Front/ExtinguisherInput.h"
#include "ObjectLayers/Left/FaucetView.h"
#include "ObjectLayers/Left/RedDrawerBottomInput.h"
#include "ObjectLayers/Left/RedDrawerTopInput.h"
#include "ObjectLayers/Right/BlueBoxInput.h"
#include "ObjectLayers/Right/TvBottomInput.h"
#include "ObjectLayers/Right/TvLeftBottomInput.h"
#include "ObjectLayers/Right/TvLeftTopInput.h"
#include "Tests/Support/GameTest.h"

using namespace testing;

namespace {

using Progress = GameTest;

ProgressManager& progress() {
    return ProgressManager::getInstance();
}

// Changes an entry, and tells whether a new game puts it back.
template <class Entry, class Table>
bool isResetFrom(Entry& entry, const Table& changed) {
    // The start is copied before the change, since entry is a reference to the live value.
    // Comparing start with changed as well keeps a lock that already held the new value from
    // passing for one that was reset.
    const Table start = entry;
    entry = changed;
    progress().resetAllData();
    return entry == start && start != changed;
}

} // namespace

TEST_F(Progress, TheHintMovesOnWithHintsReadItemsGotAndItemsUsed) {
    start();
    const auto hint = [] { return progress().getHint().getHintId(); };
    // Releasing 3001 moves on to 3002, which waits for the drawer to be solved; that is why a
    // second release changes nothing.
    EXPECT_EQ(hint(), 3001);
    progress().getHint().releaseHint();
    EXPECT_EQ(hint(), 3002) << "the nudge gives way to the answer";
    progress().getHint().releaseHint();
    EXPECT_EQ(hint(), 3002) << "the answer stays";
    complate(ConditionType::RED_DRAWER_TOP_SOLVED);
    EXPECT_EQ(hint(), 3003);
    giveItem(ItemType::KEY_SUITCASE);
    EXPECT_EQ(hint(), 3004);
    useUp(ItemType::KEY_SUITCASE);
    EXPECT_EQ(hint(), 3005);
}

// Meets only the last condition of each hint and expects the next hint of the table in the
// following round. A hint that waited for anything more would still be current then, and the
// assertion would stop the loop.
TEST_F(Progress, EveryHintComesUpInTurnAndTheLastStays) {
    launch();
    for (const Hint& expected : Hint::all()) {
        // An assertion and not an expectation, because each round builds on the one before it.
        ASSERT_EQ(progress().getHint().getHintId(), expected.getHintId());
        // The least that puts it out of date.
        const std::string id = expected.getConditionIds().back();
        // The range that the id falls in tells what to do: complete a condition, release a hint,
        // or get or use an item. For an item the last key decides, as the keys run parallel to the
        // ids.
        if (IdRange::isCondition(std::stoi(id)))
            Condition::createWithId(id).complate();
        else if (!IdRange::isItem(std::stoi(id)))
            Hint::createWithId(id).releaseHint();
        else if (expected.getConditionKeys().back() == "isGet")
            Item::createWithId(id).obtainItem();
        else
            Item::createWithId(id).use();
    }
    // By now the last hint's own condition is met too, and with no hint after it the same one must
    // stay.
    EXPECT_EQ(progress().getHint().getHintId(), Hint::all().back().getHintId());
}

TEST_F(Progress, BothHintTablesFollowTheSameChain) {
    launch();
    const auto japanese = CsvData::create("Hint.csv"), english = CsvData::create("Hint_English.csv");
    // These columns decide which hint comes when. The texts are left out, as they differ by
    // language.
    for (const char* key : {"id", "conditionId", "conditionKey", "isOpen"})
        EXPECT_EQ(japanese->getValues(key), english->getValues(key)) << key;
}

TEST_F(Progress, ANewGameClearsEveryFlagButKeepsTheSettings) {
    startHunt();
    auto& settings = DataManager::getInstance();
    settings.saveKettleIroriFlg(true);
    // A first run sets the volume to 100, so 30 would show a reset.
    settings.saveSeVolume(30);
    settings.unlockMemo();
    progress().getHint().releaseHint();

    progress().resetAllData();
    // Every save holds the hints of both languages, so that a switch of language loses none; the other
    // language's are saved as they were.
    for (const char* name : {"Item.csv", "Condition.csv", "Hint_English.csv", "Hint.csv"})
        EXPECT_EQ(readFile(name), Engine::Files::read(Engine::Files::find(name))) << name;
    // The kettle's flag belongs to the progress and goes, while the volume and the unlocked memo
    // outlive it.
    EXPECT_FALSE(settings.getKettleFlg());
    EXPECT_EQ(settings.getSeVolume(), 30);
    EXPECT_TRUE(settings.isMemoUnlocked());
}

// Each lock is given its solution, and the reset must bring back what was there before.
TEST_F(Progress, ANewGameResetsTheScrewsAndEveryLockButTheLockersAndTheStores) {
    launch();
    EXPECT_TRUE(isResetFrom(ExtinguisherInput::currentColors, ExtinguisherInput::CORRECT_COLORS));
    EXPECT_TRUE(isResetFrom(BlueBoxInput::currentPassword, BlueBoxInput::CORRECT_PASSWORDS));
    EXPECT_TRUE(isResetFrom(TvBottomInput::currentScale, TvBottomInput::CORRECT_SCALE));
    EXPECT_TRUE(isResetFrom(TvLeftBottomInput::currentPasswords, TvLeftBottomInput::CORRECT_PASSWORDS));
    EXPECT_TRUE(isResetFrom(TvLeftTopInput::currentColors, TvLeftTopInput::CORRECT_COLORS));
    EXPECT_TRUE(isResetFrom(RedDrawerBottomInput::currentFileNames, RedDrawerBottomInput::CORRECT_FILENAMES));
    EXPECT_TRUE(isResetFrom(RefrigeratorTopInput::currentSize, RefrigeratorTopInput::CORRECT_SIZE));
    EXPECT_TRUE(isResetFrom(RefrigeratorBottomInput::currentSize, RefrigeratorBottomInput::CORRECT_SIZE));
    EXPECT_TRUE(isResetFrom(BinocularsInput::currentPasswords, BinocularsInput::CORRECT_PASSWORDS));
    EXPECT_TRUE(isResetFrom(FireplaceInput::currentPasswords, FireplaceInput::CORRECT_PASSWORDS));
    EXPECT_TRUE(isResetFrom(DoorInput::currentVisible, DoorInput::CORRECT_VISIBLE));
    EXPECT_TRUE(isResetFrom(RedDrawerTopInput::currentColorTypes, RedDrawerTopInput::CORRECT_COLOR_TYPES));
    // A mixed pattern serves as the change here, as long as it differs from the screws' start.
    EXPECT_TRUE(isResetFrom(FaucetView::currentScrewFlgs, std::array{false, true, false, true}));

    // For these two the entry still holds the solution after the reset, so it no longer equals its
    // start and the result is false.
    EXPECT_FALSE(isResetFrom(BlackInput::currentScaleX, BlackInput::CORRECT_SCALE_X));
    EXPECT_FALSE(isResetFrom(StoreInput::currentPassword, StoreInput::CORRECT_PASSWORDS));
}

TEST_F(Progress, AFreshHuntUndoesTheLastOneAndLeavesTheEscapeAlone) {
    using enum ItemType;
    writeHuntSave();
    // Read before the second save replaces the files: these bytes are what the reset has to arrive
    // at.
    const std::string items = readFile("Item.csv"), conditions = readFile("Condition.csv");
    writeHuntSave({.complete = {ConditionType::DOLPHIN_KNIFE_USED, ConditionType::BONUS_BREAD_TOASTED},
                   .used = {FISHING_ROD_2, MAGURO_2, BAT, LEVER_2, MAGNET_2, KEY_DOOR_2, KNIFE_2, BREAD_2,
                            BREAD_3, BONUS_DOLPHIN, BONUS_MAGURO}});
    launch();
    // The second save differs from the first only by the hunt's deeds, so equal files prove both
    // that those are undone and that the escape's flags were not touched.
    progress().resetGingerBread();
    EXPECT_EQ(readFile("Item.csv"), items);
    EXPECT_EQ(readFile("Condition.csv"), conditions);
}

TEST_F(Progress, TheMouldAndTheMedicineShowTheirLatestState) {
    launch();
    const auto picture = [](ItemType item) { return ItemManager::getInstance().getItemFileName(item); };
    // The rows build on each other and must keep their order: the picture that one step leaves,
    // such as iceDish_water.jpg, is the one that the next step of that item starts from.
    for (const auto& [item, step, before, then] :
         {std::tuple{ItemType::ICE_DISH, ConditionType::ICE_DISH_FILLED, "iceDish_not.jpg",
                     "iceDish_water.jpg"},
          {ItemType::ICE_DISH, ConditionType::ICE_DISH_FROZEN, "iceDish_water.jpg", "iceDish_cold.jpg"},
          {ItemType::DRUG, ConditionType::DRUG_OPENED, "drug_item.jpg", "drug1.jpg"},
          {ItemType::DRUG, ConditionType::BED_MEDICINE_GIVEN, "drug1.jpg", "drug2.jpg"}}) {
        EXPECT_EQ(picture(item), before);
        complate(step);
        EXPECT_EQ(picture(item), then);
    }
    // An item without a picture gives an empty name and not an error.
    EXPECT_EQ(picture(ItemType::NO_IMAGE), "");
    EXPECT_EQ(picture(ItemType{1032}), "bonus.jpg");
}
