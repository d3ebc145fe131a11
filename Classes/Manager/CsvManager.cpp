/*
 * Caches tables by file name, reads them on demand and hands the progress tables to SavedProgress
 * as one save. Lookups and edits go through getCsvData, which turns to createCsvData for a table
 * not cached yet. Saves meet in writeAll, called by a progress table's saver or, after saveAll, at
 * the end of the event. It passes on the bytes and starts watchSaves, which looks for failures
 * until the saving is over.
 */
#include "Manager/CsvManager.h"

#include "Common/Language.h"
#include "Constants/CsvConstants.h"
#include "Constants/MessageConstants.h"
#include "Engine/Scene/Director.h"
#include "Layer/FrameLayer.h"
#include "Manager/Installation.h"
#include "Manager/SavedProgress.h"
#include "Manager/SceneManager.h"

#include <algorithm>

using namespace CsvConstants;

namespace {

// The tables of one save: the hints of every language, so that a switch of language loses none.
std::vector<std::string> progressTables() {
    return {FileName::ITEM, FileName::CONDITION, FileName::HINT, FileName::EN_HINT};
}

} // namespace

void CsvManager::errorCheck() {
    Installation::check();
}

// The hint name is swapped before the lookup, so each language's hint table has its own cache
// entry.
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
    auto loaded = SavedProgress::load(progress);
    for (auto& [name, table] : loaded)
        table->setSaver([this] { return writeAll(); });
    // merge moves over only the names the cache lacks. A table already in use is not replaced by
    // the copy from disk, and references to it stay good.
    tables.merge(loaded);
    return *tables.at(fileName);
}

void CsvManager::saveAll() {
    saveRequested = true;
    // Three calls in one event queue this three times, but the first to run clears the flag and
    // the other two write nothing.
    Engine::Director::get().atEventEnd([this] {
        if (std::exchange(saveRequested, false))
            writeAll();
    });
}

bool CsvManager::writeAll() {
    std::map<std::string, std::string> files;
    const auto progress = progressTables();
    for (const auto& [name, table] : tables)
        if (std::ranges::count(progress, name) > 0)
            files[name] = table->toFileBytes();
    if (!files.empty())
        SavedProgress::saveLater(files);
    watchSaves();
    return !reportFailures();
}

void CsvManager::watchSaves() {
    if (watchingSaves || !SavedProgress::isSaving())
        return;
    // A failure is told once the save is over, which the frames do not wait for.
    watchingSaves = true;
    auto& clock = Engine::Director::get().clock();
    savesWatch = clock.every(WATCH_SECONDS, [this, &clock] {
        // This is read before the failures are. A save that ends between the two calls gets one
        // more tick; the other way round, its failure could be missed as the watch stops.
        const bool over = !SavedProgress::isSaving();
        reportFailures();
        if (over) {
            watchingSaves = false;
            clock.stop(savesWatch);
        }
    });
}

bool CsvManager::reportFailures() {
    if (!SavedProgress::reportFailedSaves())
        return false;
    // Once is enough: it is tried again at every save, and the log has each failure.
    static bool told = false;
    if (!std::exchange(told, true) && SceneManager::currentScene)
        FrameLayer::warn(localized(MessageConstants::FrameLayer::SAVE_FAILED,
                                   MessageConstants::FrameLayer::EN_SAVE_FAILED));
    return true;
}

void CsvManager::finishSaves() {
    SavedProgress::finishSaves();
    reportFailures();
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
