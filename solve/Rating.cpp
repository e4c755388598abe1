#include "solve/Rating.h"

#include "analysis/TechniqueDriver.h"
#include "solve/EstimatedTime.h"
#include "solve/RatingDisplay.h"
#include "solve/RatingScore.h"
#include "solve/RatingSweeps.h"
#include "solve/RatingText.h"

namespace kz {
namespace {

// Offset from the main window's top-left corner to the closing message.
constexpr int MessageLeft = 13;
constexpr int MessageTop = 190;

// Everything a rating found, before it reports.
struct RatingFacts {
    RatingTally tally;
    RatingScore score;
    int search = SearchUnique;
    int givens = 0;
    int level = 0;
    float average = 0.0f;
};

// Sweeps, then the uniqueness check: with the window's progress display, or
// without a window when `window` is null.
RatingFacts Evaluate(Tables& t, SearchWindow* window, UniquenessCheck check) {
    RatingFacts f;
    f.tally = SweepQuestion(t);
    f.givens = 81 - f.tally.empties;
    Canvas* progress = window != nullptr ? &window->canvas : nullptr;
    f.search = check == UniquenessCheck::Fast ? CheckUniqueness(t, progress)
               : window != nullptr
                   ? SearchSolutions(t, *window, SearchMode::Silent, SearchLimit::Unlimited)
                   : SearchSolutionsOffscreen(t, SearchLimit::Unlimited).result;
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

void AnnounceLevel(Host& host, int level) {
    const Point corner = host.WindowPosition();
    host.ShowPositionedMessage(MessageKindOk, corner.x + MessageLeft, corner.y + MessageTop,
                               RatingMessage(level));
}

}  // namespace

Rating RateDifficulty(Tables& t, SearchWindow& window, RatingMode mode) {
    const RatingFacts facts =
        Evaluate(t, mode == RatingMode::Silent ? nullptr : &window, UniquenessCheck::Fast);
    const Rating rating = Publish(t, facts, mode);
    if (mode != RatingMode::Silent) DrawRatingPanel(window.canvas, PanelLines(t, facts, mode));
    ShowEstimatedTime(t, window.canvas);
    window.canvas.Flush();
    window.host.SetClipboardText(t.RatingCode);
    if (mode == RatingMode::Interactive) {
        AnnounceLevel(window.host, rating.level);
        EraseRatingPanel(window.canvas);
        window.canvas.Flush();
    }
    return rating;
}

Rating RateDifficultyOffscreen(Tables& t, RatingMode mode, UniquenessCheck check) {
    return Publish(t, Evaluate(t, nullptr, check), mode);
}

}  // namespace kz
