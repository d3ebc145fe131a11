/*
 * Reads a comma-separated table, answers lookups, takes edits and turns the table back into bytes.
 * Bytes pass through decode into lines, which setCsvData splits into keys and rows; toLines and
 * toFileBytes run the same steps backwards. Lookups by id go through getIndexByID and lookups by
 * key through indexOf, both linear and both stopping at the first match. Edits change the rows in
 * memory, and save is what writes them out.
 */
#include "Common/CsvData.h"

#include "Common/Check.h"
#include "Common/Common.h"
#include "Constants/CsvConstants.h"
#include "Engine/Storage/Files.h"

#include <algorithm>

using namespace Brisel::Common;
namespace Log = Engine::Log;

namespace {

constexpr auto SOURCE = "Common/CsvData";

int indexOf(const CsvData::Row& keys, int count, const std::string& key) {
    const auto end = keys.begin() + std::min<int>(count, std::ssize(keys));
    const auto found = std::find(keys.begin(), end, key);
    return found == end ? -1 : static_cast<int>(found - keys.begin());
}

std::string cellAt(const CsvData::Row& row, int column) {
    // Takes the -1 of a failed key search as well as a column beyond the end of a short row, and
    // reads both as empty.
    return column >= 0 && column < std::ssize(row) ? row[column] : "";
}

} // namespace

std::unique_ptr<CsvData> CsvData::create(const std::string& fileName) {
    return std::make_unique<CsvData>(fileName, readData(fileName));
}

CsvData::CsvData(std::string name, const Lines& lines) : fileName(std::move(name)) {
    setCsvData(lines);
}

CsvData::Lines CsvData::decode(const std::string& bytes) {
    // Real line ends split the text before the written ones are undone; the other way round, a
    // cell with a line end in it would break its row in two. Carriage returns go first, so files
    // with either kind of line end read alike.
    auto lines = splitString(replaceString(bytes, "\r", ""), "\n");
    for (auto& line : lines)
        line = replaceString(line, "\\n", "\n");
    return lines;
}

CsvData::Lines CsvData::readData(const std::string& fileName) {
    const std::string savedPath = Engine::Files::writableDirectory() + fileName;
    // An empty saved copy is passed over like an unreadable one, and the shipped table is used.
    if (const auto saved =
            Engine::Files::read(savedPath, Engine::Files::LARGEST_FILE, Engine::Files::Links::REFUSE);
        saved && !saved->empty()) {
        Log::info("%s:保存済みデータ(Dataにあるやつ変えても変わんないよ!!)", fileName.c_str());
        return decode(*saved);
    }
    Log::info("%s:デフォルトデータ", fileName.c_str());
    // A failed read becomes empty bytes, which decode to one empty line, and so to one empty key
    // and no rows.
    return decode(Engine::Files::read(Engine::Files::find(fileName)).value_or(""));
}

void CsvData::setCsvData(const Lines& read) {
    lines = read;
    keys = subCsvLine(lines.empty() ? "" : lines.front());
    columnCount = static_cast<int>(keys.size());
    for (size_t i = 1; i < lines.size(); ++i) {
        // A file that ends in a line end splits into one line too many, an empty one, which is no
        // row. A blank line further up does become a row, with a single empty cell.
        const bool followsLastLineEnd = i + 1 == lines.size() && lines[i].empty();
        if (!followsLastLineEnd)
            rows.push_back(subCsvLine(lines[i]));
    }
}

CsvData::Row CsvData::subCsvLine(const std::string& line) {
    return splitString(line, ",");
}

std::string CsvData::makeCsvLine(const Row& cells) {
    return joinStrings(cells, ",");
}

std::vector<std::string> CsvData::getNestData(const std::string& text) {
    return splitString(text, "|");
}

std::string CsvData::convertNestDataToString(const std::vector<std::string>& items) {
    return joinStrings(items, "|");
}

CsvData::RowMap CsvData::setKeyValue(const Row& keys, const Row& row) {
    RowMap map;
    // Goes by the keys, so cells beyond the last key are left out. Of two equal keys emplace keeps
    // the first, which is also the one that indexOf finds.
    for (int column = 0; column < std::ssize(keys); ++column)
        map.emplace(keys[column], cellAt(row, column));
    return map;
}

int CsvData::checkColumnNumber(const std::string& key) const {
    const int column = indexOf(keys, columnCount, key);
    if (column < 0) {
        Log::warning("key = %s", key.c_str());
        reportFailedCheck("key is not found", SOURCE, __func__);
    }
    return column;
}

