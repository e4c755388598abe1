/*
 * Rates fixed questions through RateDifficulty and checks the returned Rating together with its
 * effects on the tables, the panel, the clipboard and the messages. The mode decides which effects
 * occur: Interactive ends with a message and erases the panel, ShowPanel leaves it standing,
 * Silent draws just a blank line. The fixture's Rate loads a question and rates it in the shared
 * window, and PanelTexts reads the panel back from the recorded drawing. The questions cover a
 * full result, two solutions and techniques that give out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/results/RatingDisplay.h"
#include "app/results/RatingWindow.h"
#include "model/BoardText.h"
#include "platform/RecordingCanvas.h"
#include "platform/ScriptedHost.h"

namespace kz {
namespace {

// A complete grid with (1, 1), (5, 5) and (9, 9) emptied: one sweep of three
// kind-101 box singles, 78 givens, an average of 3.05 cells per sweep.
constexpr const char* ThreeBoxSingles =
    ".713829569856412732635974186389157425928.436114726389572415863985673912431942658.";
// The same grid with the rectangle (4, 1), (9, 1), (4, 2), (9, 2) emptied: its
// digits 3 and 6 can be swapped, so the question has two solutions.
constexpr const char* TwoSolutions =
    "471.8295.985.4127.263597418638915742592874361147263895724158639856739124319426587";
// A magictour top95 puzzle that no technique up to rank 7 finishes.
constexpr const char* BeyondTechniques =
    ".6.5.1.9.1...9..539....7....4.8...7.......5.8.817.5.3.....5.2............76..8...";

// The spaces are drawn over the time line to wipe an older text before a new estimate appears.
const std::string Blank(24, ' ');
constexpr Point WindowCorner{100, 50};
// Messages appear 13 to the right and 190 below the window's corner, here at (113, 240).
constexpr Point MessageAt{WindowCorner.x + 13, WindowCorner.y + 190};

class RatingWindowTest : public ::testing::Test {
  protected:
    RatingWindowTest() { host.MoveWindow(WindowCorner.x, WindowCorner.y); }

    Rating Rate(const char* puzzle, RatingMode mode) {
        LoadGivens(t, puzzle);
        return RateDifficulty(t, window, mode);
    }

    // The texts of the five panel lines drawn after the panel was painted grey,
    // top to bottom; "" for a line not drawn.
    std::vector<std::string> PanelTexts() const {
        const std::vector<DrawOp>& ops = canvas.Ops();
        // The search runs backwards and so finds the latest grey fill. Stopping at it keeps lines
        // from an earlier panel out of the result.
        auto op = std::find_if(ops.rbegin(), ops.rend(), [](const DrawOp& o) {
            return o.kind == DrawKind::FillRect && o.brush.colour == clGray;
        });
        std::vector<std::string> texts;
        for (int y : {352, 368, 384, 400, 416}) {
            // This searches from the newest operation back to the fill. Reaching the fill means
            // that the line was not drawn, hence the empty string.
            const auto line = std::find_if(ops.rbegin(), op, [y](const DrawOp& o) {
                return o.kind == DrawKind::Text && o.from == Point{16, y};
            });
            texts.push_back(line == op ? "" : line->text);
        }
        return texts;
    }

    std::vector<ShownMessage> OkMessage(const std::string& text) const {
        return {{MessageForm::PositionedOk, MessageAt, text}};
    }

    Tables t;
    ScriptedHost host;
    RecordingCanvas canvas;
    int redraws = 0;
    // Declared after host and canvas because members are built in order of declaration and this
    // one is built from both.
    SearchWindow window{host, canvas, [this] { ++redraws; }};
};

TEST_F(RatingWindowTest, UniqueQuestionShowsTheFullResult) {
    for (RatingMode mode : {RatingMode::Interactive, RatingMode::ShowPanel}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // The canvas outlives both passes of the loop, so the drawing of the first mode must go
        // before the second is checked.
        canvas.ClearOps();
        const Rating r = Rate(ThreeBoxSingles, mode);
        EXPECT_EQ(r.level, 1);
        EXPECT_EQ(r.techSweeps, 0);
        EXPECT_EQ(r.minutes, 0);
        // The average of 3.05 is kept as tenths without rounding up: 30, shown as 3.0 on the
        // panel.
        EXPECT_EQ(r.averageTimesTen, 30);
        EXPECT_EQ(r.score, 6);
        // The code joins level 1, highest rank 1, the average in tenths, 30, and the 78 givens.
        EXPECT_EQ(t.RatingCode, "D1R1N30S78");
        EXPECT_EQ(t.EstimatedMinutes, 0);
        EXPECT_EQ(r.maxRank, 1);
        EXPECT_EQ(t.BlockMode, BlockMode::None) << "the window's modes stay";
        EXPECT_EQ(BoardString(t), ThreeBoxSingles) << "the rating works on a copy";
        EXPECT_EQ(host.ClipboardWrites().back(), "D1R1N30S78");
        EXPECT_EQ(PanelTexts(), (std::vector<std::string>{
                                    "難易度    ：  1", "見積時間 ： 0分", "技ランク   ： 1 (0)",
                                    "確定数    ： 3.0/面", "設問数    ： 78"}));
        EXPECT_EQ(canvas.TextsAt(16, 112), (std::vector<std::string>{Blank, "見積解法時間：0 分"}));
        EXPECT_EQ(redraws, 0);
    }
    // Both modes have run, yet there is one message: only the interactive rating reports its
    // level.
    EXPECT_EQ(host.Messages(), OkMessage("  設問レベル判定  \r\r    初級レベル"));
}

TEST_F(RatingWindowTest, PanelColoursAndFont) {
    Rate(ThreeBoxSingles, RatingMode::ShowPanel);
    EXPECT_EQ(canvas.FilledRects(clGray), std::vector<Rect>{RatingPanel});
    for (const DrawOp& op : canvas.OpsOfKind(DrawKind::Text)) {
        // Texts above the panel, such as the time line, have their own look and are left out.
        if (op.from.y < RatingPanel.top) continue;
        EXPECT_EQ(op.font, (Font{"MS ゴシック", 14, clWhite, false, 6})) << op.text;
        EXPECT_EQ(op.brush, (Brush{clGray, BrushStyle::Solid})) << op.text;
    }
    // The last fill is still the grey one, so in this mode the panel stays on the screen.
    const DrawOp last = canvas.OpsOfKind(DrawKind::FillRect).back();
    EXPECT_EQ(last.box, RatingPanel);
    EXPECT_EQ(last.pen, (Pen{clGray, 1, PenStyle::Solid}));
}

TEST_F(RatingWindowTest, InteractiveRatingErasesThePanelLast) {
    Rate(ThreeBoxSingles, RatingMode::Interactive);
    // The closing fill is white over the same rectangle, in pen as well as brush, so that no grey
    // edge remains.
    const DrawOp last = canvas.OpsOfKind(DrawKind::FillRect).back();
    EXPECT_EQ(last.box, RatingPanel);
    EXPECT_EQ(last.brush, (Brush{clWhite, BrushStyle::Solid}));
    EXPECT_EQ(last.pen, (Pen{clWhite, 1, PenStyle::Solid}));
}

TEST_F(RatingWindowTest, SilentRatingDrawsOnlyTheBlankTimeLine) {
    const Rating r = Rate(ThreeBoxSingles, RatingMode::Silent);
    EXPECT_EQ(r.level, 1);
    EXPECT_EQ(r.averageTimesTen, 6);  // the raw score
    EXPECT_EQ(t.RatingCode, "");
    EXPECT_EQ(t.EstimatedMinutes, NoEstimate);
    EXPECT_EQ(canvas.Texts(), std::vector<std::string>{Blank});
    EXPECT_TRUE(canvas.OpsOfKind(DrawKind::FillRect).empty());
    EXPECT_TRUE(host.Messages().empty());
    // The rating code is empty in this mode, but it is still written, so the clipboard is
    // overwritten.
    EXPECT_EQ(host.ClipboardWrites(), std::vector<std::string>{""});
}

TEST_F(RatingWindowTest, QuestionWithoutUniqueSolution) {
    // The old text shows that a failed rating empties the clipboard as well.
    host.PutOnClipboard("old");
    const Rating r = Rate(TwoSolutions, RatingMode::Interactive);
    EXPECT_EQ(r.level, 0);
    EXPECT_EQ(r.techSweeps, 0);
    EXPECT_EQ(r.averageTimesTen, 0);
    EXPECT_EQ(t.EstimatedMinutes, NoEstimate);
    // Without a single solution only the count of givens makes sense: 81 cells less the 4 emptied
    // ones give 77.
    EXPECT_EQ(PanelTexts(), (std::vector<std::string>{"", "", "", "", "設問数    ： 77"}));
    EXPECT_EQ(canvas.TextsAt(16, 112), std::vector<std::string>{Blank});
    EXPECT_EQ(host.ClipboardText(), "");
    EXPECT_EQ(host.Messages(), OkMessage("  唯一の解が  \r  存在しません"));
}

TEST_F(RatingWindowTest, TechniquesExhaustedBeforeTheBoardIsFull) {
    const Rating r = Rate(BeyondTechniques, RatingMode::Interactive);
    EXPECT_EQ(r.level, 10);
    // Rank 8 is one above the last technique tried and stands for a question that was not
    // finished.
    EXPECT_EQ(r.maxRank, 8);
    // No average exists without a finished solution, so the field carries the raw score, as it
    // does in silent mode.
    EXPECT_EQ(r.averageTimesTen, r.score);
    EXPECT_EQ(t.RatingCode, "");
    EXPECT_EQ(t.EstimatedMinutes, NoEstimate);
    EXPECT_EQ(PanelTexts(),
              (std::vector<std::string>{"難易度    ：  10", "", "", "", "設問数    ： 25"}));
    EXPECT_EQ(host.ClipboardWrites(), std::vector<std::string>{""});
    EXPECT_EQ(host.Messages(), OkMessage("  設問レベル判定  \r\r   超上級レベル"));
}

TEST_F(RatingWindowTest, EscEndsTheInteractiveRatingAndKeepsNothing) {
    // The rating asks before each of its sweeps.
    for (const int pollsBeforeEsc : {0, 3}) {
        SCOPED_TRACE(pollsBeforeEsc);
        // A new host for each pass starts the count of polls, messages and clipboard writes at
        // zero.
        ScriptedHost fresh;
        SearchWindow bench{fresh, canvas, [this] { ++redraws; }};
        LoadGivens(t, BeyondTechniques);
        // Values from an earlier rating are put in place so that the test can tell kept results
        // from cleared ones.
        t.EstimatedMinutes = 12;
        t.RatingCode = "D1R1N30S30";
        canvas.ClearOps();
        redraws = 0;
        fresh.PressEscAfterPolls(pollsBeforeEsc);
        RateDifficulty(t, bench, RatingMode::Interactive);
        // The poll that reports Esc comes after those that did not: 0 gives 1 poll in all, 3 gives
        // 4.
        EXPECT_EQ(fresh.RunPolls(), pollsBeforeEsc + 1);
        EXPECT_TRUE(fresh.Messages().empty());
        EXPECT_TRUE(fresh.ClipboardWrites().empty());
        EXPECT_EQ(t.EstimatedMinutes, 12);
        EXPECT_EQ(t.RatingCode, "D1R1N30S30");
        EXPECT_TRUE(canvas.OpsOfKind(DrawKind::FillRect).empty()) << "no panel";
        // The single redraw comes from breaking off; a rating that runs to its end causes none.
        EXPECT_EQ(redraws, 1);
    }
    // Esc is ready from the first poll, but this mode never polls, so the rating reaches level 10
    // regardless.
    host.PressEscAfterPolls(0);
    EXPECT_EQ(Rate(BeyondTechniques, RatingMode::ShowPanel).level, 10)
        << "a generator's rating runs to its end";
    EXPECT_EQ(host.RunPolls(), 0);
}

TEST(RatingMessage, OneTextPerLevelGroup) {
    const std::string grade = "  設問レベル判定  \r\r";
    // The levels are the edges of the groups: 1 to 3, 4 to 6 and 7 to 9 share a text, while 0 and
    // 10 have their own.
    const struct {
        int level;
        std::string text;
    } cases[] = {
        {0, "  唯一の解が  \r  存在しません"}, {1, grade + "    初級レベル"},
        {3, grade + "    初級レベル"},         {4, grade + "    中級レベル"},
        {6, grade + "    中級レベル"},         {7, grade + "    上級レベル"},
        {9, grade + "    上級レベル"},         {10, grade + "   超上級レベル"},
    };
    for (const auto& c : cases) EXPECT_EQ(RatingMessage(c.level), c.text) << c.level;
}

}  // namespace
}  // namespace kz
