#pragma once

#include "Common/Singleton.h"
#include "Engine/Storage/Settings.h"

// The settings and one-time flags that live outside the progress tables. Each write is stored at once.
class DataManager : public Singleton<DataManager> {
public:
    static constexpr auto INITIAL_SETTING = "initialSetting";
    static constexpr auto SE = "se";
    static constexpr auto BGM = "bgm";
    static constexpr auto KETTLE_ON_IRORI = "flg";
    static constexpr auto LINE = "line";
    static constexpr auto IS_REVIEW = "isReview";
    static constexpr auto MEMO = "Memo";
    static constexpr auto BACKGROUND_AT = "backgroundAt";
    static constexpr auto RECOVERY_AT = "recoveryAt";
    static constexpr auto CURRENT_STAGE = "currentStage";

    // What the game writes and reads. A stored file keeps whatever else it holds.
    inline static const Engine::Settings::Keys KEYS = {{INITIAL_SETTING, Engine::Settings::Kind::Bool},
                                                       {SE, Engine::Settings::Kind::Int},
                                                       {BGM, Engine::Settings::Kind::Int},
                                                       {KETTLE_ON_IRORI, Engine::Settings::Kind::Bool},
                                                       {LINE, Engine::Settings::Kind::Bool},
                                                       {IS_REVIEW, Engine::Settings::Kind::Bool},
                                                       {MEMO, Engine::Settings::Kind::Bool},
                                                       {BACKGROUND_AT, Engine::Settings::Kind::Int},
                                                       {RECOVERY_AT, Engine::Settings::Kind::Int},
                                                       {CURRENT_STAGE, Engine::Settings::Kind::Int}};

    DataManager() {
        Engine::Settings::setKeys(KEYS);
        initialSetting();
    }

    // Turns both volumes up on the very first run.
    void initialSetting();
    bool isInitialSetting() const { return Engine::Settings::getBool(INITIAL_SETTING); }

    // In percent.
    void saveSeVolume(int volume) { Engine::Settings::setInt(SE, volume); }
    void saveBgmVolume(int volume) { Engine::Settings::setInt(BGM, volume); }
    int getSeVolume() const { return Engine::Settings::getInt(SE); }
    int getBgmVolume() const { return Engine::Settings::getInt(BGM); }

    // The kettle stands on the hearth (irori).
    void saveKettleIroriFlg(bool onHearth) { Engine::Settings::setBool(KETTLE_ON_IRORI, onHearth); }
    bool getKettleFlg() const { return Engine::Settings::getBool(KETTLE_ON_IRORI); }

    // The follow-us popup has been shown.
    void saveLineAt() { Engine::Settings::setBool(LINE, true); }
    bool isShowLineAt() const { return Engine::Settings::getBool(LINE); }

    // A review has been asked for since the title was last shown.
    void saveReviewFlg(bool asked = true) { Engine::Settings::setBool(IS_REVIEW, asked); }
    bool isReview() const { return Engine::Settings::getBool(IS_REVIEW); }

    void unlockMemo() { Engine::Settings::setBool(MEMO, true); }
    bool isMemoUnlocked() const { return Engine::Settings::getBool(MEMO); }

    // In seconds since the epoch.
    void saveBackgroundAt();
    void saveRecoveryAt(int time) { Engine::Settings::setInt(RECOVERY_AT, time); }
    int getBackgroundAt() const { return Engine::Settings::getInt(BACKGROUND_AT); }
    int getRecoveryTime() const { return Engine::Settings::getInt(RECOVERY_AT); }
};
