#include "Manager/ProgressTable.h"

#include "Common/Common.h"
#include "Constants/CsvConstants.h"

#include <algorithm>
#include <set>

using namespace CsvConstants;
using Brisel::Common::to_string;

namespace ProgressTable {
namespace {

const Kind ITEMS{{Keys::ID, Keys::Item::IS_GET, Keys::Item::IS_USE},
                 {Keys::Item::IS_GET, Keys::Item::IS_USE}};
const Kind CONDITIONS{{Keys::ID, Keys::Condition::IS_COMPLATE}, {Keys::Condition::IS_COMPLATE}};
const Kind HINTS{
    {Keys::ID, Keys::Hint::TEXT, Keys::Hint::CONDITION_ID, Keys::Hint::CONDITION_KEY, Keys::Hint::IS_OPEN},
    {Keys::Hint::IS_OPEN},
    true};

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

bool isFlag(const std::string& cell) {
    return cell == Flag::OFF || cell == Flag::ON;
}

// A hint's facts: a list of ids, and a key for each.
bool namesItsFacts(const Table& table, const CsvData::Row& row) {
    const auto ids = CsvData::getNestData(row[table.column(Keys::Hint::CONDITION_ID)]);
    return std::ranges::all_of(ids, isNumber) &&
           CsvData::getNestData(row[table.column(Keys::Hint::CONDITION_KEY)]).size() == ids.size();
}

} // namespace

const Kind& kindOf(const std::string& fileName) {
    if (fileName == FileName::ITEM)
        return ITEMS;
    return fileName == FileName::CONDITION ? CONDITIONS : HINTS;
}

int Table::column(const std::string& key) const {
    const auto found = std::ranges::find(keys, key);
    return found == keys.end() ? -1 : static_cast<int>(found - keys.begin());
}

const std::string& Table::cell(const std::string& id, const std::string& key) const {
    return rows.at(id)[column(key)];
}

bool isNumber(const std::string& text) {
    return !text.empty() && text.size() < 10 &&
           std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

Table parse(const std::string& bytes, const Kind& kind) {
    Table table;
    const auto fail = [&](const std::string& fault) {
        if (table.fault.empty())
            table.fault = fault;
    };
    auto lines =
        CsvData::decode(bytes.starts_with(BYTE_ORDER_MARK) ? bytes.substr(BYTE_ORDER_MARK.size()) : bytes);
    while (lines.size() > 1 && lines.back().empty())
        lines.pop_back();

    table.keys = CsvData::subCsvLine(lines.front());
    const std::set<std::string> distinct(table.keys.begin(), table.keys.end());
    if (bytes.empty())
        fail("it is empty");
    else if (table.keys.front() != Keys::ID || distinct.size() != table.keys.size() ||
             !std::ranges::all_of(kind.keys, [&](auto& key) { return distinct.contains(key); }))
        fail("its first line is not the header of the game's " + CsvData::makeCsvLine(kind.keys));
    if (!table.fault.empty())
        return table;

    std::map<std::string, int> seen;
    for (size_t line = 1; line < lines.size(); ++line) {
        CsvData::Row cells = CsvData::subCsvLine(lines[line]);
        const std::string where = "line " + to_string(static_cast<int>(line) + 1);
        if (isNumber(cells.front()))
            ++seen[cells.front()];
        if (cells.size() != table.keys.size())
            fail(where + " has " + to_string(static_cast<int>(cells.size())) + " cells in place of " +
                 to_string(static_cast<int>(table.keys.size())));
        else if (!isNumber(cells.front()))
            fail(where + " has no id");
        else if (!std::ranges::all_of(kind.flags,
                                      [&](auto& key) { return isFlag(cells[table.column(key)]); }))
            fail(where + " has a flag that is neither 0 nor 1");
        else if (kind.isHint && !namesItsFacts(table, cells))
            fail(where + " does not list its facts as ids with a key each");
        else {
            table.ids.push_back(cells.front());
            table.rows[cells.front()] = std::move(cells);
        }
    }
    // Not even the first copy of a row that is there twice can be trusted.
    for (const auto& [id, count] : seen)
        if (count > 1) {
            fail("the id " + id + " is there " + to_string(count) + " times");
            table.rows.erase(id);
            std::erase(table.ids, id);
        }
    return table;
}

std::unique_ptr<CsvData> build(const std::string& name, const Table& installed, const Table* saved) {
    CsvData::Row keys = installed.keys;
    if (saved)
        for (const auto& key : saved->keys)
            if (std::ranges::count(keys, key) == 0)
                keys.push_back(key);
    CsvData::Lines lines{CsvData::makeCsvLine(keys)};
    for (const auto& id : installed.ids) {
        CsvData::Row row = installed.rows.at(id);
        const bool isSaved = saved && saved->has(id);
        if (isSaved)
            for (const auto& key : kindOf(name).flags)
                row[installed.column(key)] = saved->cell(id, key);
        for (size_t extra = installed.keys.size(); extra < keys.size(); ++extra)
            row.push_back(isSaved ? saved->cell(id, keys[extra]) : "");
        lines.push_back(CsvData::makeCsvLine(row));
    }
    return std::make_unique<CsvData>(name, lines);
}

} // namespace ProgressTable
