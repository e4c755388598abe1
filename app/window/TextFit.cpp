/*
 * Measures and cuts UTF-8 text by whole characters: the lead byte gives a character's length in
 * bytes, and each loop steps by that length so that no character is split. CellsOf and WrapToCells
 * count half-width cells, while FitToWidth counts characters, so a full-width character takes two
 * cells in the first two but one place in the last.
 */
#include "app/window/TextFit.h"

namespace kz {
namespace {

// Tested from the highest lead byte down: 0xE3 gives 3. A byte below 0xC0 counts as a character of
// its own, so a loop moves on by at least one byte.
std::size_t CharacterLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

int CharacterCells(std::string_view character) {
    if (character.size() == 1) return 1;
    // U+FF61..U+FF9F, the half-width katakana, are EF BD A1..EF BE 9F.
    const auto second = static_cast<unsigned char>(character.size() == 3 ? character[1] : 0);
    const auto third = static_cast<unsigned char>(character.size() == 3 ? character[2] : 0);
    // Two-byte and four-byte characters have zeros in second and third, fail this test and count
    // two cells. EF BD B1 passes and counts one; EF BC 81 does not.
    const bool halfWidth = static_cast<unsigned char>(character[0]) == 0xEF &&
                           ((second == 0xBD && third >= 0xA1) || second == 0xBE);
    return halfWidth ? 1 : 2;
}

}  // namespace

int CellsOf(std::string_view text) {
    int cells = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = CharacterLength(static_cast<unsigned char>(text[i]));
        cells += CharacterCells(text.substr(i, length));
        i += length;
    }
    return cells;
}

std::vector<std::string> WrapToCells(std::string_view text, int cells) {
    std::vector<std::string> lines;
    while (CellsOf(text) > cells) {
        std::size_t end = 0;
        std::size_t lastSpace = std::string_view::npos;
        bool seenText = false;
        for (int used = 0; end < text.size();) {
            const std::size_t length = CharacterLength(static_cast<unsigned char>(text[end]));
            used += CharacterCells(text.substr(end, length));
            // This break is reached in each pass, because the outer loop runs only while the text
            // is wider than cells; end therefore stays inside the text.
            if (used > cells) break;
            if (text[end] != ' ') seenText = true;
            // Leading spaces are no place to break, as a cut there would give a line without text.
            if (text[end] == ' ' && seenText) lastSpace = end;
            end += length;
        }
        // With 4 cells, "ab cd" overflows at d and is cut at the space, index 2; the space is then
        // dropped and "cd" is left.
        const std::size_t cut = lastSpace != std::string_view::npos ? lastSpace : end;
        lines.emplace_back(text.substr(0, cut));
        text.remove_prefix(cut);
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    }
    lines.emplace_back(text);
    return lines;
}

std::string FitToWidth(std::string_view text, int places) {
    std::string out;
    int count = 0;
    for (std::size_t i = 0; i < text.size() && count < places;) {
        const std::size_t len = CharacterLength(static_cast<unsigned char>(text[i]));
        out.append(text.substr(i, len));
        i += len;
        ++count;
    }
    out.append(static_cast<std::size_t>(places - count), ' ');
    return out;
}

}  // namespace kz
