// Reading a puzzle list line by line, the one way the window and the command
// line read it: CR, LF and CR LF all end a line, a UTF-8 byte-order mark at the
// start of the file is skipped, and no line is held beyond MaxPuzzleLineBytes,
// so memory stays bounded whatever the input. A failed read is told apart from
// the end of the input.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace kz {

// A longer line is no puzzle.
inline constexpr std::size_t MaxPuzzleLineBytes = 64 * 1024;

// UTF-8 text from some programs starts with it.
inline constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

struct InputLine {
    int number = 0;            // 1-based
    std::uint64_t offset = 0;  // of the line's first byte, counted as the reader was told
    std::string text;          // without its line end; cut at the bound when tooLong
    bool tooLong = false;      // more than MaxPuzzleLineBytes before the line end
};

class InputLines {
  public:
    // Reads `in` from where it stands, which is byte `offset` of the file; a
    // byte-order mark is looked for only at offset 0.
    explicit InputLines(std::istream& in, std::uint64_t offset = 0);

    // The next line; false at the end of the input or after a failed read.
    bool Next(InputLine& line);

    // The system's error number of a failed read, 0 when the input simply ended.
    int ReadError() const { return readError_; }

  private:
    int Get();      // the next byte as unsigned char, or -1
    void Unget();   // the byte just taken, back
    bool Refill();  // false at the end of the input or after a failed read
    void TakeRestOfLine(InputLine& line);
    void SkipByteOrderMark(InputLine& line);
    std::uint64_t Position() const { return blockStart_ + pos_; }

    std::streambuf* buf_;
    // Bytes taken from the stream and not yet handed out: block_[pos_, end_).
    std::array<char, 4096> block_{};
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    std::uint64_t blockStart_;  // the offset of block_[0]
    int lineNumber_ = 0;
    int readError_ = 0;
    bool atStart_;
    bool afterCr_ = false;
};

}  // namespace kz
