/*
 * Runs the loop-search commands and the logic behind the link dialog on a scripted host and a
 * recording canvas, then checks messages, link slots and drawing. The loop commands ask while they
 * run, so the answers are queued beforehand. The dialog tests follow a fixed order: refresh the
 * state for a digit, read the choices into it, then add, modify or erase, each step working from
 * what the state holds. Both groups read the same link store, where slots count from 1 and
 * WireUsed holds the digit of a link, or 0 for a free slot.
 */
#include "AppFixture.h"
#include "analysis/TechniqueDriver.h"
#include "app/links/ChainCommands.h"
#include "app/links/WireDialogLogic.h"
#include "support/Puzzles.h"

namespace kz {
namespace {

const std::string Hard =
    "9..1.7.5....8..3...18..2....96...1..1...7...5..3...64....2..98...1..3....6.4.5..2";

// Starts each test from a hard puzzle on which the techniques have already run, with BlockMode at
// Technique. The tests later compare BlockMode and the base blocks with this starting point.
class ChainCommands : public AppTest {
  protected:
    ChainCommands() {
        // The expected message corners, (54, 235) and (115, 235), go with this window position;
        // moving the window elsewhere means new numbers there.
        host.MoveWindow(100, 50);
        LoadGivens(t, Hard);
        t.BlockMode = BlockMode::Technique;
        RunTechniques(t, {.blockMode = BlockMode::Technique});
    }
};

TEST_F(ChainCommands, AsksAfterEachLoopAndStopsOnNo) {
    // The key and the menu click must behave alike. Both passes share one host, so the message
    // count before the pass is the offset of its first message.
    for (const bool ctrl : {false, true}) {
        const std::size_t before = host.Messages().size();
        const DigitMap<std::int32_t> blocks = t.BaseBlockMap;
        // Yes after the first loop asks for another, No after the second ends the search: two
        // questions, and no closing message as a third.
        host.QueueAnswer(true);
        host.QueueAnswer(false);
        if (ctrl) {
            Key('X', ModifierCtrl);
        } else {
            Xcycle0Click(w);
        }
        const auto& shown = host.Messages();
        ASSERT_EQ(shown.size(), before + 2) << "no final message after No";
        for (std::size_t i = before; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].form, MessageForm::PositionedYesNo);
            EXPECT_EQ(shown[i].at, (Point{54, 235}));
            EXPECT_TRUE(shown[i].text.starts_with("Xcycleが検出されました\r  "));
            EXPECT_TRUE(shown[i].text.ends_with("\r\r検出を継続しますか？"));
        }
        EXPECT_NE(t.WireUsed[1], 0) << "the last loop stays on the board";
        EXPECT_EQ(t.BlockMode, BlockMode::Technique);
        EXPECT_EQ(t.BaseBlockMap, blocks);
    }
}

TEST_F(ChainCommands, EndsWithTheFinalMessageWhenNoLoopIsLeft) {
    // A filled grid has no open candidates, so neither search can find a loop.
    LoadGivens(t, testing::ClassicSolution);
    // A link placed by hand in slot 5; it must survive three searches that find nothing.
    t.WireUsed[5] = 3;
    for (const auto& [run, text] :
         {std::pair{&Xcycle0Click, "    Xcycleは\r検出されませんでした\r"},
          std::pair{&NiceLoopMClick, "    NiceLoopは\r検出されませんでした\r"}}) {
        run(w);
        ASSERT_FALSE(host.Messages().empty());
        EXPECT_EQ(host.Messages().back(),
                  (ShownMessage{MessageForm::PositionedOk, {115, 235}, text}));
    }
    // The key route ends the same way, adding the third message after the two clicks.
    Key('N', ModifierCtrl);
    EXPECT_EQ(host.Messages().size(), 3u);
    EXPECT_EQ(t.WireUsed[5], 3);
}

TEST_F(ChainCommands, CtrlNFindsALoopWithTheStartUpOptions) {
    LoadGivens(t, testing::ClassicPuzzle);
    host.QueueAnswer(false);
    Key('N', ModifierCtrl);
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_TRUE(host.Messages()[0].text.starts_with("NiceLoopが検出されました\r"));
}

