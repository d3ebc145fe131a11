#pragma once

// These numbers are the row ids in players' saves, so they never change.

// What the player can carry or find; also known as ItemManager::ItemType.
enum class ItemType {
    NONE = 0,
    MINI_GAME_1 = 1, // not items: they tell GameLayer which game to host
    MINI_GAME_2 = 2,

    // The escape.
    EXTINGUISHER = 1001,
    KNIFE = 1002,
    BREAD = 1003,
    GOGGLES = 1004,
    KETTLE = 1005,
    ICE_DISH = 1006, // the ice mould
    MATCH = 1007,
    LEVER = 1008,
    MAGNET = 1009,
    BANANA = 1010,
    BOND = 1011, // sticky bait
    FISHING_ROD = 1012,
    NO_IMAGE = 1013, // never given
    PICKEL = 1014,   // the ice pick
    GOLF_CLUB = 1015,
    SPRING = 1016,
    SPANNER = 1017,
    MAGURO = 1018, // the tuna
    KEY_DOOR = 1019,
    KEY_SUITCASE = 1020,
    PHONE = 1021,
    DRUG = 1022, // the medicine

    // The hunt.
    FISHING_ROD_2 = 1023,
    MAGURO_2 = 1024,
    BAT = 1025,
    LEVER_2 = 1026,
    MAGNET_2 = 1027,
    KEY_DOOR_2 = 1028,
    KNIFE_2 = 1029,
    BREAD_2 = 1030,
    BREAD_3 = 1031, // toast

    // The hidden animals. They never enter the item bar.
    BONUS_DOLPHIN = 1101,
    BONUS_PENGUIN = 1102,
    BONUS_BEER_FISHING = 1103,
    BONUS_BEER_STAND = 1104,
    BONUS_GULL = 1105,
    BONUS_MAMMOTH = 1106,
    BONUS_WHALE = 1107,
    BONUS_MAGURO = 1108,
};

// The steps that the game remembers; also known as ProgressManager::ConditionType.
enum class ConditionType {
    TUTORIAL_SHOWN = 2001,
    GAME_CLEARED = 2002,
    MINI_GAME_1_CLEARED = 2003,
    MINI_GAME_2_CLEARED = 2004,
    DOOR_CODE_SOLVED = 2005,
    DOOR_UNLOCK_SHOWN = 2006,
    PHONE_UNLOCKED = 2007,
    MINI_GAME_2_INSTALLED = 2008,
    STORE_PASSWORD_ACCEPTED = 2009,
    TV_BOTTOM_SOLVED = 2010,
    TV_BOTTOM_OPEN = 2011,
    TV_LEFT_BOTTOM_SOLVED = 2012,
    TV_LEFT_BOTTOM_OPEN = 2013,
    TV_LEFT_TOP_SOLVED = 2014,
    TV_LEFT_TOP_OPEN = 2015,
    MINI_GAME_1_REWARD_SHOWN = 2016,
    MINI_GAME_2_REWARD_SHOWN = 2017,
    SUITCASE_OPEN = 2019,
    REFRIGERATOR_BOTTOM_SOLVED = 2021,
    REFRIGERATOR_BOTTOM_OPEN = 2022,
    REFRIGERATOR_TOP_SOLVED = 2023,
    REFRIGERATOR_TOP_OPEN = 2024,
    REFRIGERATOR_MINI_SOLVED = 2025,
    REFRIGERATOR_MINI_OPEN = 2026,
    BLUE_BOX_SOLVED = 2027,
    BLUE_BOX_OPEN = 2028,
    MAGURO_SERVED = 2029,
    CABINET_CODE_SOLVED = 2030,
    CABINET_OPEN_SHOWN = 2031,
    BREAD_TOASTED = 2032,
    CLOCK_SOLVED = 2033,
    WHALE_AWAKE = 2034,
    KETTLE_BOILED = 2035,
    BINOCULARS_SOLVED = 2037,
    BED_MEDICINE_GIVEN = 2038,
    BREAD_CUT = 2040,
    ICE_DISH_FILLED = 2041,
    DRUG_OPENED = 2042,
    KETTLE_FILLED = 2043,
    FAUCET_SOLVED = 2044,
    FAUCET_WATER_ON = 2045,
    RED_DRAWER_BOTTOM_SOLVED = 2046,
    RED_DRAWER_BOTTOM_OPEN = 2047,
    RED_DRAWER_TOP_SOLVED = 2048,
    RED_DRAWER_TOP_OPEN = 2049,
    SWEATER_DOOR_UNLOCKED = 2050,
    FISH_CAUGHT = 2051,
    BLACK_SOLVED = 2052,
    BLACK_OPEN = 2053,
    FIREPLACE_OPEN = 2054,
    FIREPLACE_SOLVED = 2055,
    ICE_DISH_FROZEN = 2056,
    WINDOW_OPEN = 2057,
    WINDOW_SOLVED = 2058,
    DOOR_ICE_BROKEN = 2059,
    MAMMOTH_ICE_BROKEN = 2060,
    FIRE_EXTINGUISHED = 2061,

    // The hunt.
    DOLPHIN_KNIFE_USED = 2101,
    BONUS_BREAD_CUT = 2102,
    BONUS_MAGURO_SERVED = 2103,
    RECORDER_PLAYED = 2104,
    BONUS_BREAD_TOASTED = 2105,
};

// The hidden animals, numbered as their items; also known as BonusListLayer::LocationType.
enum class LocationType {
    DOLPHIN = 1101,
    PENGUIN = 1102,
    BEER_FISHING = 1103,
    BEER_STAND = 1104,
    GULL = 1105,
    MAMMOTH = 1106,
    WHALE = 1107,
    MAGURO = 1108,
};

constexpr ItemType itemOf(LocationType animal) {
    return static_cast<ItemType>(animal);
}

// What the hunt for the animals starts with.
inline constexpr ItemType HUNT_STARTING_ITEMS[]{ItemType::KNIFE_2, ItemType::KEY_DOOR_2, ItemType::BAT,
                                                ItemType::MAGNET_2};

namespace IdRange {
inline constexpr int FIRST_ITEM = 1001;
inline constexpr int FIRST_CONDITION = 2001;

constexpr bool isItem(int id) {
    return id < 2000;
}
constexpr bool isCondition(int id) {
    return id >= 2000 && id < 3000;
}
// The items that the hunt hands out, as against those of the escape.
constexpr bool isHuntItem(int id) {
    return id >= static_cast<int>(ItemType::FISHING_ROD_2) && id <= static_cast<int>(ItemType::BREAD_3);
}
constexpr bool isAnimal(int id) {
    return id > 1100 && id < 1200;
}
constexpr bool isHuntCondition(int id) {
    return id > 2100 && isCondition(id);
}
} // namespace IdRange
