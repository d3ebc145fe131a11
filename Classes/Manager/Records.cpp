/*
 * Reads and writes cells of the shared CSV tables by row id and column key, looking the row up
 * anew at each call.
 */
#include "Manager/Records.h"

#include "Common/Common.h"
#include "Manager/CsvManager.h"

using namespace CsvConstants;

// Keeps a pointer to the manager's own table, which must stay at its address while the handle
// lives.
Record::Record(const char* fileName, std::string rowId)
    : id(std::move(rowId)), table(&CsvManager::getInstance().getCsvData(fileName)) {}

std::vector<std::string> Record::idsOf(const char* fileName) {
    return CsvManager::getInstance().getCsvData(fileName).getValues(Keys::ID);
}

std::string Record::getValue(const std::string& key) const {
    return table->getValue(id, key);
}

// Whatever text is not OFF counts as set, so a missing row has to be ruled out first.
bool Record::flag(const char* key) const {
    return table->getIndexByID(id) >= 0 && getValue(key) != Flag::OFF;
}

int Record::number() const {
    return Brisel::Common::stoi(id);
}

void Record::setFlag(const char* key, bool on) {
    table->setValue(id, key, on ? Flag::ON : Flag::OFF);
}

void Item::reset() {
    setFlag(Keys::Item::IS_USE, false);
    setFlag(Keys::Item::IS_GET, false);
}

// Splits the cell afresh at each call; the handle keeps no list.
std::vector<std::string> Hint::getConditionIds() const {
    return CsvData::getNestData(getValue(Keys::Hint::CONDITION_ID));
}

std::vector<std::string> Hint::getConditionKeys() const {
    return CsvData::getNestData(getValue(Keys::Hint::CONDITION_KEY));
}
