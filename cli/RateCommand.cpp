#include "cli/Commands.h"
#include "solve/Rating.h"
#include "texts/LevelNames.h"

namespace kz::cli {
namespace {

void RunRate(Tables& t, const CommandOptions& options, Json& out) {
    t.HighSensitivity = options.Has("--high-sensitivity") ? 1 : 0;
    AddRatingFields(t, out);
}

}  // namespace

// Rates the question without a window and reports what the rating panel would
// show; "n" and "code" come from the full result, as the panel shows them.
void AddRatingFields(Tables& t, Json& out) {
    const Rating rating = RateDifficultyOffscreen(t, RatingMode::ShowPanel);
    out["level"] = rating.level;
    out["levelName"] = LevelName(rating.level);
    out["minutes"] = rating.minutes;
    out["rank"] = t.MaxWazaRank;
    out["techSweeps"] = rating.techSweeps;
    out["n"] = rating.n;
    out["code"] = t.RatingCode;
    out["score"] = rating.score;
}

Command RateCommand() {
    return {"rate",
            "difficulty rating: level, estimated minutes, technique rank and rating code",
            {"--high-sensitivity"},
            RunRate};
}

}  // namespace kz::cli
