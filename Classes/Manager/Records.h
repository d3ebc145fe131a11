#pragma once

#include "Constants/CsvConstants.h"

#include <string>
#include <vector>

class CsvData;

// A handle on one row of a progress table. It holds no copy, so all handles on a row agree. Writes stay
// in memory until CsvManager::saveAll.
class Record {
public:
    std::string getValue(const std::string& key) const;

protected:
    Record(const char* fileName, std::string id);

    static std::vector<std::string> idsOf(const char* fileName);
    int number() const;
    // A row that is not there has no flag set.
    bool flag(const char* key) const;
    void setFlag(const char* key, bool on);

private:
    std::string id;
    CsvData* table;
};

// The ways to come by the handles of Kind::TABLE.
template <class Kind>
class RecordOf : public Record {
public:
    explicit RecordOf(std::string id) : Record(Kind::TABLE, std::move(id)) {}

    static Kind createWithId(std::string id) { return Kind(std::move(id)); }
    // In row order.
    static std::vector<Kind> all() {
        const auto ids = idsOf(Kind::TABLE);
        return std::vector<Kind>(ids.begin(), ids.end());
    }
};

// Something to carry, or a hidden animal.
class Item : public RecordOf<Item> {
public:
    static constexpr auto TABLE = CsvConstants::FileName::ITEM;
    using RecordOf::RecordOf;

    int getItemId() const { return number(); }
    bool isGet() const { return flag(CsvConstants::Keys::Item::IS_GET); }
    bool isUse() const { return flag(CsvConstants::Keys::Item::IS_USE); }
    void obtainItem() { setFlag(CsvConstants::Keys::Item::IS_GET, true); }
    void use() { setFlag(CsvConstants::Keys::Item::IS_USE, true); }
    void reset();
};

// A step of the game, which has happened or not.
class Condition : public RecordOf<Condition> {
public:
    static constexpr auto TABLE = CsvConstants::FileName::CONDITION;
    using RecordOf::RecordOf;

    int getConditionId() const { return number(); }
    bool isComplate() const { return flag(CsvConstants::Keys::Condition::IS_COMPLATE); }
    void complate() { setFlag(CsvConstants::Keys::Condition::IS_COMPLATE, true); }
    void reset() { setFlag(CsvConstants::Keys::Condition::IS_COMPLATE, false); }
};

// A hint in the device's language.
class Hint : public RecordOf<Hint> {
public:
    static constexpr auto TABLE = CsvConstants::FileName::HINT;
    using RecordOf::RecordOf;

    int getHintId() const { return number(); }
    std::string getHintText() const { return getValue(CsvConstants::Keys::Hint::TEXT); }
    // The facts that put it out of date: ids of items, conditions or hints, each with a key.
    std::vector<std::string> getConditionIds() const;
    std::vector<std::string> getConditionKeys() const;
    bool isOpen() const { return flag(CsvConstants::Keys::Hint::IS_OPEN); }
    void releaseHint() { setFlag(CsvConstants::Keys::Hint::IS_OPEN, true); }
    void reset() { setFlag(CsvConstants::Keys::Hint::IS_OPEN, false); }
};
