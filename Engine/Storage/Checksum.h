#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Beside the tables that a game installs: a line for each, "Item.csv 1043 89abcdef", its length in bytes and
// its checksum in hexadecimal.
inline constexpr const char* CHECKSUMS_FILE = "Checksums.txt";

// CRC-32, the one of zip and PNG. What a save wrote, and what the game installed, is known by it and the
// length. Header-only, for the tools that make the installation.
inline uint32_t checksum(std::string_view bytes) {
    static constexpr std::array<uint32_t, 256> TABLE = [] {
        std::array<uint32_t, 256> table{};
        for (uint32_t byte = 0; byte < 256; ++byte) {
            uint32_t crc = byte;
            for (int bit = 0; bit < 8; ++bit)
                crc = crc & 1 ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
            table[byte] = crc;
        }
        return table;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (const unsigned char byte : bytes)
        crc = TABLE[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// A checksum as the saves and Checksums.txt write it: eight hexadecimal digits.
inline std::string hexOf(uint32_t checksum) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", checksum);
    return text;
}

// What was written of a file: its name, length and checksum.
struct FileSum {
    std::string name;
    uint64_t length = 0;
    uint32_t checksum = 0;

    bool matches(std::string_view bytes) const {
        return bytes.size() == length && Engine::checksum(bytes) == checksum;
    }
    // "Item.csv 1043 89abcdef", as Checksums.txt and a save's record write it.
    std::string line() const { return name + " " + std::to_string(length) + " " + hexOf(checksum); }
};

// A file's line in Checksums.txt.
inline std::string checksumLine(const std::string& name, std::string_view bytes) {
    return FileSum{name, bytes.size(), checksum(bytes)}.line() + "\n";
}

// Such a line without its line end; nothing if it is not one. A name holds no space and no slash.
inline std::optional<FileSum> parseChecksumLine(std::string_view line) {
    const auto number = [](std::string_view text, auto& value, int base) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
        return !text.empty() && error == std::errc() && end == text.data() + text.size();
    };
    const size_t first = line.find(' '), second = line.find(' ', first + 1);
    if (first == 0 || first == line.npos || second == line.npos || line.find('/') < first)
        return std::nullopt;
    FileSum sum{.name = std::string(line.substr(0, first))};
    const auto hex = line.substr(second + 1);
    if (!number(line.substr(first + 1, second - first - 1), sum.length, 10) || hex.size() != 8 ||
        !number(hex, sum.checksum, 16))
        return std::nullopt;
    return sum;
}

} // namespace Engine
