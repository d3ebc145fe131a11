#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A comma-separated table in memory: a header of keys, then rows whose first cell is their id. Cells are
// not quoted, and a line end inside one is written as a backslash and "n". The saved copy, once there is
// one, shadows the copy that ships with the game. A cell that a short row lacks reads as empty.
class CsvData {
public:
    using Row = std::vector<std::string>;
    using RowMap = std::map<std::string, std::string>;
    using Lines = std::vector<std::string>;

    // A missing file gives a table without rows.
    static std::unique_ptr<CsvData> create(const std::string& fileName);
    CsvData(std::string fileName, const Lines& lines);

    static Lines readData(const std::string& fileName);
    // The lines of a file's bytes, with their line ends undone.
    static Lines decode(const std::string& bytes);
    static Row subCsvLine(const std::string& line);
    static std::string makeCsvLine(const Row& cells);
    // A cell may hold a list, its items separated by "|".
    static std::vector<std::string> getNestData(const std::string& text);
    static std::string convertNestDataToString(const std::vector<std::string>& items);
    static RowMap setKeyValue(const Row& keys, const Row& row);

    const Row& getKeys() const { return keys; }
    int getCount() const { return static_cast<int>(rows.size()); }
    // Both give -1 for a miss.
    int checkColumnNumber(const std::string& key) const;
    int getIndexByID(const std::string& id) const;

    RowMap getByID(const std::string& id) const;
    std::string getValue(const std::string& id, const std::string& key) const;
    int getValueCount(const std::string& id, const std::string& key) const;
    // One column, in row order.
    std::vector<std::string> getValues(const std::string& key) const;
    // The rows with this value under the key.
    std::vector<RowMap> getValues(const std::string& key, const std::string& value) const;
    std::vector<RowMap> getValues(const std::string& key, int number) const;
    std::vector<RowMap> getAllValues() const;
    RowMap getLastValue() const;

    // Changes stay in memory until the table is saved.
    void setValue(const std::string& id, const std::string& key, const std::string& value);
    void setValue(const std::string& id, const std::string& key, int number);
    void setValue(const std::string& id, Row row);
    void addValue(Row row) { rows.push_back(std::move(row)); }
    void removeValue(const std::string& id);
    void removeValue(const std::string& key, const std::string& value);
    void removeValue(const std::string& key, int number);
    void resetValue() { rows.clear(); }

    std::string toFileBytes() const;
    // A table that is part of a save is saved with all the others of it, through the saver that its owner
    // gives; any other is written alone, whole or not at all.
    bool save() const;
    void setSaver(std::function<bool()> saver) { this->saver = std::move(saver); }
    // Writes the table to the log.
    void output() const;

private:
    void setCsvData(const Lines& lines);
    const Row* findRow(const std::string& id) const;
    Lines toLines() const;

    // The number of keys, which bounds the key search.
    int columnCount = 0;
    std::string fileName;
    // As they were read.
    Lines lines;
    Row keys;
    std::vector<Row> rows;
    std::function<bool()> saver;
};
