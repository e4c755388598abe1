// Conversion between the program's UTF-8 strings and the Shift_JIS bytes of its
// files. Shift_JIS here is Windows code page 932, the code page the files were
// first written in: its headings have the same bytes as plain Shift_JIS, and it
// also holds the vendor characters (①, 髙, ～) that such files carry. Both
// conversions may run on any number of threads at once.
#pragma once

#include <string>
#include <string_view>

namespace kz {

// The character written in place of one that the other side cannot hold.
inline constexpr char UnconvertibleMark = '?';

// Shift_JIS bytes of a UTF-8 text; a character Shift_JIS has no code for (or a
// byte that is not UTF-8) becomes UnconvertibleMark, so any name can be saved.
std::string EncodeShiftJis(std::string_view utf8);

// UTF-8 text of Shift_JIS bytes; a byte that starts no valid character becomes
// UnconvertibleMark.
std::string DecodeShiftJis(std::string_view shiftJis);

}  // namespace kz
