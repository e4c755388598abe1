// Whether a UTF-8 text holds a Japanese character: kana, kanji, the CJK
// punctuation ("、", the ideographic space) or a full-width form ("：", "３").
#pragma once

#include <string_view>

namespace kz::testing {

inline bool IsJapanese(char32_t c) {
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// The first Japanese character's byte offset, or npos.
inline std::size_t FindJapanese(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        if (IsJapanese(c)) return i;
        i += length;
    }
    return std::string_view::npos;
}

}  // namespace kz::testing
