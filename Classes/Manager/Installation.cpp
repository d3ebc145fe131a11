#include "Manager/Installation.h"

#include "Common/Common.h"
#include "Constants/CsvConstants.h"
#include "Constants/Ids.h"
#include "Engine/Storage/Checksum.h"
#include "Engine/Storage/Files.h"

#include <algorithm>
#include <cerrno>

using namespace CsvConstants;
using ProgressTable::Table;

namespace Installation {
namespace {

[[noreturn]] void isDamaged(const std::string& fileName, const std::string& fault) {
    throw InstallationError("The game's installation is damaged: its " + fileName + " " + fault +
                            ". Please install the game again.");
}

std::string bytesOf(const std::string& fileName) {
    const std::string path = Engine::Files::find(fileName);
    if (path.empty())
        isDamaged(fileName, "is missing");
    auto bytes = Engine::Files::read(path);
    if (!bytes)
        isDamaged(fileName, Engine::Files::whatIsWrong(errno));
    return std::move(*bytes);
}

const std::map<std::string, Engine::FileSum>& sums() {
    static const auto sums = [] {
        std::map<std::string, Engine::FileSum> sums;
        const std::string file = Engine::CHECKSUMS_FILE;
        for (const auto& line : Brisel::Common::splitString(bytesOf(file), "\n")) {
            if (line.empty())
                continue;
            const auto sum = Engine::parseChecksumLine(line);
            if (!sum)
                isDamaged(file, "is damaged: \"" + line + "\" is no table's length and checksum");
            sums[sum->name] = *sum;
        }
        return sums;
    }();
    return sums;
}

bool hasFittingIds(const std::string& fileName, const Table& table) {
    return std::ranges::all_of(table.ids, [&](const std::string& id) {
        const int number = Brisel::Common::stoi(id);
        if (fileName == FileName::ITEM)
            return IdRange::isItem(number);
        return fileName == FileName::CONDITION ? IdRange::isCondition(number) : number >= 3000;
    });
}

// The table that holds a fact of a hint, by the range of its id.
std::string tableOf(int id, const std::string& hintTable) {
    if (IdRange::isItem(id))
        return FileName::ITEM;
    return IdRange::isCondition(id) ? FileName::CONDITION : hintTable;
}

} // namespace

const std::string& version() {
    static const std::string version = Engine::hexOf(Engine::checksum(bytesOf(Engine::CHECKSUMS_FILE)));
    return version;
}

const Table& table(const std::string& fileName) {
    static std::map<std::string, Table> tables;
    if (const auto known = tables.find(fileName); known != tables.end())
        return known->second;
    const std::string bytes = bytesOf(fileName);
    const auto sum = sums().find(fileName);
    if (sum == sums().end())
        isDamaged(fileName, std::string("is not listed in its ") + Engine::CHECKSUMS_FILE);
    if (!sum->second.matches(bytes))
        isDamaged(fileName, "is damaged: it holds " + std::to_string(bytes.size()) +
                                " bytes that are not the " + std::to_string(sum->second.length) +
                                " that were installed");
    Table table = ProgressTable::parse(bytes, ProgressTable::kindOf(fileName));
    if (table.fault.empty() && table.ids.empty())
        table.fault = "has no rows";
    if (table.fault.empty() && !hasFittingIds(fileName, table))
        table.fault = "holds ids of another table";
    if (!table.fault.empty())
        isDamaged(fileName, "is damaged: " + table.fault);
    return tables[fileName] = std::move(table);
}

void check() {
    version();
    for (const char* name : {FileName::ITEM, FileName::CONDITION, FileName::HINT, FileName::EN_HINT})
        table(name);
    for (const char* hints : {FileName::HINT, FileName::EN_HINT})
        for (const auto& id : table(hints).ids)
            for (const auto& fact : CsvData::getNestData(table(hints).cell(id, Keys::Hint::CONDITION_ID)))
                if (!table(tableOf(Brisel::Common::stoi(fact), hints)).has(fact))
                    isDamaged(hints,
                              "is damaged: the hint " + id + " names " + fact + ", which no table has");
}

} // namespace Installation
