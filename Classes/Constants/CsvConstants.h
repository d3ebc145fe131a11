#pragma once

// The tables' file names and column keys.
namespace CsvConstants {

namespace FileName {
inline constexpr auto ITEM = "Item.csv";
inline constexpr auto CONDITION = "Condition.csv";
inline constexpr auto HINT = "Hint.csv";
inline constexpr auto EN_HINT = "Hint_English.csv";
inline constexpr auto SENTENCE = "Sentence.csv";
} // namespace FileName

namespace Keys {
inline constexpr auto ID = "id";

namespace Item {
inline constexpr auto IS_GET = "isGet";
inline constexpr auto IS_USE = "isUse";
} // namespace Item

namespace Condition {
inline constexpr auto IS_COMPLATE = "isComplate";
}

namespace Hint {
inline constexpr auto TEXT = "text";
inline constexpr auto FILENAME = "fileName";
inline constexpr auto CONDITION_ID = "conditionId";
inline constexpr auto CONDITION_KEY = "conditionKey";
inline constexpr auto IS_OPEN = "isOpen";
} // namespace Hint
} // namespace Keys

namespace Flag {
inline constexpr auto OFF = "0";
inline constexpr auto ON = "1";
} // namespace Flag

} // namespace CsvConstants
