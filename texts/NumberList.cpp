/*
 * Writes numbers for the texts; a mask with bits 1, 5 and 8 set becomes "1, 5, 8", and an empty
 * mask "".
 */
#include "texts/NumberList.h"

#include "model/DigitBits.h"

namespace kz {

std::string Str(int n) {
    return std::to_string(n);
}

std::string NumberList(unsigned mask) {
    std::string text;
    for (int k = 1; k <= 9; ++k) {
        if (!HasDigit(mask, k)) continue;
        text += (text.empty() ? "" : ", ") + std::to_string(k);
    }
    return text;
}

}  // namespace kz
