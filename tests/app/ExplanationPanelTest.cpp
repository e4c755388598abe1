/*
 * Checks the panel that explains why a digit is blocked, first by calling the two explanation
 * functions directly and then through Shift with a digit key. The scripted host records each
 * question and its place, and the canvas records what was drawn. The keyboard tests also compare
 * the tables with a copy taken before the key, since explaining a block must leave the board as it
 * was.
 */
#include <string>
#include <vector>

#include "AppFixture.h"
#include "analysis/TechniqueDriver.h"
#include "app/results/ExplanationPanel.h"
#include "app/results/RatingDisplay.h"
#include "app/window/BoardRender.h"
#include "support/ExplanationItems.h"

namespace kz {
namespace {

using testing::Item;

using ExplanationPanel = AppTest;

TEST_F(ExplanationPanel, DrawsTheItemUnderTheAnalysedCellAndAsks) {
    host.MoveWindow(300, 100);
    host.QueueAnswer(true);
    // Column 2, row 8 and digit 5 come back in the second line of text; the item's 6 and 4 come
    // back as 列6 and 確定数： 4.
    EXPECT_TRUE(ShowTechniqueExplanation(w, 2, 8, 5, Item(31, 6, 0, 0, 0, 4, 0, 0)));
    EXPECT_EQ(canvas.FilledRects(clGray), (std::vector<Rect>{RatingPanel, RatingPanel}))
        << "the panel, and again after Yes";
    const struct {
        Point at;
        std::string text;
        Rgb colour;
    } expected[] = {{{16, 352}, "◇分析対象", clWhite},
                    {{16, 368}, "    列2, 行8 : 数 5", clWhite},
                    {{16, 384}, "◆列内 部分確定", clYellow},
                    {{16, 400}, "列6", clYellow},
                    {{16, 416}, "確定数： 4", clYellow}};
    const auto texts = canvas.OpsOfKind(DrawKind::Text);
    // Stops here on a wrong count, because the loop below indexes expected by the number of texts
    // drawn.
    ASSERT_EQ(texts.size(), std::size(expected));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].from, expected[i].at);
        EXPECT_EQ(texts[i].text, expected[i].text);
        EXPECT_EQ(texts[i].font, (Font{"ＭＳ　ゴシック", 14, expected[i].colour, false, 6}));
    }
    // The last line was drawn in yellow, so white here shows that the font colour was put back.
    EXPECT_EQ(canvas.CurrentFont().colour, clWhite);
    EXPECT_EQ(host.Messages(),
              (std::vector<ShownMessage>{
                  {MessageForm::PositionedYesNo, {254, 320}, "内容表示を継続しますか？"}}));
}

TEST_F(ExplanationPanel, NoLeavesThePanelAsDrawn) {
    // No answer is queued, which counts as No: the result is false and the panel is filled once,
    // not twice as after Yes.
    EXPECT_FALSE(ShowTrialExplanation(w, 1, 1, 1, Item(33, 0, 0, 0, 0, 3, 0, 2)));
    EXPECT_EQ(canvas.FilledRects(clGray).size(), 1u);
    EXPECT_EQ(canvas.TextsAt(16, 384), std::vector<std::string>{"◆Box内 数字不足"});
}

// A board whose rank-7 block of 2 at (7, 3) is replayed in two passes.
const std::string RankSevenBoard =
    "1......64...346.18.461.8.3.9.......6...695...62547.89...1...6..45..6..27.6.....8.";

// The modes are set before the redraw so that it works with them, and the recorded drawing is
// dropped afterwards, so the tests see only what the key draws.
class ShiftDigit : public AppTest {
  protected:
    ShiftDigit() {
        LoadGivens(t, RankSevenBoard);
        t.BlockMode = BlockMode::Technique;
        t.ShowBlockInfo = 1;
        t.HighSensitivity = 1;
        RedrawBoard(w);
        canvas.ClearOps();
    }
};

TEST_F(ShiftDigit, ExplainsATechniqueBlockAndClearsThePanel) {
    const Tables before = t;
    int x = 0, y = 0, d = 0;
    // Takes the first entry of 2, ordered by digit, column and row. A nonzero d ends all three
    // loops.
    for (int dd = 1; dd <= 9 && d == 0; ++dd)
        for (int xx = 1; xx <= 9 && d == 0; ++xx)
            for (int yy = 1; yy <= 9 && d == 0; ++yy)
                if (t.BaseBlockMap[dd][xx][yy] == 2) x = xx, y = yy, d = dd;
    ASSERT_NE(d, 0);
    t.CursorX = x;
    t.CursorY = y;
    Key('0' + d, ModifierShift);
    EXPECT_EQ(host.Messages().size(), 1u) << "No ends the explanation";
    EXPECT_EQ(canvas.TextsAt(16, 384).front(), "◆Box内 部分確定");
    EXPECT_EQ(canvas.FilledRects(clWhite).back(), RatingPanel);
    EXPECT_EQ(t.CellValue, before.CellValue);
    EXPECT_EQ(t.BaseBlockMap, before.BaseBlockMap);
}

TEST_F(ShiftDigit, ReplaysATrialBlockOnTheBoardAndNoRestoresItAtOnce) {
    t.CursorX = 7;
    t.CursorY = 3;
    t.AnswerMode = AnswerMode::FirstMove;
    const Tables before = t;
    Key('2', ModifierShift);
    ASSERT_EQ(host.Messages().size(), 1u);
    const auto yellow = canvas.FilledRects(clYellow);
    // Column 7 and row 3 start 6 and 2 cells from the board's corner; the fill begins one pixel
    // further in.
    const int l = BoardLeft + t.CellSize * 6, top = BoardTop + t.CellSize * 2;
    EXPECT_NE(std::find(yellow.begin(), yellow.end(),
                        Rect{l + 1, top + 1, l + t.CellSize, top + t.CellSize}),
              yellow.end())
        << "the tried cell is shown with mark 1";
    EXPECT_EQ(canvas.TextsAt(16, 368), std::vector<std::string>{"    列7, 行3 : 数 2"});
    EXPECT_EQ(canvas.FilledRects(clWhite).back(), RatingPanel);
    EXPECT_EQ(t.CellValue, before.CellValue);
    EXPECT_EQ(t.CheckMark, before.CheckMark);
    EXPECT_EQ(t.BaseBlockMap, before.BaseBlockMap);
    EXPECT_EQ(t.AnswerMode, AnswerMode::FirstMove);
    EXPECT_EQ(t.BlockMode, BlockMode::Technique) << "the replay's redraw ended the passing state";
}

TEST_F(ShiftDigit, NothingOutsideTheTechniqueModeOrWithoutBlockInfo) {
    t.CursorX = 7;
    t.CursorY = 3;
    t.ShowBlockInfo = 0;
    Key('2', ModifierShift);
    // Block info is on again, so the second key press can fail only because of the mode.
    t.ShowBlockInfo = 1;
    t.BlockMode = BlockMode::Basic;
    Key('2', ModifierShift);
    EXPECT_TRUE(host.Messages().empty());
}

}  // namespace
}  // namespace kz
