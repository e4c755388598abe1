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
#include "app/window/TextFit.h"
#include "solve/RatingScore.h"
#include "support/ExplanationItems.h"
#include "support/InLanguage.h"
#include "support/JapaneseText.h"
#include "support/Puzzles.h"
#include "texts/Catalogue.h"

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

// Texts written over one another at one place, each cleared by a blank of a
// fixed width, must not outgrow it, or a piece of the longer one stays: the
// estimated time (24 cells) and, in English, the generators' status captions,
// each as wide as their blank (14 cells) so that one covers the other.
TEST_F(EnglishCanvas, OverwrittenTextsStayWithinTheBlankThatClearsThem) {
    for (const Language language : {Language::Japanese, Language::English}) {
        const testing::InLanguage chosen(language);
        canvas.ClearOps();
        t.EstimatedMinutes = 99999;
        ShowEstimatedTime(t, canvas);
        ASSERT_EQ(canvas.Texts().size(), 2u);
        EXPECT_LE(CellsOf(canvas.Texts()[1]), CellsOf(canvas.Texts()[0])) << canvas.Texts()[1];
    }
    const testing::InLanguage english(Language::English);
    for (const char* caption : {"  生成開始", "  試行回数", "  消去ステップ "})
        EXPECT_EQ(CellsOf(Tr(caption)), 14) << Tr(caption);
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
