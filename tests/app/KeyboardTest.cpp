/*
 * Presses keys on a simulated window and checks what they leave in the board tables, on the canvas
 * and in the host's list of messages. The fixture supplies tables t, workbench w, canvas and host,
 * with the cursor starting on cell (5, 5), so a key pressed without moving it acts there. Key
 * sends a key code with at most one modifier; tests that need two held together call FormKeyDown
 * with a ShiftState. Cells are indexed column first, then row. The last two tests call plain
 * functions and need no window.
 */
#include <algorithm>
#include <functional>

#include "AppFixture.h"
#include "app/commands/MenuCommands.h"
#include "app/input/KeyCodes.h"
#include "app/input/Keyboard.h"
#include "app/window/BoardGeometry.h"
#include "app/window/BoardRender.h"
#include "support/Puzzles.h"

namespace kz {
namespace {

using Keyboard = AppTest;

TEST_F(Keyboard, DigitsFromBothRowsAndClearing) {
    Key('5');
    EXPECT_EQ(t.CellValue[5][5], 5);
    Key(key::Numpad0 + 7);
    EXPECT_EQ(t.CellValue[5][5], 7);
    Key('0');
    EXPECT_EQ(t.CellValue[5][5], 0);
    // The three trace entries are the 5, the 7 and the clearing by 0, so clearing a cell is a move
    // that can be taken back like any other.
    EXPECT_EQ(t.TraceLen, 3) << "the 0 key is traced once";
    Key(key::Back);
    // Back takes back the clearing, and the 7 it removed returns.
    EXPECT_EQ(t.CellValue[5][5], 7);
    Key(key::Delete, ModifierShift);
    EXPECT_EQ(t.CellValue[5][5], 0) << "clearing ignores modifiers";
    Key('3', ModifierShift);
    EXPECT_EQ(t.CellValue[5][5], 0) << "digits need no modifier";
}

TEST_F(Keyboard, GivensRefuseEditingButNotOtherKeys) {
    t.CellValue[5][5] = 4;
    t.InitialSet[5][5] = 1;
    t.CheckMark[1][1] = 2;
    // These keys would enter a digit, clear the cell or mark it. On a given none of them may
    // change the cell or leave a trace entry, which would otherwise give Back a move that never
    // happened.
    for (int k : {int{'6'}, int{'0'}, key::Space, key::Delete, int{'Y'}}) Key(k);
    EXPECT_EQ(t.CellValue[5][5], 4);
    EXPECT_EQ(t.CheckMark[5][5], 0);
    EXPECT_EQ(t.TraceLen, 0);
    // W acts on the whole board, so it still removes the mark at (1, 1) while the cursor stands on
    // a given.
    Key('W');
    EXPECT_EQ(t.CheckMark[1][1], 0);
}

TEST_F(Keyboard, ArrowsStopAtTheEdgeAndStillDrawTheCursor) {
    t.CursorX = 1;
    Key(key::Left);
    EXPECT_EQ(t.CursorX, 1);
    EXPECT_FALSE(canvas.OpsOfKind(DrawKind::Line).empty()) << "the cursor is drawn again";
    // Ctrl does not stop an arrow: the column goes from 1 to 2, and Down then takes the row from 5
    // to 6.
    Key(key::Right, ModifierCtrl);
    Key(key::Down);
    EXPECT_EQ(t.CursorX, 2);
    EXPECT_EQ(t.CursorY, 6);
}

TEST_F(Keyboard, ColourMarksToggle) {
    Key('P');
    EXPECT_EQ(t.CheckMark[5][5], 3);
    // Another colour replaces the mark, 3 becoming 4; the same colour again removes it. Shift
    // makes no difference to the second G.
    Key('G');
    EXPECT_EQ(t.CheckMark[5][5], 4);
    Key('G', ModifierShift);
    EXPECT_EQ(t.CheckMark[5][5], 0);
}

TEST_F(Keyboard, ManualBlocksNeedADisplayOption) {
    t.BlockMode = BlockMode::Manual;
    t.ShowBlockInfo = 0;
    t.ShowCandidates = 0;
    // With both display options off the key must leave the map alone, since the user could not see
    // what was toggled.
    Key('5', ModifierShift);
    EXPECT_EQ(t.BaseBlockMap[5][5][5], 0);
    t.ShowCandidates = 1;
    Key('5', ModifierShift);
    EXPECT_EQ(t.BaseBlockMap[5][5][5], 1);
    // The toggle asks whether the entry is zero, not whether it is 1: a 4 also goes to 0. The map
    // is indexed by digit, column and row.
    t.BaseBlockMap[5][5][5] = 4;
    Key('5', ModifierShift);
    EXPECT_EQ(t.BaseBlockMap[5][5][5], 0);
    // This entry is away from the cursor, so its clearing shows that Ctrl+A reaches beyond the
    // current cell.
    t.BaseBlockMap[2][2][2] = 1;
    Key('A', ModifierCtrl);
    EXPECT_EQ(t.BaseBlockMap[2][2][2], 0);
}

TEST_F(Keyboard, CtrlTPlacesAllSinglesExceptInManualMode) {
    const std::string puzzle = testing::ClassicPuzzle;
    LoadGivens(t, puzzle);
    t.BlockMode = BlockMode::Manual;
    Key('T', ModifierCtrl);
    EXPECT_EQ(BoardString(t), puzzle);
    t.BlockMode = BlockMode::Technique;
    // Placing one single can open the next, so one key press carries this puzzle to its full
    // solution. The 30 givens stay out of the trace, which leaves 51 entries.
    Key('T', ModifierCtrl);
    EXPECT_EQ(BoardString(t), testing::ClassicSolution);
    EXPECT_EQ(t.TraceLen, 81 - 30) << "the trace is rebuilt from the entered digits";
}

TEST_F(Keyboard, CtrlDigitAsksForTheRankCorrection) {
    // The answer is queued before the key because the question is asked and answered while the key
    // is being handled.
    host.QueueAnswer(true);
    Key('3', ModifierCtrl);
    EXPECT_EQ(t.RankCorrection, 3);
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text,
              "ブロック上位ランク修正数を\r                3\r         に変更します");
    EXPECT_EQ(host.Messages()[0].at, (Point{-46, 185}));
    t.CellValue[5][5] = 8;
    host.QueueAnswer(false);
    // Refusing the question keeps the correction at 3, yet the cell is cleared all the same: the
    // clearing does not depend on the answer.
    Key(key::Numpad0, ModifierCtrl);
    EXPECT_EQ(t.RankCorrection, 3);
    EXPECT_EQ(t.CellValue[5][5], 0) << "Ctrl+0 also clears the cursor cell";
}

TEST_F(Keyboard, CtrlDTogglesTheGridAndCtrlWClearsLinks) {
    t.WireUsed[17] = 3;
    Key('D', ModifierCtrl);
    EXPECT_EQ(t.GridDark, 0);
    // With Ctrl, W clears the links; without a modifier the same key removes colour marks.
    Key('W', ModifierCtrl);
    EXPECT_EQ(t.WireUsed[17], 0);
}

// The whole route of a typed digit: FormKeyDown writes it, and the one redraw
// of the event analyses the new board and paints its blocks and next move.
TEST_F(Keyboard, TypedDigitUpdatesTheBlocksAndTheNextMoveDot) {
    // Row 1 lacks 8 and 9. Once 8 stands in (8, 1), only 9 is left for (9, 1), which makes that
    // the expected next move.
    LoadGivens(t, "1234567.." + std::string(72, '.'));
    t.BlockMode = BlockMode::Technique;
    t.AnswerMode = AnswerMode::FirstMove;
    t.CursorX = 8;
    t.CursorY = 1;
    // The first redraw computes the block map for the board as loaded, so that the check before
    // the key looks at real analysis. The operations are then cleared, and the dots found later
    // come from the key's own redraw.
    RedrawBoard(w);
    ASSERT_EQ(t.BaseBlockMap[8][9][1], 0) << "8 and 9 both open in (9, 1) before";
    canvas.ClearOps();
    FormKeyDown(w, '8', ShiftState{});
    EXPECT_EQ(t.CellValue[8][1], 8);
    EXPECT_NE(t.BaseBlockMap[8][9][1], 0) << "8 blocked beside the new digit";
    EXPECT_NE(t.BaseBlockMap[8][8][9], 0) << "and down its column";
    const auto dots = canvas.OpsOfKind(DrawKind::Ellipse);
    // The position test leaves out red ellipses drawn at or above the top edge of the board.
    const auto red = std::find_if(dots.begin(), dots.end(), [](const DrawOp& o) {
        return o.brush.colour == clRed && o.box.top > BoardTop;
    });
    ASSERT_NE(red, dots.end()) << "the next move is shown";
    const Point origin = MarkOrigin(t, 9, 1, 9);
    EXPECT_EQ(red->box.left, origin.x - 1) << "on digit 9 of cell (9, 1)";
    EXPECT_EQ(red->box.top, origin.y + t.PanelSize);
}

TEST_F(Keyboard, RedoEntersAgainTheMovesTakenBack) {
    const struct {
        const char* how;
        std::function<void(Workbench&)> redo;
    } ways[] = {
        {"Ctrl+Y", [](Workbench& w) { FormKeyDown(w, 'Y', ShiftState{.ctrl = true}); }},
        {"Ctrl+Shift+Z",
         [](Workbench& w) { FormKeyDown(w, 'Z', ShiftState{.shift = true, .ctrl = true}); }},
        {"menu", [](Workbench& w) { RedoClick(w); }},
    };
    // The ways share one fixture, so each pass starts with a full reset and its own cursor
    // position.
    for (const auto& way : ways) {
        ResetAll(t);
        t.CursorX = 1;
        t.CursorY = 1;
        // 4 goes into (1, 1), then 5 and 6 into (2, 1), one over the other. Two steps back empty
        // (2, 1) by way of 5, and two redos must bring 5 and then 6, in the order they were
        // played.
        for (int k : {int{'4'}, key::Right, int{'5'}, int{'6'}}) Key(k);
        const auto played = t.CellValue;
        Key(key::Back);
        Key(key::Back);
        EXPECT_EQ(t.CellValue[2][1], 0) << way.how;
        way.redo(w);
        EXPECT_EQ(t.CellValue[2][1], 5) << way.how;
        way.redo(w);
        EXPECT_EQ(t.CellValue, played) << way.how;
        EXPECT_EQ(t.TraceLen, 3) << way.how;
        EXPECT_EQ(t.CheckMark[2][1], 0) << way.how << ": no colour mark";
        // A redo past the last move must change nothing, and Back must still work afterwards,
        // which shows that redone moves are in the trace again.
        way.redo(w);
        EXPECT_EQ(t.CellValue, played) << way.how << ": nothing more to redo";
        Key(key::Back);
        EXPECT_EQ(t.CellValue[2][1], 5) << way.how << ": the redone move is taken back again";
    }
}

TEST_F(Keyboard, ANewMoveOrAnotherBoardEndsTheRedo) {
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"a new move", [&] { Key('7'); }},
        {"a cleared cell", [&] { Key(key::Delete); }},
        {"another puzzle", [&] { LoadGivens(t, testing::ClassicPuzzle); }},
    };
    for (const auto& c : cases) {
        ResetAll(t);
        Key('8');
        Key('9');
        // Going back from 9 to 8 leaves the 9 waiting for redo. Each change must drop it, or
        // Ctrl+Y would write it over a newer move or into a different puzzle.
        Key(key::Back);
        c.change();
        const auto changed = t.CellValue;
        FormKeyDown(w, 'Y', ShiftState{.ctrl = true});
        EXPECT_EQ(t.CellValue, changed) << c.what << ": nothing to redo";
    }
}

