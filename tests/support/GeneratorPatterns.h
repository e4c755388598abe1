// A pattern of given cells for the generator tests and benchmarks.
#pragma once

namespace kz::testing {

// 26 cells as given 1s, symmetric under the half turn.
inline constexpr const char* HalfTurnPattern =
    "1.1...1.1"
    ".1..1..1."
    "...1.1..."
    "1...1...1"
    ".1.....1."
    "1...1...1"
    "...1.1..."
    ".1..1..1."
    "1.1...1.1";

}  // namespace kz::testing
