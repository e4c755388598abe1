// Reading the puzzle list line by line: CR, LF and CR LF all end a line, a
// UTF-8 byte-order mark at the start is skipped, and no line is held beyond
// MaxTextFileBytes, so memory stays bounded whatever the input. A failed read
// is told apart from the end of the input.
#pragma once

#include <array>
#include <cstddef>
#include <iosfwd>
#include <string>

namespace kz::cli {

struct InputLine {
    int number = 0;        // 1-based
    std::string text;      // without its line end; cut at the bound when tooLong
    bool tooLong = false;  // more than MaxTextFileBytes before the line end
};

class InputLines {
  public:
    explicit InputLines(std::istream& in);

    // The next line; false at the end of the input or after a failed read.
    bool Next(InputLine& line);

    // The system's error number of a failed read, 0 when the input simply ended.
    int ReadError() const { return readError_; }

  private:
    int Get();      // the next byte as unsigned char, or -1
    bool Refill();  // false at the end of the input or after a failed read
    void TakeRestOfLine(InputLine& line);

    std::streambuf* buf_;
    // Bytes taken from the stream and not yet handed out: block_[pos_, end_).
    std::array<char, 4096> block_{};
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    int lineNumber_ = 0;
    int readError_ = 0;
    bool atStart_ = true;
    bool afterCr_ = false;
};

}  // namespace kz::cli
