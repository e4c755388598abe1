/*
 * Answers why one digit is blocked in one cell. CheckQuestion and RunExplain both parse the
 * options through QuestionOf, so what the check accepts is what the run can read. The run fills
 * the tables with one driver pass, then reads the rank and builds the explanation items from them.
 */
#include <optional>

#include "analysis/TechniqueDriver.h"
#include "cli/Commands.h"
#include "texts/BlockItemTexts.h"
#include "walkthrough/WalkthroughJson.h"

namespace kz::cli {
namespace {

struct Question {
    int x = 0;
    int y = 0;
    int digit = 0;
};

std::optional<int> OneToNine(std::string_view text) {
    if (text.size() != 1 || text[0] < '1' || text[0] > '9') return std::nullopt;
    return text[0] - '0';
}

// The cell "X,Y" and the digit "D" of the options, each 1..9.
std::optional<Question> QuestionOf(const CommandOptions& options) {
    const std::string cell = options.Value("--cell").value_or("");
    const auto comma = cell.find(',');
    if (comma == std::string::npos) return std::nullopt;
    // The split is at the first comma, so "3,4,5" leaves "4,5" for y, which OneToNine refuses for
    // its length.
    const auto x = OneToNine(std::string_view(cell).substr(0, comma));
    const auto y = OneToNine(std::string_view(cell).substr(comma + 1));
    const auto digit = OneToNine(options.Value("--digit").value_or(""));
    if (!x || !y || !digit) return std::nullopt;
    return Question{*x, *y, *digit};
}

std::string CheckQuestion(const CommandOptions& options) {
    if (QuestionOf(options)) return "";
    return "needs --cell X,Y and --digit D, each of X, Y and D one of 1 to 9";
}

void RunExplain(Tables& t, const CommandOptions& options, Json& out) {
    // Dereferenced without a test: the options must already have passed CheckQuestion.
    const Question q = *QuestionOf(options);
    const bool highSensitivity = options.Has("--high-sensitivity");
    RunTechniques(t, {.blockMode = BlockMode::Technique,
                      .answerMode = AnswerMode::None,
                      .highSensitivity = highSensitivity});
    // Read only after RunTechniques, with the digit as first index and 1-based values used as they
    // are.
    const int rank = t.BaseBlockMap[q.digit][q.x][q.y];
    out["x"] = q.x;
    out["y"] = q.y;
    out["digit"] = q.digit;
    out["rank"] = rank;
    out["items"] = ItemsJson(BlockItemTexts(t, q.x, q.y, q.digit, rank, highSensitivity));
}

}  // namespace

Command ExplainCommand() {
    return {"explain",
            "why digit D is blocked in cell X,Y after one driver run: its rank and the items "
            "of its explanation",
            {"--high-sensitivity"},
            RunExplain,
            {{"--cell", "X,Y", true}, {"--digit", "D", true}, LanguageOption},
            CheckQuestion};
}

}  // namespace kz::cli
