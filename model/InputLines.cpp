#include "model/InputLines.h"

#include <algorithm>
#include <cerrno>
#include <ios>
#include <istream>
#include <string_view>
#include <system_error>

namespace kz {
namespace {

// A file buffer reports a failed read by throwing; the error code of what it
// throws carries the system's reason.
int ErrorNumber(const std::ios_base::failure& e) {
    const auto& category = e.code().category();
    const bool errnoCode =
        category == std::generic_category() || category == std::system_category();
    return errnoCode && e.code().value() != 0 ? e.code().value() : EIO;
}

}  // namespace

InputLines::InputLines(std::istream& in, std::uint64_t offset)
    : buf_(in.rdbuf()), blockStart_(offset), atStart_(offset == 0) {}

// Takes what the stream already holds in its own buffer (at least one byte
// when any is left), so that a read can fail only once every byte before it
// was handed out.
bool InputLines::Refill() {
    if (readError_ != 0 || buf_ == nullptr) return false;
    try {
        if (buf_->sgetc() == std::char_traits<char>::eof()) return false;
        const std::streamsize held = buf_->in_avail();
        const std::streamsize size = static_cast<std::streamsize>(block_.size());
        const auto got = static_cast<std::size_t>(
            buf_->sgetn(block_.data(), held > 0 ? std::min(held, size) : 1));
        blockStart_ += end_;
        pos_ = 0;
        end_ = got;
        return end_ > 0;
    } catch (const std::ios_base::failure& e) {
        readError_ = ErrorNumber(e);
        return false;
    }
}

int InputLines::Get() {
    if (pos_ == end_ && !Refill()) return -1;
    return static_cast<unsigned char>(block_[pos_++]);
}

void InputLines::Unget() {
    --pos_;
}

// Adds the bytes up to the line end (which it leaves unread) to the line,
// keeping no more than MaxPuzzleLineBytes.
void InputLines::TakeRestOfLine(InputLine& line) {
    while (pos_ < end_ || Refill()) {
        const char* from = block_.data() + pos_;
        const char* to = block_.data() + end_;
        const char* stop = std::find_if(from, to, [](char c) { return c == '\r' || c == '\n'; });
        const auto length = static_cast<std::size_t>(stop - from);
        const std::size_t room = MaxPuzzleLineBytes - line.text.size();
        line.text.append(from, std::min(length, room));
        line.tooLong = line.tooLong || length > room;
        pos_ += length;
        if (stop != to) return;
    }
}

// Skips the byte-order mark; the bytes of a mark begun and not finished stay
// at the start of the line.
void InputLines::SkipByteOrderMark(InputLine& line) {
    std::size_t matched = 0;
    int c = 0;
    while (matched < ByteOrderMark.size() &&
           (c = Get()) == static_cast<unsigned char>(ByteOrderMark[matched])) {
        ++matched;
    }
    if (matched == ByteOrderMark.size()) {
        line.offset = Position();
        return;
    }
    if (c >= 0) Unget();
    line.text.assign(ByteOrderMark.substr(0, matched));
}

bool InputLines::Next(InputLine& line) {
    line.text.clear();
    line.tooLong = false;
    if (afterCr_) {
        afterCr_ = false;
        const int c = Get();
        if (c >= 0 && c != '\n') Unget();
    }
    line.offset = Position();
    if (atStart_) {
        atStart_ = false;
        SkipByteOrderMark(line);
    }
    int c = Get();
    if (c < 0 && line.text.empty()) return false;
    if (c >= 0 && c != '\r' && c != '\n') {
        Unget();
        TakeRestOfLine(line);
        c = Get();
    }
    if (readError_ != 0) return false;
    afterCr_ = c == '\r';
    line.number = ++lineNumber_;
    return true;
}

}  // namespace kz
