#pragma once

#include <string_view>

namespace Engine::Utf8 {

constexpr char32_t REPLACEMENT = 0xfffd;

// Reads the character at `offset` and moves past it. A malformed byte reads as REPLACEMENT.
inline char32_t next(std::string_view text, size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80)
        return lead;
    if (lead < 0xc2 || lead > 0xf4)
        return REPLACEMENT;
    int rest = lead < 0xe0 ? 1 : lead < 0xf0 ? 2 : 3;
    char32_t character = lead & (0x3f >> rest);
    for (; rest > 0; --rest) {
        if (offset == text.size() || (text[offset] & 0xc0) != 0x80)
            return REPLACEMENT;
        character = character << 6 | (text[offset++] & 0x3f);
    }
    return character;
}

// The offset of the character before `offset`, or 0.
inline size_t previous(std::string_view text, size_t offset) {
    while (offset > 0 && (text[--offset] & 0xc0) == 0x80) {
    }
    return offset;
}

inline size_t length(std::string_view text) {
    size_t count = 0;
    for (size_t offset = 0; offset < text.size(); ++count)
        next(text, offset);
    return count;
}

inline std::string_view prefix(std::string_view text, size_t characters) {
    size_t offset = 0;
    for (; characters > 0 && offset < text.size(); --characters)
        next(text, offset);
    return text.substr(0, offset);
}

} // namespace Engine::Utf8
