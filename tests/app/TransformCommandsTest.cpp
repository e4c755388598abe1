/*
 * Checks the commands that change a whole board: shuffling, exchanging two digits and placing a
 * new pattern. Each test prepares the shared tables, runs the command on a workbench, and compares
 * the tables, the recorded drawing and the messages. Shuffle and placement use random numbers, so
 * their seed is fixed first. Both must also wipe the state of the previous session, which two
 * helpers set up and check.
 */
#include "AppFixture.h"
#include "app/commands/PlacementCommands.h"
#include "app/commands/TransformCommands.h"
#include "model/Random.h"
#include "solve/BoardDefects.h"
#include "support/Puzzles.h"

namespace kz {
namespace {

using TransformCommands = AppTest;

int CountGivens(const Tables& t) {
    int givens = 0;
    for (int x = 1; x <= 9; ++x) {
        // InitialSet holds 1 for a given and 0 otherwise, so the sum is the number of givens.
        // Indexes run from 1 to 9.
        for (int y = 1; y <= 9; ++y) givens += t.InitialSet[x][y];
    }
    return givens;
}

// A session with a trace, modes with their marks, a file name and the cursor
// away from the centre.
void LeaveAnOldSession(Tables& t) {
    t.TraceLen = 3;
    t.BlockMode = BlockMode::Technique;
    t.AnswerMode = AnswerMode::AllMoves;
    // Run after both modes are set, so the marks start out different from the None that is
    // expected later.
    MarkModes(t);
    t.CurrentFileName = "q.dat";
    t.CursorX = 1;
}

// What the window starts a new board with.
void ExpectTheWindowStartedOver(const Tables& t) {
    EXPECT_EQ(t.TraceLen, 0);
    EXPECT_EQ(std::pair(t.BlockMode, t.AnswerMode), std::pair(BlockMode::None, AnswerMode::None));
    EXPECT_EQ(std::pair(t.BlockModeMark, t.AnswerModeMark),
              std::pair(std::optional(BlockMode::None), std::optional(AnswerMode::None)));
    EXPECT_EQ(t.CurrentFileName, "");
    EXPECT_EQ(std::pair(t.CursorX, t.CursorY), std::pair(5, 5));
}

TEST_F(TransformCommands, ShuffleResetsTheModesAndRedraws) {
    // Makes the shuffle repeatable; the check that the board changed relies on this seed.
    FixRandomSeed(w.random, 4);
    LoadGivens(t, testing::UniquePuzzle);
    LeaveAnOldSession(t);
    t.MaxWazaRank = 4;
    t.WireUsed[7] = 1;
    shaflleClick(w);
    EXPECT_NE(BoardString(t), testing::UniquePuzzle);
    EXPECT_EQ(CountGivens(t), 32);
    EXPECT_FALSE(HasClash(t));
    ExpectTheWindowStartedOver(t);
    EXPECT_EQ(t.WireUsed[7], 0);
    EXPECT_FALSE(canvas.Ops().empty());
}

TEST_F(TransformCommands, ExchangeRedrawsOnlyWhenTheMarksChoseTwoDigits) {
    LoadGivens(t, testing::UniquePuzzle);
    t.TraceLen = 5;
    // The digits to exchange are those under mark 1 and mark 2: here 2 and 6, so (1, 1) becomes 6,
    // (3, 1) becomes 2, and unmarked cells such as (6, 2) follow.
    t.CheckMark[1][1] = 1;  // a 2
    t.CheckMark[3][1] = 2;  // a 6
    ChangeNumClick(w);
    EXPECT_EQ(t.TraceLen, 0);
    EXPECT_EQ(t.CellValue[1][1], 6);
    EXPECT_EQ(t.CellValue[3][1], 2);
    EXPECT_EQ(t.CellValue[6][2], 6) << "every 2 of the board";
    EXPECT_FALSE(canvas.Ops().empty());
    EXPECT_TRUE(host.Messages().empty());

    // Forgets the drawing of the successful exchange, so the emptiness below belongs to the second
    // click.
    canvas.ClearOps();
    t.CheckMark[7][1] = 2;
    const std::string before = BoardString(t);
    ChangeNumClick(w);
    EXPECT_EQ(BoardString(t), before);
    EXPECT_TRUE(canvas.Ops().empty()) << "two cells marked 2: no drawing";
}

TEST_F(TransformCommands, ExchangeThatCannotRunSaysWhatItNeeds) {
    struct Case {
        const char* name = "";
        std::vector<std::pair<Point, int>> marks{};
    };
    // An exchange needs mark 1 and exactly one cell with mark 2, which must hold a digit. Every
    // case misses one of these and gets the same message.
    const Case cases[] = {
        {.name = "a question without marks"},
        {.name = "only mark 1", .marks = {{{1, 1}, 1}}},
        {.name = "mark 2 on two cells", .marks = {{{1, 1}, 1}, {{3, 1}, 2}, {{7, 1}, 2}}},
        {.name = "mark 2 on an empty cell", .marks = {{{1, 1}, 1}, {{2, 1}, 2}}},
    };
    for (const Case& c : cases) {
        ScriptedHost told;
        Workbench bench{t, canvas, told};
        LoadGivens(t, testing::UniquePuzzle);
        // The tables are shared by the cases, so marks of the previous one are removed before this
        // one's are set.
        t.CheckMark = {};
        for (const auto& [cell, mark] : c.marks) t.CheckMark[cell.x][cell.y] = mark;
        canvas.ClearOps();
        const std::string before = BoardString(t);
        ChangeNumClick(bench);
        EXPECT_EQ(BoardString(t), before) << c.name;
        EXPECT_TRUE(canvas.Ops().empty()) << c.name;
        EXPECT_EQ(told.Messages(), (std::vector<ShownMessage>{{.form = MessageForm::Plain,
                                                               .text = ExchangeNeedsMarksMessage}}))
            << c.name;
    }
}

TEST_F(TransformCommands, PlacementStartsTheWindowOverForTheNewPattern) {
    // A full board of sevens, which breaks the rules everywhere, shows that placement does not
    // depend on the board it replaces.
    LoadGivens(t, std::string(81, '7'));
    LeaveAnOldSession(t);
    t.EstimatedMinutes = 40;
    // Answers no to the question under the first pattern, which ends the command.
    host.QueueAnswer(false);
    FixRandomSeed(w.random, 1);
    QHaichi18Click(w);
    ExpectTheWindowStartedOver(t);
    EXPECT_EQ(t.EstimatedMinutes, NoEstimate);
}

TEST_F(TransformCommands, PlacementAsksUnderEachPatternUntilNo) {
    using Command = void (*)(Workbench&);
    for (Command command : {QHaichiClick, QHaichi18Click, HaitiL4Click, HaitiL2Click}) {
        ScriptedHost answers;
        Workbench bench{t, canvas, answers};
        answers.MoveWindow(300, 200);
        // Yes asks for another pattern and no stops, so two patterns are made and two questions
        // are shown.
        answers.QueueAnswer(true);
        answers.QueueAnswer(false);
        FixRandomSeed(bench.random, 8);
        command(bench);
        ASSERT_EQ(answers.Messages().size(), 2u);
        const ShownMessage& last = answers.Messages().back();
        EXPECT_EQ(last.form, MessageForm::PositionedYesNo);
        // The question is placed relative to the window: 300 - 46 = 254 and 200 + 185 = 385.
        EXPECT_EQ(last.at, (Point{254, 385}));
        // The number in the last question must match the board as it now stands, so it describes
        // the latest pattern and not the first.
        EXPECT_EQ(last.text, PatternQuestionText(CountGivens(t)));
        EXPECT_FALSE(HasSparseBandOrStack(t));
    }
    EXPECT_EQ(PatternQuestionText(24), "24マスの配置です\r\n生成を続けますか？");
}

}  // namespace
}  // namespace kz