TEST_F(ChainCommands, NiceLoopUsesItsOwnOptions) {
    // The limit is set directly in the tables, so the number of links left on the board can be
    // held against it.
    t.NiceLoopMaxLinks = 6;
    t.NiceLoopHideRedundant = 1;
    host.QueueAnswer(false);
    NiceLoopMClick(w);
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_TRUE(host.Messages()[0].text.starts_with("NiceLoopが検出されました\r"));
    int links = 0;
    // Adds 1 for each occupied slot, whatever its digit, which gives the number of links in the
    // loop shown.
    for (int slot = 1; slot <= WireSlots; ++slot)
        links += t.WireUsed[static_cast<std::size_t>(slot)] != 0;
    EXPECT_LE(links, 6);
}

TEST_F(ChainCommands, EscEndsTheSearchWithoutFurtherQuestions) {
    struct Case {
        const char* name;
        void (*command)(Workbench&);
        bool continued;  // Yes to the first loop before Esc
    };
    const Case cases[] = {
        {"X-cycle, at once", &Xcycle0Click, false},
        {"X-cycle, after a loop", &Xcycle0Click, true},
        {"Nice loop, at once", &NiceLoopMClick, false},
        {"Nice loop, after a loop", &NiceLoopMClick, true},
    };
    const DigitMap<std::int32_t> blocks = t.BaseBlockMap;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new host per case keeps answers and messages apart, while the tables and the canvas
        // are shared and so have their links and drawing cleared by hand.
        ScriptedHost fresh;
        Workbench bench{t, canvas, fresh};
        t.WireUsed = {};
        // With a Yes queued the case expects one question and its loop kept in slot 1; without it
        // the search ends before a question and slot 1 stays free.
        if (c.continued) fresh.QueueAnswer(true);
        fresh.PressEscAfterPolls(0);
        canvas.ClearOps();
        c.command(bench);
        EXPECT_EQ(fresh.Messages().size(), c.continued ? 1u : 0u) << "no question, no end message";
        EXPECT_EQ(t.WireUsed[1] != 0, c.continued) << "the loop shown stays";
        EXPECT_EQ(t.BlockMode, BlockMode::Technique);
        EXPECT_TRUE(t.BaseBlockMap == blocks);
        EXPECT_FALSE(canvas.Ops().empty()) << "the board is redrawn";
    }
}

// The line with the loop kind is indented by two spaces for an X-cycle but not for a nice loop;
// the line with the link count is indented for both.
TEST(LoopFoundText, NamesTheKindAndTheLinks) {
    EXPECT_EQ(LoopFoundText(ChainMode::Xcycle, LoopKind::DiscontinuousWeak, 6),
              "Xcycleが検出されました\r  不連続ループ(弱)\r  リンク数：6\r\r検出を継続しますか？");
    EXPECT_EQ(
        LoopFoundText(ChainMode::NiceLoop, LoopKind::DiscontinuousStrongWeak, 12),
        "NiceLoopが検出されました\r不連続ループ(強弱)\r  リンク数：12\r\r検出を継続しますか？");
    EXPECT_EQ(LoopFoundText(ChainMode::NiceLoop, LoopKind::Continuous, 4),
              "NiceLoopが検出されました\r連続ループ\r  リンク数：4\r\r検出を継続しますか？");
    EXPECT_EQ(LoopFoundText(ChainMode::Xcycle, LoopKind::DiscontinuousStrong, 5),
              "Xcycleが検出されました\r  不連続ループ(強)\r  リンク数：5\r\r検出を継続しますか？");
}

TEST_F(ChainCommands, BBPlotReplacesTheLinksAndRedraws) {
    // A high slot as marker: overwriting from slot 1 upwards would leave it in place, so finding 0
    // there shows that the old links were cleared first.
    t.WireUsed[150] = 9;
    BBplotClick(w);
    EXPECT_NE(t.WireUsed[1], 0);
    EXPECT_EQ(t.WireUsed[150], 0);
    EXPECT_FALSE(canvas.Ops().empty());
}

// Places the anchor at column 2 and the cursor at column 7 of row 3, so the direction of a stored
// link can be read from its FromX and ToX.
class WireDialogLogic : public AppTest {
  protected:
    WireDialogLogic() {
        t.AnchorX = 2;
        t.AnchorY = 3;
        t.CursorX = 7;
        t.CursorY = 3;
    }