TEST_F(Keyboard, BannerSwallowsTheKey) {
    // The first key only removes the banner; its digit is not entered.
    t.AnswerCheckShown = 1;
    Key('5');
    EXPECT_EQ(t.CellValue[5][5], 0);
    EXPECT_EQ(t.AnswerCheckShown, 0);
}

// Shift alone gives 1 and Ctrl alone 10. A combination gives 0, the same as no modifier, so this
// code cannot tell Ctrl+Shift from a plain key.
TEST(ModifierCode, OnlyExactShiftOrCtrlCount) {
    EXPECT_EQ(ModifierCode({}), 0);
    EXPECT_EQ(ModifierCode({.shift = true}), 1);
    EXPECT_EQ(ModifierCode({.ctrl = true}), 10);
    EXPECT_EQ(ModifierCode({.shift = true, .ctrl = true}), 0);
    EXPECT_EQ(ModifierCode({.ctrl = true, .alt = true}), 0);
    EXPECT_EQ(ModifierCode({.shift = true, .mouseButton = true}), 0);
}

TEST(BoardClipboardText, NineTabSeparatedLines) {
    Tables t;
    std::string empty;
    // An empty row is eight tabs and a line end, with nothing after the last tab.
    for (int i = 0; i < 9; ++i) empty += "\t\t\t\t\t\t\t\t\r\n";
    EXPECT_EQ(BoardClipboardText(t), empty);
    t.CellValue[1][1] = 5;
    t.CellValue[9][2] = 3;
    // Each of the first two rows holds one digit, eight tabs and two line-end characters, 11 in
    // all, hence the 22. The digit in column 9 follows its row's tabs.
    EXPECT_EQ(BoardClipboardText(t).substr(0, 22), "5\t\t\t\t\t\t\t\t\r\n\t\t\t\t\t\t\t\t3\r\n");
}

}  // namespace
}  // namespace kz
