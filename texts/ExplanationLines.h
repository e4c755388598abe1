// The title and the two lines that explain one finding.
#pragma once

#include <string>

namespace kz {

struct ExplanationLines {
    std::string title;
    std::string line2;
    std::string line3;

    friend bool operator==(const ExplanationLines&, const ExplanationLines&) = default;
};

}  // namespace kz