int CsvData::getIndexByID(const std::string& id) const {
    // A row added without cells has no id, and front() on it would be undefined.
    for (int index = 0; index < getCount(); ++index)
        if (!rows[index].empty() && rows[index].front() == id)
            return index;
    return -1;
}

const CsvData::Row* CsvData::findRow(const std::string& id) const {
    // The pointer leads into rows, so it must not be kept across a call that adds or removes one.
    if (const int index = getIndexByID(id); index >= 0)
        return &rows[index];
    Log::warning("該当のIDが存在しません\ngetByID:%s file :%s", id.c_str(), fileName.c_str());
    return nullptr;
}

CsvData::RowMap CsvData::getByID(const std::string& id) const {
    const Row* row = findRow(id);
    return row ? setKeyValue(keys, *row) : RowMap{};
}

std::string CsvData::getValue(const std::string& id, const std::string& key) const {
    const Row* row = findRow(id);
    // Uses indexOf rather than checkColumnNumber, so an unknown key reads as empty without a
    // failed check in the log.
    return row ? cellAt(*row, indexOf(keys, columnCount, key)) : "";
}

int CsvData::getValueCount(const std::string& id, const std::string& key) const {
    // Counts the bytes of the cell, not the items of a list: a|b gives 3.
    return static_cast<int>(getValue(id, key).size());
}

std::vector<std::string> CsvData::getValues(const std::string& key) const {
    std::vector<std::string> cells;
    if (const int column = checkColumnNumber(key); column >= 0)
        for (const Row& row : rows)
            cells.push_back(cellAt(row, column));
    return cells;
}

std::vector<CsvData::RowMap> CsvData::getValues(const std::string& key, const std::string& value) const {
    std::vector<RowMap> maps;
    if (const int column = checkColumnNumber(key); column >= 0)
        for (const Row& row : rows)
            if (cellAt(row, column) == value)
                maps.push_back(setKeyValue(keys, row));
    return maps;
}

std::vector<CsvData::RowMap> CsvData::getValues(const std::string& key, int number) const {
    return getValues(key, to_string(number));
}

std::vector<CsvData::RowMap> CsvData::getAllValues() const {
    std::vector<RowMap> maps;
    for (const Row& row : rows)
        maps.push_back(setKeyValue(keys, row));
    return maps;
}

CsvData::RowMap CsvData::getLastValue() const {
    return rows.empty() ? RowMap{} : setKeyValue(keys, rows.back());
}

void CsvData::setValue(const std::string& id, const std::string& key, const std::string& value) {
    const int column = checkColumnNumber(key);
    const int index = getIndexByID(id);
    if (index < 0)
        reportFailedCheck("not found ID =" + id, SOURCE, __func__);
    if (index < 0 || column < 0)
        return;
    Row& row = rows[index];
    // Pads a short row up to the number of keys, as the column could lie beyond its end; a longer
    // row keeps its extra cells.
    row.resize(std::max(row.size(), keys.size()));
    row[column] = value;
}

void CsvData::setValue(const std::string& id, const std::string& key, int number) {
    setValue(id, key, to_string(number));
}

void CsvData::setValue(const std::string& id, Row row) {
    if (const int index = getIndexByID(id); index >= 0)
        rows[index] = std::move(row);
}

void CsvData::removeValue(const std::string& id) {
    if (const int index = getIndexByID(id); index >= 0)
        rows.erase(rows.begin() + index);
}

void CsvData::removeValue(const std::string& key, const std::string& value) {
    // A cell that a short row lacks matches an empty value, so such rows are removed with it.
    if (const int column = checkColumnNumber(key); column >= 0)
        std::erase_if(rows, [&](const Row& row) { return cellAt(row, column) == value; });
}

void CsvData::removeValue(const std::string& key, int number) {
    removeValue(key, to_string(number));
}

CsvData::Lines CsvData::toLines() const {
    // Built from keys and rows, as the member of the same name still holds the text from before
    // the edits.
    Lines lines{makeCsvLine(keys)};
    for (const Row& row : rows)
        lines.push_back(makeCsvLine(row));
    return lines;
}

std::string CsvData::toFileBytes() const {
    Lines lines = toLines();
    // Has to come before the join, so that the real line ends left in the bytes are those between
    // rows; decode reverses it.
    for (auto& line : lines)
        line = replaceString(line, "\n", "\\n");
    return joinStrings(lines, "\n");
}

bool CsvData::save() const {
    return saver ? saver()
                 : Engine::Files::replace(Engine::Files::writableDirectory() + fileName, toFileBytes());
}

void CsvData::output() const {
    Log::debug("%s", fileName.c_str());
    for (const auto& line : toLines())
        Log::debug("%s", line.c_str());
}
