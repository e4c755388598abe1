/*
 * Splits a stream buffer into lines one byte at a time. Next pulls bytes through Get, which gives
 * -1 for both end and failure; readError_ tells them apart and, once set, stops further reading.
 */
#include "cli/InputLines.h"

#include <cerrno>
#include <ios>
#include <istream>
#include <string_view>
#include <system_error>

#include "model/TextLines.h"

namespace kz::cli {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

InputLines::InputLines(std::istream& in) : buf_(in.rdbuf()) {}

// A file buffer reports a failed read by throwing; the error code of what it
// throws carries the system's reason.
int InputLines::Get() {
    if (readError_ != 0 || buf_ == nullptr) return -1;
    try {
        const auto c = buf_->sbumpc();
        if (c == std::char_traits<char>::eof()) return -1;
        return static_cast<unsigned char>(std::char_traits<char>::to_char_type(c));
    } catch (const std::ios_base::failure& e) {
        const auto& category = e.code().category();
        const bool errnoCode =
            category == std::generic_category() || category == std::system_category();
        // Only generic and system codes are errno values; others become EIO.
        readError_ = errnoCode && e.code().value() != 0 ? e.code().value() : EIO;
        return -1;
    }
}

bool InputLines::Next(InputLine& line) {
    line.text.clear();
    line.tooLong = false;
    int c = Get();
    // Drops the LF of a CR LF whose CR ended the previous line, so no empty line appears between.
    if (afterCr_ && c == '\n') c = Get();
    afterCr_ = false;
    if (atStart_) {
        atStart_ = false;
        std::size_t matched = 0;
        while (matched < ByteOrderMark.size() &&
               c == static_cast<unsigned char>(ByteOrderMark[matched])) {
            ++matched;
            c = Get();
        }
        // A partly matched mark is ordinary text: EF BB followed by "A" keeps both bytes.
        line.text.assign(ByteOrderMark.substr(0, matched < ByteOrderMark.size() ? matched : 0));
    }
    // A last line without a line end still counts.
    if (c < 0 && line.text.empty()) return false;
    for (; c >= 0 && c != '\r' && c != '\n'; c = Get()) {
        if (line.text.size() < MaxTextFileBytes) {
            line.text.push_back(static_cast<char>(c));
        } else {
            line.tooLong = true;
        }
    }
    // A line cut short by a failed read is not handed out.
    if (readError_ != 0) return false;
    afterCr_ = c == '\r';
    line.number = ++lineNumber_;
    return true;
}

}  // namespace kz::cli
