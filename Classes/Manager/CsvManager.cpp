#include "Manager/CsvManager.h"

#include "Common/Language.h"
#include "Common/SaveFiles.h"
#include "Constants/CsvConstants.h"
#include "Engine/Scene/Director.h"
#include "Manager/SavedProgress.h"

#include <algorithm>

using namespace CsvConstants;

namespace {

// The tables of one save.
std::vector<std::string> progressTables() {
    return {FileName::ITEM, FileName::CONDITION, localized(FileName::HINT, FileName::EN_HINT)};
}

} // namespace

void CsvManager::errorCheck() {
    SavedProgress::checkInstallation();
}

CsvData& CsvManager::getCsvData(const std::string& fileName) {
    const std::string name =
        fileName == FileName::HINT ? localized(FileName::HINT, FileName::EN_HINT) : fileName;
    const auto cached = tables.find(name);
    return cached != tables.end() ? *cached->second : createCsvData(name);
}

CsvData& CsvManager::createCsvData(const std::string& fileName) {
    const auto progress = progressTables();
    if (std::ranges::count(progress, fileName) == 0)
        return *(tables[fileName] = CsvData::create(fileName));
    tables.merge(SavedProgress::load(progress));
    return *tables.at(fileName);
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
