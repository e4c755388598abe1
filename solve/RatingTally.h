// What the sweeps of one rating needed: how many sweeps, which technique rank
// each one took, and how many moves of each determined-move kind it placed.
#pragma once

#include <array>

namespace kz {

// Added to the kind of every move that only the pointing blocks reveal.
inline constexpr int PointingKindShift = 20;
// A box single, and one that only the pointing blocks reveal.
inline constexpr int BoxSingleKind = 201;
inline constexpr int PointingBoxSingleKind = BoxSingleKind + PointingKindShift;
// The largest kind a rating counts: the hardest cell kind raised by the shift.
inline constexpr int MaxRatedKind = 393;
// The technique ranks that score per sweep.
inline constexpr int FirstScoredRank = 3;
inline constexpr int LastScoredRank = 7;

struct RatingTally {
    // Cells that were not givens on entry.
    int empties = 0;
    // Sweeps that placed at least one move.
    int sweeps = 0;
    // Sweeps whose moves came from technique rank 3..7, indexed by rank.
    std::array<int, LastScoredRank + 1> rankSweeps{};
    // Moves placed, indexed by kind.
    std::array<int, MaxRatedKind + 1> kindCounts{};
    // Sweeps with a box single (either box-single kind), plus half the moves of
    // every deep-trial sweep (rank 6 or 7) that placed two or more.
    int boxAndDeepSweeps = 0;
    // No empty cell was left.
    bool full = false;
    // The caller asked to stop before the sweeps were done.
    bool stopped = false;
};

// Sweeps that needed a technique of rank 3 or above.
inline int TechSweeps(const RatingTally& tally) {
    int sum = 0;
    for (int rank = FirstScoredRank; rank <= LastScoredRank; ++rank) sum += tally.rankSweeps[rank];
    return sum;
}

}  // namespace kz
