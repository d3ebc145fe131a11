#pragma once

#include <functional>
#include <vector>

namespace NewGame {
// What ProgressManager::resetAllData puts back besides the saved tables.
inline std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> all;
    return all;
}
} // namespace NewGame

// A class-static table, such as a lock's entry, that outlives its views and is not saved. It is used
// like the array it is made from, and a new game sets it back to that array.
template <class Table>
class UntilNewGame : public Table {
public:
    explicit UntilNewGame(const Table& start) : Table(start) {
        NewGame::resets().push_back([this, start] { Table::operator=(start); });
    }

    UntilNewGame(const UntilNewGame&) = delete;
    using Table::operator=;
};
