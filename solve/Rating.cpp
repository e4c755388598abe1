#include "solve/Rating.h"

#include "analysis/TechniqueDriver.h"
#include "solve/ExhaustiveSearch.h"
#include "solve/RatingScore.h"
#include "solve/RatingSweeps.h"
#include "solve/RatingText.h"

namespace kz {
namespace {

// Everything a rating found, before it reports.
struct RatingFacts {
    RatingTally tally;
    RatingScore score;
    int search = SearchUnique;
    int givens = 0;
    int level = 0;
    float average = 0.0f;
};

// Sweeps, then the uniqueness check, which reports the progress of any search
// it runs to `progress` when one is given.
RatingFacts Evaluate(Tables& t, const SearchProgress* progress, UniquenessCheck check) {
    RatingFacts f;
    f.tally = SweepQuestion(t);
    f.givens = 81 - f.tally.empties;
    f.search = check == UniquenessCheck::Fast
                   ? CheckUniqueness(t, progress)
                   : RunExhaustiveSearch(t, SearchLimit::Unlimited, progress).result;
    f.score = ScoreTally(f.tally);
    f.level = RatingLevel(f.score.score, f.tally.full, f.search);
    f.average = AverageCells(f.tally.empties, f.tally.sweeps);
    return f;
}

// A unique question solved to the end, outside the silent mode.
bool ProducesFullResult(const RatingFacts& f, RatingMode mode) {
    return f.search == SearchUnique && f.tally.full && mode != RatingMode::Silent;
}

// Sets RatingCode and EstimatedMinutes and returns the outputs.
Rating Publish(Tables& t, const RatingFacts& f, RatingMode mode) {
    t.RatingCode.clear();
    t.EstimatedMinutes = NoEstimate;
    Rating r{f.level, TechSweeps(f.tally), f.score.minutes, f.score.score, f.score.score};
    if (ProducesFullResult(f, mode)) {
        t.EstimatedMinutes = f.score.minutes;
        r.n = AverageTimesTen(f.average);
        t.RatingCode = FormatRatingCode(f.level, t.MaxWazaRank, r.n, f.givens);
    }
    if (f.search != SearchUnique) {
        r.techSweeps = 0;
        r.n = 0;
    }
    return r;
}

RatingPanelLines PanelLines(const Tables& t, const RatingFacts& f, RatingMode mode) {
    return {.givens = f.givens,
            .showLevel = f.search == SearchUnique,
            .level = f.level,
            .showResult = ProducesFullResult(f, mode),
            .minutes = f.score.minutes,
            .rank = t.MaxWazaRank,
            .techSweeps = TechSweeps(f.tally),
            .showAverage = t.MaxWazaRank < RankNoProgress,
            .averageText = AverageText(f.average)};
}

}  // namespace

RatingReport RateQuestion(Tables& t, RatingMode mode, const SearchProgress* progress) {
    const RatingFacts facts = Evaluate(t, progress, UniquenessCheck::Fast);
    const Rating rating = Publish(t, facts, mode);
    return {rating, PanelLines(t, facts, mode)};
}

Rating RateDifficultyOffscreen(Tables& t, RatingMode mode, UniquenessCheck check) {
    return Publish(t, Evaluate(t, nullptr, check), mode);
}

}  // namespace kz
