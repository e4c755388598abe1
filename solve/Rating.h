// The difficulty rating: solves the question sweep by sweep as a person would
// (the technique driver in its technique mode), scores what the sweeps needed,
// and checks that the solution is unique. It works on a copy of the question's
// board, which the caller gives with only the givens filled in.
#pragma once

#include <string>

#include "model/Board.h"
#include "solve/SearchProgress.h"

namespace kz {

// How a rating shows itself. Interactive: the result panel, a closing
// message, then the panel erased. ShowPanel: the panel is left on screen, no
// message. Silent: nothing drawn but the estimated-time line, which stays
// blank, and the average and the rating code are not produced.
enum class RatingMode {
    Interactive = 0,
    ShowPanel = 1,
    Silent = 3,
};

struct Rating {
    // 1..10, or 0 when the question has no unique solution.
    int level = 0;
    // Sweeps that needed a technique of rank 3 to 7; 0 without a unique solution.
    int techSweeps = 0;
    // The estimated solving time in minutes.
    int minutes = 0;
    // Ten times the cells fixed per sweep when the full result is produced (a
    // unique question solved to the end outside the silent mode), otherwise the
    // raw score; 0 without a unique solution.
    int averageTimesTen = 0;
    // The raw score, truncated, in every case.
    int score = 0;
    // The highest technique rank the sweeps reached (at least 1).
    int maxRank = 1;
    // The estimated minutes shown under the board and the rating code: only
    // when the full result is produced, NoEstimate and empty otherwise.
    int estimatedMinutes = NoEstimate;
    std::string code{};
    // The cells the rating ended with: its deductions, or the solution the
    // uniqueness check left.
    Grid<std::int32_t> endCells{};
};

// The lines of the rating panel; a line is shown only when its `show` holds.
struct RatingPanelLines {
    int givens = 0;
    bool showLevel = false;
    int level = 0;
    bool showResult = false;
    int minutes = 0;
    int rank = 0;
    int techSweeps = 0;
    bool showAverage = false;
    std::string averageText;
};

// A rating and what its panel shows.
struct RatingReport {
    Rating rating;
    RatingPanelLines panel;
    // The rating was stopped before its end: the rest means nothing.
    bool stopped = false;
};

// Rates the question, with the trials' high sensitivity when asked. The
// uniqueness check reports the progress of any search it runs to `progress`
// when one is given, and its stop poll is asked before every sweep and in the
// search: true stops the rating. Draws nothing.
RatingReport RateQuestion(const Board& question, RatingMode mode, bool highSensitivity,
                          const SearchProgress* progress);

// How the rating checks uniqueness: with CheckUniqueness, or with the
// exhaustive search itself. Both give the same outputs and leave the same
// board; the search is kept as the reference the fast check is held to.
enum class UniquenessCheck { Fast, Search };

// The same rating for callers without a window: reports nothing.
Rating RateDifficultyOffscreen(const Board& question, RatingMode mode, bool highSensitivity,
                               UniquenessCheck check = UniquenessCheck::Fast);

}  // namespace kz
