// One plain sentence for each item of a block's explanation, built from the
// item's own data: what the walkthrough writes beside the panel's terse lines.
#pragma once

#include <string>
#include <vector>

#include "analysis/BlockExplanation.h"

namespace kz {

struct NamedCell {
    int x = 0;
    int y = 0;

    friend auto operator<=>(const NamedCell&, const NamedCell&) = default;
};

// The block a sentence explains: `digit` ruled out of (x, y) at `rank`.
struct AskedBlock {
    int x = 0;
    int y = 0;
    int digit = 0;
    int rank = 0;
};

// The sentence of `item`, one of the items explaining `block`; `cells` are
// the cells it speaks of (a subset's cells, where a fish's digit sits), which
// a subset's sentence names. Digit pairs are named in ascending order.
std::string ReasonSentence(const AskedBlock& block, const ExplanationItem& item,
                           const std::vector<NamedCell>& cells);

}  // namespace kz
