#include "model/ShiftJis.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <memory>

namespace kz {
namespace {

constexpr const char* ShiftJisName = "CP932";

struct IconvCloser {
    void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};
using Converter = std::unique_ptr<void, IconvCloser>;

Converter OpenConverter(const char* to, const char* from) {
    iconv_t cd = iconv_open(to, from);
    return Converter(cd == reinterpret_cast<iconv_t>(-1) ? nullptr : cd);
}

// Bytes of the (possibly broken) UTF-8 character at the front of `text`: the
// lead byte and the continuation bytes that follow it, at most as many as the
// lead byte announces.
std::size_t Utf8CharacterLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    std::size_t wanted = 1;
    if (lead >= 0xC2 && lead <= 0xDF) wanted = 2;
    if (lead >= 0xE0 && lead <= 0xEF) wanted = 3;
    if (lead >= 0xF0 && lead <= 0xF4) wanted = 4;
    std::size_t length = 1;
    while (length < wanted && length < text.size() &&
           (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
        ++length;
    }
    return length;
}

// Converts `in`, replacing every input sequence the converter rejects by
// UnconvertibleMark; `skip` gives how many input bytes such a sequence spans.
// Without a converter every non-ASCII byte is unconvertible. The converter
// starts in its initial shift state, whatever an earlier conversion left.
template <class Skip>
std::string Convert(const Converter& cd, std::string_view in, Skip skip) {
    std::string out;
    out.reserve(in.size() * 2);
    std::array<char, 256> buffer{};
    auto* cdHandle = static_cast<iconv_t>(cd.get());
    if (cdHandle != nullptr) iconv(cdHandle, nullptr, nullptr, nullptr, nullptr);
    while (!in.empty()) {
        if (cdHandle == nullptr) {
            const auto byte = static_cast<unsigned char>(in.front());
            out += byte < 0x80 ? in.front() : UnconvertibleMark;
            in.remove_prefix(skip(in));
            continue;
        }
        char* inPtr = const_cast<char*>(in.data());
        std::size_t inLeft = in.size();
        char* outPtr = buffer.data();
        std::size_t outLeft = buffer.size();
        const std::size_t result = iconv(cdHandle, &inPtr, &inLeft, &outPtr, &outLeft);
        const int error = result == static_cast<std::size_t>(-1) ? errno : 0;
        out.append(buffer.data(), outPtr);
        in.remove_prefix(in.size() - inLeft);
        if (error == EILSEQ || error == EINVAL) {
            out += UnconvertibleMark;
            in.remove_prefix(skip(in));
            iconv(cdHandle, nullptr, nullptr, nullptr, nullptr);
        }
    }
    return out;
}

}  // namespace

// Each direction has one converter per thread, opened on the thread's first
// conversion and closed when the thread ends: iconv keeps its conversion state
// in the handle, so no two threads may share one.
std::string EncodeShiftJis(std::string_view utf8) {
    thread_local const Converter cd = OpenConverter(ShiftJisName, "UTF-8");
    return Convert(cd, utf8, Utf8CharacterLength);
}

std::string DecodeShiftJis(std::string_view shiftJis) {
    thread_local const Converter cd = OpenConverter("UTF-8", ShiftJisName);
    return Convert(cd, shiftJis, [](std::string_view) { return std::size_t{1}; });
}

}  // namespace kz