    // Chooses the look by item indexes and adds a link of the digit item.
    void Add(int digitItem, int shapeItem) {
        // The refresh must come first, because AddWire takes the digit and the free slot from the
        // state. The choices are item indexes from 0: colour item 3, style item 1 and width item 2
        // are stored as 4, 2 and 3.
        RefreshWireDialog(t, state, digitItem);
        ReadWireChoices(state, 3, 1, 2, shapeItem);
        AddWire(t, state);
    }

    WireDialogState state;
};

TEST_F(WireDialogLogic, AddsFromTheAnchorToTheCursorAndALeftArcTheOtherWay) {
    Add(4, 1);
    EXPECT_EQ(t.CurrentWire, 1);
    EXPECT_EQ(t.WireUsed[1], 5) << "item 4 is the digit 5";
    const WireRecord& r = t.WireRec[1];
    EXPECT_EQ(
        (std::array{r.FromX, r.FromY, r.ToX, r.ToY, r.Colour, r.LineStyle, r.LineWidth, r.Shape}),
        (std::array<std::int8_t, 8>{2, 3, 7, 3, 4, 2, 3, 2}));
    // Shape item 2 is stored as shape 2, just like item 1, but with the ends exchanged: from
    // column 7 to column 2. The direction alone tells the two arcs apart.
    Add(0, 2);
    const WireRecord& left = t.WireRec[2];
    EXPECT_EQ((std::array{left.FromX, left.FromY, left.ToX, left.ToY, left.Shape}),
              (std::array<std::int8_t, 5>{7, 3, 2, 3, 2}));
}

TEST_F(WireDialogLogic, ButtonsFollowTheLinksBetweenTheTwoCells) {
    const auto buttons = [&](int digitItem) {
        const WireDialogButtons b = RefreshWireDialog(t, state, digitItem);
        return std::array{b.add, b.change, b.erase, b.erasePath};
    };
    EXPECT_EQ(buttons(0), (std::array{true, false, false, false}));
    Add(0, 2);  // digit 1, stored from the cursor to the anchor
    EXPECT_EQ(buttons(0), (std::array{false, true, true, true})) << "found in either direction";
    EXPECT_EQ(buttons(3), (std::array{true, false, false, true})) << "another digit: only the path";
    // Anchor and cursor are now the same cell, so there is no path to add to or erase, and even
    // erasePath goes off.
    t.AnchorX = 7;
    EXPECT_EQ(buttons(3), (std::array{false, false, false, false})) << "anchor on the cursor";
}

TEST_F(WireDialogLogic, ModifyKeepsTheDigitAndEraseFreesOnlyTheChosenOne) {
    Add(0, 0);  // digit 1
    // The item number is not the digit less one: item 3 stands for 2, item 4 for 5.
    Add(3, 0);  // digit 2
    // Selects the link of digit 1 again, since the last Add left the state on digit 2. Modify and
    // erase below both act on this selection.
    RefreshWireDialog(t, state, 0);
    ReadWireChoices(state, 8, 2, 0, 2);
    // Colour, style, shape and direction change in place, while slot 1 keeps digit 1.
    ModifyWire(t, state);
    EXPECT_EQ(t.CurrentWire, 1);
    EXPECT_EQ(t.WireUsed[1], 1);
    EXPECT_EQ((std::array{t.WireRec[1].FromX, t.WireRec[1].Colour, t.WireRec[1].LineStyle,
                          t.WireRec[1].Shape}),
              (std::array<std::int8_t, 4>{7, 9, 3, 2}));
    EraseWire(t, state);
    EXPECT_EQ(t.WireUsed[1], 0);
    EXPECT_EQ(t.WireUsed[2], 2);
    Add(0, 0);
    ErasePathWires(t);
    EXPECT_EQ(t.WireUsed[1] | t.WireUsed[2], 0) << "パス消去 frees every digit";
}

TEST_F(WireDialogLogic, AFullStoreRefusesToAdd) {
    // With no slot free the refresh reports freeSlot 0, and AddWire must take that as a refusal:
    // CurrentWire stays 0.
    t.WireUsed.fill(6);
    EXPECT_FALSE(RefreshWireDialog(t, state, 0).add);
    AddWire(t, state);
    EXPECT_EQ(state.freeSlot, 0);
    EXPECT_EQ(t.CurrentWire, 0);
}

}  // namespace
}  // namespace kz
