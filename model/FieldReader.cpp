/*
 * Cuts fields out of UTF-8 lines by character position and converts them strictly to int. A
 * missing or too short line yields empty text, which fails the conversion like any other bad text.
 * Integer then keeps that text and its line number for Stopped.
 */
#include "model/FieldReader.h"

#include <cstddef>
#include <cstdint>

namespace kz {
namespace {

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Byte offset of character `k` (0-based) of a UTF-8 line, or its size when shorter.
std::size_t OffsetOfCharacter(std::string_view line, int k) {
    std::size_t offset = 0;
    for (int i = 0; i < k && offset < line.size(); ++i) {
        // Steps over the lead byte, then its continuation bytes (10xxxxxx), so the offset never
        // splits a well-formed character.
        ++offset;
        while (offset < line.size() && IsContinuationByte(line[offset])) ++offset;
    }
    return offset;
}

}  // namespace

std::optional<int> StrictInteger(std::string_view text) {
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos) return std::nullopt;
    const bool negative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+') ++i;
    if (i == text.size()) return std::nullopt;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
        // Checking after each digit keeps value from overflowing on long text. 2147483648 may pass
        // here because it is valid once negated; without a minus the check below rejects it.
        if (value > std::int64_t{INT32_MAX} + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > INT32_MAX) return std::nullopt;
    return static_cast<int>(value);
}

std::string_view Characters(std::string_view line, int first, int count) {
    const std::size_t begin = OffsetOfCharacter(line, first - 1);
    const std::size_t end = begin + OffsetOfCharacter(line.substr(begin), count);
    return line.substr(begin, end - begin);
}

int CharacterCount(std::string_view line) {
    int count = 0;
    for (char c : line) count += IsContinuationByte(c) ? 0 : 1;
    return count;
}

std::string_view FieldReader::Line(int n) const {
    if (n < 0 || static_cast<std::size_t>(n) >= lines_.size()) return {};
    return lines_[static_cast<std::size_t>(n)];
}

std::optional<int> FieldReader::Integer(int n, std::string_view text) {
    std::optional<int> value = StrictInteger(text);
    if (!value) {
        // A later failure overwrites both, so the caller has to stop at the first.
        badText_ = text;
        badLine_ = n;
    }
    return value;
}

}  // namespace kz
