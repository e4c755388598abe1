/*
 * Turns the counts of a finished sweep run into a score, a time and a level. ScoreTally adds the
 * box-single term and the per-kind points into the base, adds the technique points for the score,
 * and derives the minutes from the same two parts. RatingLevel then maps the score to a level, but
 * lets the search result and unfinished sweeps override it. No state is kept between calls.
 */
#include "solve/RatingScore.h"

#include <algorithm>
#include <array>

#include "solve/SearchResult.h"

namespace kz {
namespace {

struct KindPoints {
    int kind;
    int points;
};

// Kinds 201 and 221 are absent because BoxSingleTerm scores them. KindPointsOf indexes kindCounts
// with these kinds unchecked, so none may exceed MaxRatedKind.
constexpr std::array<KindPoints, 24> KindWeights{{
    {101, 2},   {121, 2},   {102, 2},   {122, 2},   {252, 8},   {253, 8},   {272, 25},  {273, 25},
    {302, 100}, {303, 100}, {322, 130}, {323, 130}, {332, 115}, {333, 115}, {352, 145}, {353, 145},
    {342, 130}, {343, 130}, {362, 160}, {363, 160}, {372, 130}, {373, 130}, {392, 160}, {393, 160},
}};

constexpr std::array<int, LastScoredRank + 1> RankWeights{0, 0, 0, 300, 480, 600, 720, 960};

// Highest raw score of each level 1..9; anything above is level 10.
constexpr std::array<int, 9> LevelCeilings{240, 420, 570, 720, 870, 1050, 1290, 1590, 1950};

// The box-single term: points per sweep of RatingTally::boxAndDeepSweeps, per
// box single and per box single that only the pointing blocks reveal.
constexpr int BoxAndDeepSweepPoints = 16;
constexpr int BoxSinglePoints = 3;
constexpr int PointingBoxSinglePoints = 45;

// With two or more technique sweeps, the time counts only half of the
// technique points above this.
constexpr int TimeHalvingThreshold = 720;

// Nothing without a box single.
int BoxSingleTerm(const RatingTally& tally) {
    // Deep-trial moves also raise boxAndDeepSweeps, so without the early return they would score
    // here with no box single placed. Two such sweeps, five box singles and one pointing one give
    // 32 + 15 + 45 = 92.
    const int boxSingles = tally.kindCounts[BoxSingleKind];
    const int pointingBoxSingles = tally.kindCounts[PointingBoxSingleKind];
    if (boxSingles == 0 && pointingBoxSingles == 0) return 0;
    return tally.boxAndDeepSweeps * BoxAndDeepSweepPoints + boxSingles * BoxSinglePoints +
           pointingBoxSingles * PointingBoxSinglePoints;
}

int KindPointsOf(const RatingTally& tally) {
    int sum = 0;
    for (const KindPoints& w : KindWeights) sum += tally.kindCounts[w.kind] * w.points;
    return sum;
}

int TechniquePointsOf(const RatingTally& tally) {
    int sum = 0;
    for (int rank = FirstScoredRank; rank <= LastScoredRank; ++rank) {
        sum += tally.rankSweeps[rank] * RankWeights[rank];
    }
    return sum;
}

}  // namespace

int KindWeight(int kind) {
    const auto it = std::find_if(KindWeights.begin(), KindWeights.end(),
                                 [kind](const KindPoints& w) { return w.kind == kind; });
    return it == KindWeights.end() ? 0 : it->points;
}

int RankWeight(int rank) {
    if (rank < FirstScoredRank || rank > LastScoredRank) return 0;
    return RankWeights[rank];
}

RatingScore ScoreTally(const RatingTally& tally) {
    RatingScore s;
    s.base = BoxSingleTerm(tally) + KindPointsOf(tally);
    s.techniques = TechniquePointsOf(tally);
    const float raw = static_cast<float>(s.base + s.techniques);
    s.score = static_cast<int>(std::max(raw, 0.0f));
    const int timedTechniques =
        TechSweeps(tally) >= 2 ? (s.techniques - TimeHalvingThreshold) / 2 + TimeHalvingThreshold
                               : s.techniques;
    // Sixty points make a minute, rounded to the nearest: base 92 with two rank 5 sweeps (1200
    // points, timed as 960) gives 1052 / 6 = 175, then 180 / 10 = 18.
    s.minutes = ((s.base + timedTechniques) / 6 + 5) / 10;
    return s;
}

int LevelOfScore(int score) {
    // A ceiling belongs to its own level: 240 gives 1, 241 gives 2, and 1951 runs past the table
    // to 10.
    const auto above = std::lower_bound(LevelCeilings.begin(), LevelCeilings.end(), score);
    return static_cast<int>(above - LevelCeilings.begin()) + 1;
}

int RatingLevel(int score, bool full, int searchResult) {
    if (searchResult != SearchUnique) return LevelNotUnique;
    return full ? LevelOfScore(score) : LevelHardest;
}

}  // namespace kz
