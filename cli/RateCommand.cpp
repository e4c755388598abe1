#include "cli/Commands.h"
#include "solve/Rating.h"
#include "texts/LevelNames.h"

namespace kz::cli {
namespace {

void RunRate(Tables& t, const CommandOptions& options, Json& out) {
    AddRatingFields(t, options.Has("--high-sensitivity"), out);
}

}  // namespace

// Rates the question without a window and reports what the rating panel would
// show; "n" and "code" come from the full result, as the panel shows them.
void AddRatingFields(const Board& question, bool highSensitivity, Json& out) {
    const Rating rating = RateDifficultyOffscreen(question, RatingMode::ShowPanel, highSensitivity);
    out["level"] = rating.level;
    out["levelName"] = LevelName(rating.level);
    out["minutes"] = rating.minutes;
    out["rank"] = rating.maxRank;
    out["techSweeps"] = rating.techSweeps;
    out["n"] = rating.averageTimesTen;
    out["code"] = rating.code;
    out["score"] = rating.score;
}

Command RateCommand() {
    return {"rate",
            "difficulty rating: level, estimated minutes, technique rank and rating code",
            {"--high-sensitivity"},
            RunRate,
            {LanguageOption}};
}

}  // namespace kz::cli
