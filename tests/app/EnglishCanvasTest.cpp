// In English the board window paints and says nothing in Japanese: the texts
// drawn on its canvas and the messages its commands word.
#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/commands/GenerationCommands.h"
#include "app/commands/MenuCommands.h"
#include "app/commands/PlacementCommands.h"
#include "app/commands/UnitChart.h"
#include "app/links/ChainCommands.h"
#include "app/results/ExplanationPanel.h"
#include "app/results/RatingDisplay.h"
#include "app/results/SearchProgressDisplay.h"
#include "app/window/BoardRender.h"
#include "app/window/EstimatedTime.h"
#include "solve/RatingScore.h"
#include "support/ExplanationItems.h"
#include "support/InLanguage.h"
#include "support/JapaneseText.h"
#include "support/Puzzles.h"

namespace kz {
namespace {

using EnglishCanvas = AppTest;

void ExpectEnglish(const std::vector<std::string>& texts, const char* where) {
    EXPECT_FALSE(texts.empty()) << where;
    for (const std::string& text : texts)
        EXPECT_EQ(testing::FindJapanese(text), std::string::npos) << where << ": " << text;
}

TEST_F(EnglishCanvas, TheCanvasShowsNoJapanese) {
    const testing::InLanguage english(Language::English);
    LoadGivens(t, testing::ClassicPuzzle);
    t.EstimatedMinutes = 12;
    RedrawBoard(w);
    ShowEstimatedTime(t, canvas);
    ExpectEnglish(canvas.Texts(), "board");
    canvas.ClearOps();
    DrawRatingPanel(canvas, {.givens = 26,
                             .showLevel = true,
                             .level = 4,
                             .showResult = true,
                             .minutes = 11,
                             .rank = 2,
                             .showAverage = true,
                             .averageText = "2.6"});
    ShowSearchProgress(canvas, 40, ProgressDraw);
    ExpectEnglish(canvas.Texts(), "rating and search");
    canvas.ClearOps();
    host.QueueAnswer(true);
    host.QueueAnswer(false);
    ShowTechniqueExplanation(w, 2, 8, 5, testing::Item(31, 6, 0, 0, 0, 4, 0, 0));
    ShowTrialExplanation(w, 1, 1, 1, testing::Item(33, 0, 0, 0, 0, 3, 0, 2));
    ExpectEnglish(canvas.Texts(), "explanations");
    canvas.ClearOps();
    DrawUnitChart(t, {1, 5}, canvas);
    ExpectEnglish(canvas.Texts(), "unit chart");
}

TEST(EnglishMessages, TheCommandsWordTheirMessagesInEnglish) {
    const testing::InLanguage english(Language::English);
    ExpectEnglish({GeneratedLevelMessage(4, false), GeneratedLevelMessage(10, true),
                   TechniqueLevelMessage(7, PracticeTechnique::SwordFish), RatingMessage(2),
                   RatingMessage(LevelNotUnique), VersionText(), PatternQuestionText(26),
                   LoopFoundText(ChainMode::Xcycle, LoopKind::DiscontinuousStrong, 6),
                   LoopFoundText(ChainMode::NiceLoop, LoopKind::Continuous, 8),
                   SearchEndText(ChainMode::Xcycle), SearchEndText(ChainMode::NiceLoop)},
                  "messages");
}

}  // namespace
}  // namespace kz
