// The answer of an explanation query: which finding rules a digit out of a cell.
#pragma once

#include <string>

namespace kz {

struct TechniqueExplanation {
    int code = 0;  // 0 = no finding; 41..43 subsets, 51..54 fish
    std::string title;
    std::string unitText;
    std::string digitsText;

    friend bool operator==(const TechniqueExplanation&, const TechniqueExplanation&) = default;
};

}  // namespace kz
