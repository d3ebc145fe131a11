#pragma once

#include "Common/CsvData.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// A progress table read from its bytes and checked cell by cell, whoever wrote it: the installation, a save
// of this version or of another. Columns beyond the game's own are kept.
namespace ProgressTable {

// What a kind of table must have: its keys, and which of them are flags.
struct Kind {
    std::vector<std::string> keys;
    std::vector<std::string> flags;
    bool isHint = false;
};
const Kind& kindOf(const std::string& fileName);

struct Table {
    // What is wrong with it; empty if nothing is.
    std::string fault;
    CsvData::Row keys;
    // The sound rows, by id, with their cells in the order of the keys.
    std::map<std::string, CsvData::Row> rows;
    // Their ids in file order.
    std::vector<std::string> ids;

    bool has(const std::string& id) const { return rows.contains(id); }
    int column(const std::string& key) const;
    const std::string& cell(const std::string& id, const std::string& key) const;
};

bool isNumber(const std::string& text);

// Every row that reads soundly is kept, even where others do not. A byte-order mark, carriage returns and
// blank lines at the end, which editors leave, are read past.
Table parse(const std::string& bytes, const Kind& kind);

// The installed table with the flags of each row that the saved one has, and the columns that the saved one
// has beyond it, such as another version's.
std::unique_ptr<CsvData> build(const std::string& name, const Table& installed, const Table* saved);

} // namespace ProgressTable
