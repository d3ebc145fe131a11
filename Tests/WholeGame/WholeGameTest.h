#pragma once

#include "Engine/Storage/CommitStore.h"
#include "Engine/Storage/Files.h"
#include "Manager/Records.h"
#include "Tests/Support/GameTest.h"
#include "Tools/Playtest/Walkthrough.h"

#include <filesystem>
#include <fstream>

// Every flag of the running game's progress, as '0' or '1'.
inline std::string progress() {
    std::string flags;
    for (int id = IdRange::FIRST_ITEM; id <= static_cast<int>(ItemType::BONUS_MAGURO); ++id)
        flags += {char('0' + isGet(ItemType{id})), char('0' + isUse(ItemType{id}))};
    for (int id = IdRange::FIRST_CONDITION; id <= static_cast<int>(ConditionType::BONUS_BREAD_TOASTED); ++id)
        flags += '0' + isComplate(ConditionType{id});
    for (const Hint& hint : Hint::all())
        flags += '0' + hint.isOpen();
    return flags;
}

// How many of something a long test is to try: the number in the environment variable, if it is set.
inline int countFrom(const char* variable, int otherwise) {
    const char* asked = std::getenv(variable);
    return asked ? std::stoi(asked) : otherwise;
}

// The long tests are cut into shares, numbered from 0, which CTest runs side by side.
class WholeGameTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    static constexpr int STEPS_IN_A_GAME = 84;

    // Leaves on disk the save of a game that has been played this far.
    void saveAfter(int steps) {
        inOwnProcess([&] {
            launch();
            for (Walkthrough walkthrough(*this); steps > 0 && walkthrough.step();)
                --steps;
        });
    }
};

// Ways of reading a save that change nothing it holds, each applied to the folder that has it.
namespace Readings {

// As another version of the game would have written it: the same tables under a record of its own.
inline void asAnotherVersion(const std::string& dir) {
    using Engine::CommitStore;
    for (const char* suffix : {"", ".previous"}) {
        const std::string path = dir + std::string(CommitStore::RECORD) + suffix;
        auto record = CommitStore::Record::parse(Engine::Files::read(path).value_or(""));
        if (!record)
            continue;
        record->version = "0badf00d";
        std::ofstream(path, std::ios::trunc) << record->text();
    }
}

inline void withoutRecords(const std::string& dir) {
    for (const auto& file : std::filesystem::directory_iterator(dir))
        if (file.path().filename().string().starts_with("Save.record"))
            std::filesystem::remove(file);
}

// The records alone damaged, every table sound.
inline void withRecordsDamaged(const std::string& dir) {
    for (const char* record : {"Save.record", "Save.record.previous"})
        if (std::filesystem::exists(dir + record)) {
            std::string bytes = Engine::Files::read(dir + record).value();
            bytes[bytes.size() / 2] ^= 0x04;
            std::ofstream(dir + record, std::ios::trunc) << bytes;
        }
}

inline const std::pair<const char*, void (*)(const std::string&)> ALL[] = {
    {"as it is", [](const std::string&) {}},
    {"without records", withoutRecords},
    {"as another version's", asAnotherVersion},
    {"with its records damaged", withRecordsDamaged},
};

} // namespace Readings
