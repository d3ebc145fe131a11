#include "Manager/DataManager.h"

#include "Manager/TimeManager.h"

void DataManager::initialSetting() {
    if (isInitialSetting())
        return;
    saveSeVolume(100);
    saveBgmVolume(100);
    // Last, so that a kill before it cannot leave the game mute.
    Engine::Settings::setBool(INITIAL_SETTING, true);
}

void DataManager::saveBackgroundAt() {
    const auto now = TimeManager::getInstance().getCurrentTimeForInteger();
    Engine::Settings::setInt(BACKGROUND_AT, static_cast<int>(now));
}
