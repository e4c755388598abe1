// Scoring a rating: points per determined-move kind and per technique sweep,
// the raw score, the level table and the estimated solving time.
#pragma once

#include "solve/RatingTally.h"

namespace kz {

// Level of a question without a unique solution, and the highest level.
inline constexpr int LevelNotUnique = 0;
inline constexpr int LevelHardest = 10;

// Points per move of a kind; 0 for the two box-single kinds, which score
// through the box-single term, and for kinds outside the table.
int KindWeight(int kind);

// Points per sweep of technique rank 3..7; 0 for other ranks.
int RankWeight(int rank);

struct RatingScore {
    // The box-single term plus the points of every move.
    int base = 0;
    // The points of the technique sweeps.
    int techniques = 0;
    // The raw score base + techniques, truncated and never below 0.
    int score = 0;
    // The estimated solving time.
    int minutes = 0;
};

RatingScore ScoreTally(const RatingTally& tally);

// Level 1..10 of a raw score by the level table.
int LevelOfScore(int score);

// The level reported: the table's level of `score`; the highest when the
// sweeps left empty cells; LevelNotUnique unless the search found exactly one
// solution.
int RatingLevel(int score, bool full, int searchResult);

}  // namespace kz
