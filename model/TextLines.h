// The text files of the program as lines: Shift_JIS bytes, every line ended by
// CR and the whole file by one more CR LF; read back with CR, LF or CR LF as line
// ends. Reading is bounded: a file far larger than any the program writes, or
// one holding NUL bytes (not text at all), is refused before anything is taken.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kz {

// Twenty times the largest file the program writes.
inline constexpr std::size_t MaxTextFileBytes = 64 * 1024;

enum class TextFileStatus {
    Read,          // lines holds the whole file
    Missing,       // there is no such file
    Unreadable,    // the file exists but cannot be read (or is no regular file)
    TooLarge,      // more than MaxTextFileBytes
    NotText,       // holds a NUL byte
    TooManyLines,  // more lines than the format allows; lines is empty
};

struct TextFile {
    TextFileStatus status = TextFileStatus::Read;
    // UTF-8, without line ends.
    std::vector<std::string> lines;
};

// The lines of a file's bytes, refused when they are more than maxLines. A line
// end at the very end of the bytes starts no further line.
TextFile TextFileFromBytes(std::string_view bytes, std::size_t maxLines);

// The bytes of a file holding these UTF-8 lines.
std::string TextFileBytes(const std::vector<std::string>& lines);

}  // namespace kz
