// Result codes of the exhaustive search.
#pragma once

namespace kz {

inline constexpr int SearchUnique = 0;
inline constexpr int SearchTooFewGivens = 1;
inline constexpr int SearchRuleViolation = 2;
// SearchTooFewGivens + SearchRuleViolation.
inline constexpr int SearchTooFewAndViolation = 3;
inline constexpr int SearchNoSolution = 4;
inline constexpr int SearchSeveral = 8;
inline constexpr int SearchLimitReached = 9;
// The caller asked to stop (SearchProgress::stopRequested).
inline constexpr int SearchStopped = 10;

// Placements after which a limited search gives up.
inline constexpr int PlacementLimit = 100000;

// Whether the search tells the user what it found (Interactive) or leaves the
// result and the board to its caller (Silent).
enum class SearchMode {
    Interactive,
    Silent,
};

// Whether the search gives up after PlacementLimit placements, as when a
// generator builds a grid.
enum class SearchLimit {
    Unlimited,
    Limited,
};

}  // namespace kz
