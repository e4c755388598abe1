/*
 * Draws the board window on a recording canvas and checks the recorded rectangles, texts, lines
 * and dots by position and colour. Each test sets fields of the shared tables, redraws and
 * searches the canvas. Recorded operations pile up until ClearOps, so a test that draws twice
 * clears them in between. Positions start from the board's corner at (175, 15), and tests that
 * don't set a panel size count on cells of 64 pixels.
 */
#include <algorithm>

#include "AppFixture.h"
#include "app/window/BoardRender.h"
#include "app/window/PanelSize.h"
#include "platform/BlockColours.h"

namespace kz {
namespace {

bool Contains(const std::vector<Rect>& rects, Rect r) {
    return std::find(rects.begin(), rects.end(), r) != rects.end();
}

using BoardRender = AppTest;

TEST_F(BoardRender, FrameSizesTheWindowAndDrawsTheBorder) {
    for (int p = 3; p <= 6; ++p) {
        t.PanelSize = p;
        canvas.ClearOps();
        DrawBoardFrame(w);
        // Nine cells of 16 * p pixels: a panel size of 4 gives cells of 64 and a board of 576.
        const int b = 144 * p;
        EXPECT_EQ(host.ClientSize(), ClientSizeFor(p));
        EXPECT_EQ(t.CellSize, 16 * p);
        EXPECT_TRUE(Contains(canvas.FilledRects(clBlue), {168, 8, 175 + b + 8, 15 + b + 8})) << p;
    }
    EXPECT_EQ(ClientSizeFor(4), (Size{768, 608}));
}

TEST_F(BoardRender, BlockBarsSitAtTheMarkPositions) {
    struct Case {
        int panel, layout, digit, dx, dy, width, height;
    };
    // Offsets inside cell (1, 1); a bar is 3P-3 wide and 4P high.
    for (const Case c : {Case{3, 0, 9, 33, 33, 6, 12}, Case{4, 0, 1, 11, 4, 9, 16},
                         Case{4, 0, 6, 27, 44, 9, 16}, Case{4, 1, 6, 43, 24, 9, 16}}) {
        t.PanelSize = c.panel;
        t.CellSize = 16 * c.panel;
        t.HorizontalLayout = c.layout;
        t.BlockMode = BlockMode::Manual;
        t.BaseBlockMap = {};
        t.BaseBlockMap[c.digit][1][1] = 5;
        canvas.ClearOps();
        RedrawBoard(w);
        EXPECT_TRUE(Contains(canvas.FilledRects(clRed),
                             {175 + c.dx, 15 + c.dy, 175 + c.dx + c.width, 15 + c.dy + c.height}))
            << "P" << c.panel << " digit " << c.digit;
    }
}

TEST_F(BoardRender, GivenWithMarkShowsMarkAroundMenuColouredDigit) {
    t.CellValue[2][3] = 7;
    t.InitialSet[2][3] = 1;
    t.CheckMark[2][3] = 3;
    RedrawBoard(w);
    // Cell (2, 3) starts one cell to the right and two cells down from the corner. The 4 in the
    // text position below is the panel size.
    const int l = 175 + 64, top = 15 + 128;
    EXPECT_TRUE(Contains(canvas.FilledRects(PinkMark), {l + 1, top + 1, l + 64, top + 64}));
    const auto digits = canvas.TextsAt(l + 6 * 4 - 4, top + 2 * 4 + 2);
    ASSERT_EQ(digits.size(), 1u);
    const auto text = canvas.OpsOfKind(DrawKind::Text);
    const auto op =
        std::find_if(text.begin(), text.end(), [](const DrawOp& o) { return o.text == "7"; });
    // Stops the test here if the digit is missing, as op is dereferenced next.
    ASSERT_NE(op, text.end()) << "the digit 7 is drawn";
    EXPECT_EQ(op->brush, (Brush{clMenu, BrushStyle::Solid}));
    EXPECT_EQ(op->font.face, "Arial");
    EXPECT_EQ(op->font.height, 48);
}

TEST_F(BoardRender, NoBlockDisplayShowsOnlyTheFirstMoveDashesAndDot) {
    // Box 1 holds 1 to 8, so its last cell (3, 3) can only be 9, which gives the board a
    // determined move.
    LoadGivens(t, "123......456......78......." + std::string(54, '.'));
    t.ShowCandidates = 1;
    t.AnswerMode = AnswerMode::FirstMove;
    RedrawBoard(w);
    const auto texts = canvas.OpsOfKind(DrawKind::Text);
    EXPECT_TRUE(std::none_of(texts.begin(), texts.end(), [](const DrawOp& o) {
        return o.font.face == "ＭＳ　ゴシック";
    })) << "no candidates";
    const auto dots = canvas.OpsOfKind(DrawKind::Ellipse);
    const auto red = std::count_if(dots.begin(), dots.end(), [](const DrawOp& o) {
        // Leaves out red dots that start at or above the board's top edge.
        return o.brush.colour == clRed && o.box.top > 15;
    });
    EXPECT_EQ(red, 1);
    const auto lines = canvas.OpsOfKind(DrawKind::Line);
    const auto dashes = std::count_if(lines.begin(), lines.end(), [](const DrawOp& o) {
        // Only horizontal grey lines of 5 pixels count, from 3 * 4 - 7 at panel size 4.
        return o.pen.colour == clGray && o.from.y == o.to.y && o.to.x - o.from.x == 3 * 4 - 7;
    });
    EXPECT_EQ(dashes, 9) << "the move's cell keeps its nine dashes";
}

TEST_F(BoardRender, LegendOnlyInTechniqueMode) {
    t.BlockMode = BlockMode::Technique;
    RedrawBoard(w);
    EXPECT_TRUE(Contains(canvas.FilledRects(OrangeBlock), {112, 129, 120, 145}));
    // Without this, the orange of the first drawing would fail the last check.
    canvas.ClearOps();
    t.BlockMode = BlockMode::Basic;
    RedrawBoard(w);
    // The white area covers the place of the orange field, so leaving technique mode wipes the old
    // legend.
    EXPECT_TRUE(Contains(canvas.FilledRects(clWhite), {16, 129, 128, 145}));
    EXPECT_TRUE(canvas.FilledRects(OrangeBlock).empty());
}

TEST_F(BoardRender, FileNameIsCutToEighteenCharacters) {
    t.CurrentFileName = "とても長いファイル名のテストデータです.dat";
    RedrawBoard(w);
    const auto texts = canvas.TextsAt(16, 96);
    // A run of 24 blanks is drawn first to wipe a longer old name, then the name itself. The limit
    // counts characters, not bytes, and a shorter name is padded: "a.dat" gets 13 spaces to make
    // 18.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], std::string(24, ' '));
    EXPECT_EQ(texts[1], "とても長いファイル名のテストデータで");
    t.CurrentFileName = "a.dat";
    canvas.ClearOps();
    RedrawBoard(w);
    EXPECT_EQ(canvas.TextsAt(16, 96)[1], "a.dat" + std::string(13, ' '));
}

TEST_F(BoardRender, CursorFrameIsRedInsideTheCell) {
    RedrawBoard(w);
    const auto lines = canvas.OpsOfKind(DrawKind::Line);
    const int l = 175 + 4 * 64, top = 15 + 4 * 64;
    const auto red = std::count_if(lines.begin(), lines.end(), [&](const DrawOp& o) {
        // Only lines that start inside cell (5, 5) count, which excludes those starting on its
        // edge.
        return o.pen.colour == clRed && o.from.x >= l + 1 && o.from.x <= l + 63 &&
               o.from.y >= top + 1 && o.from.y <= top + 63;
    });
    EXPECT_EQ(red, 8);
}

TEST_F(BoardRender, EstimateLineFollowsTheEstimate) {
    RedrawBoard(w);
    EXPECT_EQ(canvas.TextsAt(16, 112).size(), 1u);
    t.EstimatedMinutes = 12;
    canvas.ClearOps();
    RedrawBoard(w);
    EXPECT_EQ(canvas.TextsAt(16, 112).back(), "見積解法時間：12 分");
}

}  // namespace
}  // namespace kz
