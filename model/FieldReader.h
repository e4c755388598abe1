// Reading numbers out of the lines of a file with the strict integer
// conversion: optional leading spaces, an optional sign, decimal digits and
// nothing else. The first text that is not an integer stops the reading; the
// reader keeps that text for the message.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kz {

// The strict integer conversion; nothing for text that is not a 32-bit integer.
std::optional<int> StrictInteger(std::string_view text);

// `count` characters of a UTF-8 line from character `first` (1-based), fewer or
// none where the line ends earlier.
std::string_view Characters(std::string_view line, int first, int count);

// Number of characters of a UTF-8 line.
int CharacterCount(std::string_view line);

// How taking over the lines of a file ended.
enum class TakeOverStatus {
    Done,          // everything was taken over
    NotTagged,     // the tag line did not match: nothing was taken over
    NotAnInteger,  // stopped at badText: what came before it was taken over
};

struct TakeOverResult {
    TakeOverStatus status = TakeOverStatus::Done;
    std::string badText;
    int badLineNumber = 0;  // the line of the file badText stands on, 1-based
};

class FieldReader {
  public:
    explicit FieldReader(const std::vector<std::string>& lines) : lines_(lines) {}

    // Line n, empty when the file has no such line.
    std::string_view Line(int n) const;
    // A text of line n as an integer; a failure keeps the text and the line
    // for Stopped().
    std::optional<int> Integer(int n, std::string_view text);
    // The whole of line n as an integer.
    std::optional<int> Number(int n) { return Integer(n, Line(n)); }
    // Character k of line n as a digit.
    std::optional<int> Digit(int n, int k) { return Integer(n, Characters(Line(n), k, 1)); }

    // The result of a reading that stopped at the first failed conversion.
    TakeOverResult Stopped() const {
        return {TakeOverStatus::NotAnInteger, badText_, badLine_ + 1};
    }

  private:
    const std::vector<std::string>& lines_;
    std::string badText_;
    int badLine_ = 0;
};

}  // namespace kz
