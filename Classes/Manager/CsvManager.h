#pragma once

#include "Common/CsvData.h"
#include "Common/Singleton.h"

// Owns the progress tables, each read at its first use, and saves them.
class CsvManager : public Singleton<CsvManager> {
public:
    // "Hint.csv" stands for the hint table of the device's language.
    CsvData& getCsvData(const std::string& fileName);

    // The progress save: every table that has been read, all or nothing. The saves asked for during one
    // frame or touch event are written together at its end, so a deed of several steps is never half saved.
    void saveAll();

    bool save(const std::string& fileName) { return getCsvData(fileName).save(); }
    bool addValue(const std::string& fileName, CsvData::Row row);
    bool removeValue(const std::string& fileName, const std::string& id);
    bool setValue(const std::string& fileName, const std::string& id, const std::string& key,
                  const std::string& value);
    void errorCheck() {}

private:
    CsvData& createCsvData(const std::string& fileName);
    void writeAll();

    std::map<std::string, std::unique_ptr<CsvData>> tables;
    bool saveRequested = false;
};
