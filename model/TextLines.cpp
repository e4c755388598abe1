/*
 * Splits file bytes into decoded lines and joins lines into encoded bytes. Size and NUL bytes are
 * checked before any splitting, and a refusal returns no lines.
 */
#include "model/TextLines.h"

#include "model/ShiftJis.h"

namespace kz {

TextFile TextFileFromBytes(std::string_view bytes, std::size_t maxLines) {
    if (bytes.size() > MaxTextFileBytes) return {TextFileStatus::TooLarge, {}};
    if (bytes.find('\0') != std::string_view::npos) return {TextFileStatus::NotText, {}};
    TextFile file;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Splitting before decoding is possible because the second byte of a Shift_JIS character
        // is never as low as CR or LF.
        if (bytes[i] != '\r' && bytes[i] != '\n') continue;
        if (file.lines.size() == maxLines) return {TextFileStatus::TooManyLines, {}};
        file.lines.push_back(DecodeShiftJis(bytes.substr(start, i - start)));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < bytes.size()) {
        if (file.lines.size() == maxLines) return {TextFileStatus::TooManyLines, {}};
        file.lines.push_back(DecodeShiftJis(bytes.substr(start)));
    }
    return file;
}

std::string TextFileBytes(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += EncodeShiftJis(line);
        bytes += '\r';
    }
    // The single line "A" becomes A CR CR LF, which TextFileFromBytes reads back as "A" and an
    // empty line.
    return bytes + "\r\n";
}

}  // namespace kz
