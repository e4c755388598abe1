// The answer of an explanation query: which finding rules a digit out of a
// cell, as the numbers that describe it (texts/ words them for the user).
// Sets are masks as in model/DigitBits.h: bit k for digit, line or position k.
#pragma once

#include <variant>

namespace kz {

enum class UnitKind { Row, Column, Box };

// A subset of one unit: naked (its cells hold only its digits) or hidden ("裏":
// its digits fit only its cells).
struct SubsetFinding {
    int size = 0;  // 3 or 4
    bool hidden = false;
    UnitKind unit = UnitKind::Row;
    int unitNumber = 0;   // row, column or box 1..9
    unsigned digits = 0;  // the subset's digits

    friend bool operator==(const SubsetFinding&, const SubsetFinding&) = default;
};

enum class FishKind { SwordFish, JellyFish, FinnedSwordFish };

// A fish with columns or rows as its base lines. A finned SwordFish has two
// base lines in `lines` and its fin line apart.
struct FishFinding {
    FishKind kind = FishKind::SwordFish;
    bool columns = true;
    unsigned lines = 0;  // the base lines
    unsigned cover = 0;  // the cover positions
    int finLine = 0;     // 0 unless finned

    friend bool operator==(const FishFinding&, const FishFinding&) = default;
};

struct TechniqueExplanation {
    int code = 0;  // 0 = no finding; 41..43 subsets, 51..54 fish
    std::variant<std::monostate, SubsetFinding, FishFinding> finding;

    friend bool operator==(const TechniqueExplanation&, const TechniqueExplanation&) = default;
};

}  // namespace kz
