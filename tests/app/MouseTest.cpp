/*
 * Places the scripted pointer, sends clicks to the mouse handlers and checks the cursor, the
 * anchor, the banner and the pointer moves. Handlers ask the host for the position, so it has to
 * be set before each call.
 */
#include "AppFixture.h"
#include "app/input/Mouse.h"

namespace kz {
namespace {

using Mouse = AppTest;

TEST_F(Mouse, ClicksSelectTheCellUnderThePointer) {
    struct Case {
        int dx, dy, col, row;
    };
    // Cells are 64 wide and offsets count from 1: 64 is still column 1, 65 begins column 2, 576
    // ends column 9. Offset 500 lies between 449 and 512, which is row 8.
    for (const Case c :
         {Case{1, 1, 1, 1}, Case{64, 64, 1, 1}, Case{65, 130, 2, 3}, Case{576, 500, 9, 8}}) {
        host.SetMousePositionInClient({BoardLeft + c.dx, BoardTop + c.dy});
        FormMouseDown(w, MouseButton::Left);
        EXPECT_EQ(t.CursorX, c.col) << c.dx;
        EXPECT_EQ(t.CursorY, c.row) << c.dy;
    }
}

TEST_F(Mouse, OutsideTheCellsOnlyTheAnchorMoves) {
    t.CursorX = 3;
    t.CursorY = 4;
    // Offset 0 and offset 577 are just outside the cells on either side. The anchor still takes
    // the cursor's column, 3.
    for (Point p :
         {Point{BoardLeft, BoardTop + 10}, Point{BoardLeft + 577, BoardTop + 10}, Point{5, 5}}) {
        t.AnchorX = 0;
        host.SetMousePositionInClient(p);
        FormMouseDown(w, MouseButton::Left);
        EXPECT_EQ(t.AnchorX, 3);
        EXPECT_EQ(t.CursorX, 3);
        EXPECT_EQ(t.CursorY, 4);
    }
}

TEST_F(Mouse, RightClickRemovesTheBannerButKeepsTheCursor) {
    t.AnswerCheckShown = 1;
    host.SetMousePositionInClient({BoardLeft + 10, BoardTop + 10});
    FormMouseDown(w, MouseButton::Right);
    EXPECT_EQ(t.AnswerCheckShown, 0);
    EXPECT_EQ(t.CursorX, 5);
}

TEST_F(Mouse, DoubleClickNeedsABlockDisplay) {
    int dialogs = 0;
    const auto dialog = [&] { ++dialogs; };
    FormDblClick(w, dialog);
    EXPECT_TRUE(host.PointerMoves().empty());
    EXPECT_EQ(dialogs, 0);
    t.BlockMode = BlockMode::Basic;
    FormDblClick(w, dialog);
    EXPECT_EQ(dialogs, 1);
    ASSERT_EQ(host.PointerMoves().size(), 1u);
    // For column 5 the pointer goes four cells and half a cell past 175, to 463; vertically it
    // lands on 346.
    EXPECT_EQ(host.PointerMoves()[0], (Point{175 + 64 * 4 + 32, 15 + 64 * 4 + 75}));
}

}  // namespace
}  // namespace kz
