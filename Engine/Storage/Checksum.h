#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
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

// A file's line in Checksums.txt.
inline std::string checksumLine(const std::string& name, std::string_view bytes) {
    return name + " " + std::to_string(bytes.size()) + " " + hexOf(checksum(bytes)) + "\n";
}

} // namespace Engine
