#pragma once

#include "Common/CsvData.h"
#include "Common/Singleton.h"
#include "Engine/Action/Scheduler.h"

// Owns the progress tables, which are read together as one save at the first use of any of them, and saves
// them.
class CsvManager : public Singleton<CsvManager> {
public:
    // The cache, made by the first getInstance().
    static inline CsvManager* csvManager = nullptr;
    static CsvManager& getInstance() { return *(csvManager ? csvManager : csvManager = create()); }

    // Checks the installation first: see errorCheck.
    CsvManager() { errorCheck(); }

    // "Hint.csv" stands for the hint table of the device's language.
    CsvData& getCsvData(const std::string& fileName);

    // The progress save: every table that has been read, all or nothing. The saves asked for during one
    // frame or touch event are written together at its end, so a deed of several steps is never half saved.
    // A save that the disk refuses is logged and said once on screen, and the progress stays in memory for
    // the next one.
    void saveAll();

    // Saves the table at once: a progress table with all the others, as one save.
    bool save(const std::string& fileName) { return getCsvData(fileName).save(); }
    bool addValue(const std::string& fileName, CsvData::Row row);
    bool removeValue(const std::string& fileName, const std::string& id);
    bool setValue(const std::string& fileName, const std::string& id, const std::string& key,
                  const std::string& value);
    // Throws a Installation::InstallationError if a read-only copy of a progress table is missing or
    // damaged, before any save is read.
    void errorCheck();

    // Returns once every save asked for is on the disk, or has failed and been told.
    void finishSaves();

private:
    static constexpr float WATCH_SECONDS = 0.1f;

    CsvData& createCsvData(const std::string& fileName);
    // Asks for a save of every cached progress table. False if a save is known to have failed since the
    // last was told.
    bool writeAll();
    void watchSaves();
    // Logs the saves that failed, and tells the player of the first; whether there were any.
    bool reportFailures();

    std::map<std::string, std::unique_ptr<CsvData>> tables;
    bool saveRequested = false, watchingSaves = false;
    Engine::TaskId savesWatch = 0;
};
