#pragma once

#include "Common/CsvData.h"
#include "Common/Singleton.h"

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

private:
    CsvData& createCsvData(const std::string& fileName);
    bool writeAll();

    std::map<std::string, std::unique_ptr<CsvData>> tables;
    bool saveRequested = false;
};
