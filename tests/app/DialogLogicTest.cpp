/*
 * Checks the logic behind the option, colouring and unit-chart dialogs by calling it directly on
 * the tables, with no dialog open. Options go through a set of copies that is filled from the
 * tables, edited and applied back. Colouring and chart depend on candidates, so their tests load
 * the givens and then compute the base blocks before drawing or marking.
 */
#include <algorithm>

#include "AppFixture.h"
#include "analysis/Blocks.h"
#include "app/commands/CellColouring.h"
#include "app/commands/OptionsExchange.h"
#include "app/commands/UnitChart.h"

namespace kz {
namespace {

using DialogLogic = AppTest;

// Results stay within 4 to 18: "25" becomes 18 and "3" becomes 4. Blanks around a number are
// ignored, but text that is not wholly a number, such as "8x", gives 4 and not 8.
TEST(LinkCountFromText, ClampsAndDefaults) {
    struct Case {
        const char* text;
        int count;
    };
    for (const Case c : {Case{"25", 18}, Case{"3", 4}, Case{"abc", 4}, Case{"", 4},
                         Case{" 12 ", 12}, Case{"-7", 4}, Case{"8x", 4}}) {
        EXPECT_EQ(LinkCountFromText(c.text), c.count) << c.text;
    }
}

TEST_F(DialogLogic, UnchangedCopiesChangeNothing) {
    const Tables before = t;
    OptionCopies copies{};
    FillOptionCopies(t, copies);
    ApplyOptionCopies(w, copies);
    EXPECT_EQ(t.PanelSize, before.PanelSize);
    EXPECT_EQ(t.XcycleMaxLinks, before.XcycleMaxLinks);
    EXPECT_EQ(t.ShowBlockInfo, before.ShowBlockInfo);
}

TEST_F(DialogLogic, NewSizeResizesAndMovesLinks) {
    t.WireUsed[1] = 5;
    t.WireRec[1] = {1, 1, 3, 1, 1, 1, 1, 1};
    OptionCopies copies{};
    FillOptionCopies(t, copies);
    // The copy holds a choice, not the size itself: 2 leads to PanelSize 5.
    copies[CopyPanelSize] = 2;
    copies[CopyShowCandidates] = 1;
    ApplyOptionCopies(w, copies);
    EXPECT_EQ(t.PanelSize, 5);
    EXPECT_EQ(host.ClientSize(), (Size{912, 752}));
    // A circle of radius 7 around (215, 55), one end of the link from column 1 to column 3 of row
    // 1 at the new size.
    const Rect endCircle{215 - 7, 55 - 7, 215 + 7, 55 + 7};
    EXPECT_TRUE(std::ranges::any_of(canvas.OpsOfKind(DrawKind::Ellipse), [&](const DrawOp& op) {
        return op.box == endCircle;
    })) << "link end drawn at the new digit position";
    EXPECT_EQ(t.ShowCandidates, 1);
}

TEST_F(DialogLogic, ColouringByDigitAndBivalue) {
    // Row 1 holds 1..7: its two empty cells have candidates {8, 9}; digit 5 is
    // open elsewhere.
    LoadGivens(t, "1234567.." + std::string(72, '.'));
    ComputeBaseBlocks(t);
    // A mark on a filled cell, which the colouring has to remove.
    t.CheckMark[1][1] = 2;
    ColouringChoices choices{.digit = 9, .emptyColour = 1, .bivalueColour = 2, .bothColour = 3};
    Hyouji(t, choices);
    EXPECT_EQ(t.CheckMark[8][1], 3) << "9 open and two candidates";
    EXPECT_EQ(t.CheckMark[5][5], 1) << "9 open";
    EXPECT_EQ(t.CheckMark[1][1], 0) << "filled cells lose their marks";
    // Cell (8, 1) has candidates {8, 9}, so for digit 9 it took the colour for both, and for 5
    // just the bivalue colour.
    choices.digit = 5;
    Hyouji(t, choices);
    EXPECT_EQ(t.CheckMark[8][1], 2) << "two candidates without 5";
}

TEST_F(DialogLogic, ColouringWithoutColoursKeepsMarks) {
    t.CheckMark[4][4] = 3;
    ColouringChoices choices{.digit = 5, .emptyColour = 0, .bivalueColour = 0, .bothColour = 2};
    // With the first two colours at 0 the call also sets bothColour to 0 in the caller's choices
    // and leaves the marks alone.
    Hyouji(t, choices);
    EXPECT_EQ(t.CheckMark[4][4], 3);
    EXPECT_EQ(choices.bothColour, 0);
}

TEST(ColourItems, MapRadioItems) {
    // Items step through the digits by threes: item 1 is 4, item 8 is 9.
    EXPECT_EQ(ColourDigitOfItem(1), 4);
    EXPECT_EQ(ColourDigitOfItem(8), 9);
    EXPECT_EQ(ColourOfItem(2), 0);
    EXPECT_EQ(ColourOfItem(3), 3);
    EXPECT_EQ(BothColourOfItem(3), 4);
    EXPECT_EQ(UnitIndexOfItem(3), 2);
}

TEST_F(DialogLogic, UnitChartCounts) {
    LoadGivens(t, "12345...." + std::string(72, '.'));
    ComputeBaseBlocks(t);
    DrawUnitChart(t, {.kind = 1, .index = 1}, canvas);
    // Row 1: cells 6..9 are empty with candidates 6..9 each.
    EXPECT_EQ(canvas.TextsAt(65, 349).back(), "0");
    // Cells are 32 pixels apart, so this is the sixth cell, with its four candidates 6 to 9.
    // Digits are 15 pixels apart, so 209 + 15 * 6 is digit 7, open in four cells.
    EXPECT_EQ(canvas.TextsAt(65 + 32 * 5, 349).back(), "4");
    EXPECT_EQ(canvas.TextsAt(346, 209).back(), "0") << "digit 1 stands in the row";
    EXPECT_EQ(canvas.TextsAt(346, 209 + 15 * 6).back(), "4");
    canvas.ClearOps();
    DrawUnitChart(t, {.kind = 1, .index = 0}, canvas);
    EXPECT_TRUE(canvas.TextsAt(65, 349).empty()) << "no squares or counts without a unit";
}

TEST(UnitCells, BoxCellsInReadingOrder) {
    // Kind 3 is a box; box 6 spans columns 7 to 9 and rows 4 to 6, so index 5 is the end of its
    // second row, (9, 5).
    const auto cells = UnitCells(3, 6);
    EXPECT_EQ(cells[0].x, 7);
    EXPECT_EQ(cells[0].y, 4);
    EXPECT_EQ(cells[5].x, 9);
    EXPECT_EQ(cells[5].y, 5);
}

}  // namespace
}  // namespace kz
