#include "Manager/CsvManager.h"

#include "Common/Language.h"
#include "Common/SaveFiles.h"
#include "Constants/CsvConstants.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Director.h"

using namespace CsvConstants;

namespace {

// None for a table that holds no progress.
std::vector<std::string> flagKeysOf(const std::string& fileName) {
    if (fileName == FileName::ITEM)
        return {Keys::Item::IS_GET, Keys::Item::IS_USE};
    if (fileName == FileName::CONDITION)
        return {Keys::Condition::IS_COMPLATE};
    if (fileName == FileName::HINT || fileName == FileName::EN_HINT)
        return {Keys::Hint::IS_OPEN};
    return {};
}

} // namespace

CsvData& CsvManager::getCsvData(const std::string& fileName) {
    const std::string name =
        fileName == FileName::HINT ? localized(FileName::HINT, FileName::EN_HINT) : fileName;
    const auto cached = tables.find(name);
    return cached != tables.end() ? *cached->second : createCsvData(name);
}

CsvData& CsvManager::createCsvData(const std::string& fileName) {
    CsvData& table = *(tables[fileName] = CsvData::create(fileName));
    if (const auto flagKeys = flagKeysOf(fileName); !flagKeys.empty() && table.repair(flagKeys)) {
        Engine::Log::error("%s is damaged. Its sound rows are used, and the file is kept as %s.damaged",
                           fileName.c_str(), fileName.c_str());
        SaveFiles::keepDamagedCopy(fileName);
    }
    return table;
}

void CsvManager::saveAll() {
    saveRequested = true;
    Engine::Director::get().atEventEnd([this] {
        if (std::exchange(saveRequested, false))
            writeAll();
    });
}

void CsvManager::writeAll() {
    SaveFiles::Batch files;
    for (const auto& [name, table] : tables)
        files[name] = table->toFileBytes();
    if (!files.empty())
        SaveFiles::write(files);
}

bool CsvManager::addValue(const std::string& fileName, CsvData::Row row) {
    getCsvData(fileName).addValue(std::move(row));
    return true;
}

bool CsvManager::removeValue(const std::string& fileName, const std::string& id) {
    getCsvData(fileName).removeValue(id);
    return true;
}

bool CsvManager::setValue(const std::string& fileName, const std::string& id, const std::string& key,
                          const std::string& value) {
    getCsvData(fileName).setValue(id, key, value);
    return true;
}
