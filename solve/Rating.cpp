/*
 * Rates a question by sweeping a copy of it with the solving techniques, then checking that its
 * solution is unique. Both entry points go through Evaluate, which gathers the findings in
 * RatingFacts, and Publish turns those into the Rating callers read. RateQuestion also fills the
 * panel lines from the same facts and reports a stop. The caller's board is never changed.
 */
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
    int maxRank = 1;
    Grid<std::int32_t> endCells{};
};

// Sweeps on a copy of the question, then the uniqueness check, which reports
// the progress of any search it runs to `progress` when one is given.
RatingFacts Evaluate(const Board& question, bool highSensitivity, const SearchProgress* progress,
                     UniquenessCheck check) {
    Board t = question;
    RatingFacts f;
    f.tally =
        SweepQuestion(t, highSensitivity, progress != nullptr ? progress->stopRequested : nullptr);
    f.givens = 81 - f.tally.empties;
    if (f.tally.stopped) {
        // A stop during the sweeps skips the uniqueness check. This code differs from
        // SearchUnique, so Publish and PanelLines treat the rating as not unique.
        f.search = SearchStopped;
    } else {
        f.search = check == UniquenessCheck::Fast
                       ? CheckUniqueness(t, progress)
                       : RunExhaustiveSearch(t, SearchLimit::Unlimited, progress).result;
    }
    f.score = ScoreTally(f.tally);
    f.level = RatingLevel(f.score.score, f.tally.full, f.search);
    f.average = AverageCells(f.tally.empties, f.tally.sweeps);
    // Rank and end cells come from the swept copy, not from the question.
    f.maxRank = t.MaxWazaRank;
    f.endCells = t.CellValue;
    return f;
}

// A unique question solved to the end, outside the silent mode.
bool ProducesFullResult(const RatingFacts& f, RatingMode mode) {
    return f.search == SearchUnique && f.tally.full && mode != RatingMode::Silent;
}

Rating Publish(const RatingFacts& f, RatingMode mode) {
    // averageTimesTen starts out as the score and becomes the real average only for a full result,
    // so a silent rating of a unique question keeps the score there.
    Rating r{.level = f.level,
             .techSweeps = TechSweeps(f.tally),
             .minutes = f.score.minutes,
             .averageTimesTen = f.score.score,
             .score = f.score.score,
             .maxRank = f.maxRank,
             .endCells = f.endCells};
    if (ProducesFullResult(f, mode)) {
        r.estimatedMinutes = f.score.minutes;
        r.averageTimesTen = AverageTimesTen(f.average);
        r.code = FormatRatingCode(f.level, f.maxRank, r.averageTimesTen, f.givens);
    }
    // The question generator relies on these zeros: its basic mode wants averageTimesTen above 0,
    // its technique modes a nonzero techSweeps. maxRank keeps its value, so rank alone does not
    // prove uniqueness.
    if (f.search != SearchUnique) {
        r.techSweeps = 0;
        r.averageTimesTen = 0;
    }
    return r;
}

RatingPanelLines PanelLines(const RatingFacts& f, RatingMode mode) {
    return {.givens = f.givens,
            .showLevel = f.search == SearchUnique,
            .level = f.level,
            .showResult = ProducesFullResult(f, mode),
            .minutes = f.score.minutes,
            .rank = f.maxRank,
            .techSweeps = TechSweeps(f.tally),
            .showAverage = f.maxRank < RankNoProgress,
            .averageText = AverageText(f.average)};
}

}  // namespace

RatingReport RateQuestion(const Board& question, RatingMode mode, bool highSensitivity,
                          const SearchProgress* progress) {
    const RatingFacts facts = Evaluate(question, highSensitivity, progress, UniquenessCheck::Fast);
    return {Publish(facts, mode), PanelLines(facts, mode), facts.search == SearchStopped};
}

Rating RateDifficultyOffscreen(const Board& question, RatingMode mode, bool highSensitivity,
                               UniquenessCheck check) {
    // Without progress there is no stop callback for the sweeps.
    return Publish(Evaluate(question, highSensitivity, nullptr, check), mode);
}

}  // namespace kz
