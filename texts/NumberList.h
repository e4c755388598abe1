// Numbers as the texts write them: one number in decimal digits, and the
// numbers 1..9 of a mask (bit k for k, as in model/DigitBits.h) as the
// explanations list them: ascending, joined by ", ".
#pragma once

#include <string>

namespace kz {

std::string Str(int n);

std::string NumberList(unsigned mask);

}  // namespace kz
