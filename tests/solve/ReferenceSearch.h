// A plain, step-by-step reading of the silent exhaustive search: every seen-digit
// set and every dead-end row is recomputed from CellValue. Slow on purpose; the
// tests hold the fast search to the same placements, codes and boards.
#pragma once

#include <cstdint>

#include "model/Tables.h"
#include "solve/SearchResult.h"

namespace kz::testing {

struct ReferenceOutcome {
    int result = 0;
    Grid<std::int32_t> firstSolution{};
};

ReferenceOutcome ReferenceSearch(Tables& t, SearchLimit limit);

}  // namespace kz::testing
