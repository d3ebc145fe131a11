#pragma once

#include "Common/Singleton.h"
#include "Constants/Ids.h"
#include "Manager/Records.h"

#include <array>

// What has happened in the game, which hint fits, and the starts of a new game and of the hunt.
class ProgressManager : public Singleton<ProgressManager> {
public:
    // The manager, made by the first getInstance().
    static inline ProgressManager* obj = nullptr;
    static ProgressManager& getInstance() { return *(obj ? obj : obj = create()); }

    using ConditionType = ::ConditionType;
    enum class FusumaType { FIRST = 1, SECOND = 2 };

    Condition getCondition(ConditionType type) const;
    // Saves.
    void complateCondition(ConditionType type);

    // The first hint that is not out of date, or else the last.
    Hint getHint() const;
    // The reward for a watched video: the memo pad if that was asked for, otherwise the current hint.
    void provideIncentive();

    // A new game.
    void resetAllData();
    // A fresh hunt for the animals, with its starting items. The escape stays as it is.
    void resetGingerBread();

    // Two sliding doors (fusuma), each with a picture for every value. The room has none.
    std::string getFusumaFileName(FusumaType door) const;
    void setFusumaValue(FusumaType door, int value);
    bool getFusumaFlg(FusumaType door, int bit) const;

private:
    static constexpr std::array DEFAULT_FUSUMA_VALUES{100, 200};
    std::array<int, 2> fusumaValues = DEFAULT_FUSUMA_VALUES;
};
