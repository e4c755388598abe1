/*
 * Runs the commands that generate puzzles from the pattern on the board or by elimination, with a
 * scripted host that answers the question after each puzzle and can press Esc after a set number
 * of polls. Yes asks for another puzzle, and No or Esc ends the run. The tests check what is left
 * in the tables: the new puzzle once one was found, otherwise the board as it was before the
 * command. They also look at the status texts, which have to be blanked at the end.
 */
#include <algorithm>
#include <string>

#include "AppFixture.h"
#include "app/commands/GenerationCommands.h"
#include "app/results/RatingDisplay.h"
#include "model/Random.h"
#include "solve/SolutionCounter.h"
#include "support/GeneratorPatterns.h"
#include "support/Puzzles.h"

namespace kz {
namespace {

using testing::HalfTurnPattern;

class GenerationCommands : public AppTest {
  protected:
    GenerationCommands() {
        host.MoveWindow(100, 200);
        // A fixed seed lets runs through w repeat the same puzzles.
        FixRandomSeed(w.random, 4);
    }

    std::string Shape() const {
        std::string shape = BoardString(t);
        // Turns each digit into 1, so a board can be compared with the pattern it was generated
        // from, whatever its digits are.
        for (char& c : shape) c = c == '.' ? '.' : '1';
        return shape;
    }

    // True if the text was drawn there at any time since the operations were last cleared, even if
    // something later covered it.
    bool Drawn(int x, int y, const std::string& text) const {
        for (const std::string& s : canvas.TextsAt(x, y)) {
            if (s == text) return true;
        }
        return false;
    }

    bool PanelErased() const {
        for (const Rect& r : canvas.FilledRects(clWhite)) {
            if (r == RatingPanel) return true;
        }
        return false;
    }
};

TEST_F(GenerationCommands, BasicQuestionsUntilNo) {
    LoadGivens(t, HalfTurnPattern);
    // Leftovers of earlier work; the checks below expect a new puzzle to clear each of them and to
    // put the cursor back in the middle.
    t.TraceLen = 5;
    t.BlockMode = BlockMode::Technique;
    t.CurrentFileName = "old.dat";
    t.CursorX = 2;
    host.QueueAnswer(true);
    GenBaseClick(w);
    // The queued Yes answers the first message, and the second, with nothing queued, counts as No
    // and ends the run.
    ASSERT_EQ(host.Messages().size(), 2u);
    for (const ShownMessage& m : host.Messages()) {
        EXPECT_EQ(m.form, MessageForm::PositionedYesNo);
        EXPECT_EQ(m.at, (Point{100 - 73, 200 + 185}));
        EXPECT_EQ(m.text.rfind("生成された設問レベル \r", 0), 0u) << m.text;
    }
    EXPECT_EQ(Shape(), HalfTurnPattern) << "the question fills the pattern";
    // The pattern itself consists of 1s, so a different string with the same shape means new
    // digits were filled in.
    EXPECT_NE(BoardString(t), HalfTurnPattern);
    EXPECT_EQ(t.TraceLen, 0);
    EXPECT_EQ(t.BlockMode, BlockMode::None) << "the window starts over for the new board";
    EXPECT_EQ(t.CurrentFileName, "");
    EXPECT_EQ(std::pair(t.CursorX, t.CursorY), std::pair(5, 5));
    EXPECT_NE(t.EstimatedMinutes, NoEstimate) << "the question is rated";
    EXPECT_FALSE(host.ClipboardWrites().empty());
    EXPECT_TRUE(Drawn(16, 368, "  生成開始"));
    EXPECT_TRUE(Drawn(16, 368, "  試行回数"));
    EXPECT_TRUE(Drawn(16, 368, "              ")) << "the status is blanked at the end";
    EXPECT_TRUE(Drawn(16, 384, "              "));
    EXPECT_TRUE(PanelErased());
}

TEST_F(GenerationCommands, RefusedPatternsAreTold) {
    struct Case {
        const char* name;
        std::string pattern;
        const char* message;
    };
    std::string sixteen(81, '.');
    // Fills positions 0, 5, 10 up to 75, which is 16 cells, one fewer than the 17 required.
    for (int i = 0; i < 16; ++i) sixteen[static_cast<std::size_t>(i * 5)] = '1';
    std::string sparse = HalfTurnPattern;
    // Clears columns 1 and 2 in every row. Two empty columns in one stack can be swapped in any
    // solution, so the puzzle could not have just one.
    for (int y = 0; y < 9; ++y) sparse.replace(static_cast<std::size_t>(y * 9), 2, "..");
    const Case cases[] = {
        {"16 cells", sixteen, "初期設定数は\r17セル以上必要です"},
        {"two empty columns in one stack", sparse, "初期入力パターンに\rエラーがあります"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedHost fresh;
        fresh.MoveWindow(100, 200);
        Workbench bench{t, canvas, fresh};
        LoadGivens(t, c.pattern);
        t.BlockMode = BlockMode::Technique;
        t.CurrentFileName = "old.dat";
        t.EstimatedMinutes = 12;
        GenL1Click(bench);
        ASSERT_EQ(fresh.Messages().size(), 1u);
        EXPECT_EQ(fresh.Messages()[0],
                  (ShownMessage{MessageForm::PositionedOk, {113, 390}, c.message}));
        EXPECT_EQ(BoardString(t), c.pattern);
        EXPECT_EQ(t.BlockMode, BlockMode::Technique) << "a refused pattern keeps the modes";
        // The name and the estimate are cleared even for a refused pattern, while the board and
        // the modes stay.
        EXPECT_EQ(t.CurrentFileName, "");
        EXPECT_EQ(t.EstimatedMinutes, NoEstimate);
    }
}

TEST_F(GenerationCommands, EliminationShowsItsStepsAndLeavesTheQuestion) {
    t.BlockMode = BlockMode::Technique;
    // Sets the mark as well, so that finding None in BlockModeMark later shows a reset.
    MarkModes(t);
    GenElimiClick(w);
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].form, MessageForm::PositionedYesNo);
    EXPECT_EQ(host.Messages()[0].at, (Point{100 - 74, 200 + 185}));
    EXPECT_TRUE(Drawn(16, 368, "  消去ステップ "));
    for (int k = 1; k <= 10; ++k) EXPECT_TRUE(Drawn(16, 384, " " + std::to_string(k)));
    const std::string board = BoardString(t);
    EXPECT_GT(std::count(board.begin(), board.end(), '.'), 40);
    for (int x = 1; x <= 9; ++x) {
        // A cell is marked as given exactly where it holds a digit; a digit thinned out must lose
        // its mark too.
        for (int y = 1; y <= 9; ++y) EXPECT_EQ(t.InitialSet[x][y] == 1, t.CellValue[x][y] != 0);
    }
    EXPECT_EQ(t.BlockMode, BlockMode::None);
    EXPECT_EQ(t.BlockModeMark, BlockMode::None);
    EXPECT_TRUE(PanelErased());
}

TEST_F(GenerationCommands, EscBeforeAnyQuestionLeavesTheBoardAsBefore) {
    struct Case {
        const char* name;
        void (*command)(Workbench&);
        int pollsBeforeEsc;
    };
    // Generation by elimination polls once per question, trial and given: its
    // first question's steps take 2695 trials.
    const Case cases[] = {
        {"basic", &GenBaseClick, 0},
        {"technique L", &GenL1Click, 0},
        {"technique H", &GenH1Click, 0},
        {"elimination, at once", &GenElimiClick, 0},
        {"elimination, in its steps", &GenElimiClick, 300},
        {"elimination, in the thinning", &GenElimiClick, 2700},
        {"technique, at once",
         [](Workbench& w) { GenTechniqueClick(w, PracticeTechnique::HiddenQuad); }, 0},
        {"technique, in its tries",
         [](Workbench& w) { GenTechniqueClick(w, PracticeTechnique::HiddenQuad); }, 500},
    };
    for (const auto& [name, command, pollsBeforeEsc] : cases) {
        SCOPED_TRACE(name);
        ScriptedHost fresh;
        Workbench bench{t, canvas, fresh};
        LoadGivens(t, HalfTurnPattern);
        t.BlockMode = BlockMode::Technique;
        t.EstimatedMinutes = 12;
        const Tables before = t;
        // The canvas is shared by all cases, so earlier drawing is dropped; otherwise the blanks
        // of a previous case would satisfy the checks.
        canvas.ClearOps();
        fresh.PressEscAfterPolls(pollsBeforeEsc);
        command(bench);
        EXPECT_TRUE(fresh.Messages().empty()) << "nothing asked after Esc";
        // Esc is seen by the poll after the allowed ones, and the command must stop there: 300
        // polls before Esc make 301 in all.
        EXPECT_EQ(fresh.RunPolls(), pollsBeforeEsc + 1);
        EXPECT_EQ(BoardString(t), HalfTurnPattern);
        EXPECT_TRUE(t.InitialSet == before.InitialSet);
        EXPECT_EQ(t.BlockMode, BlockMode::Technique);
        EXPECT_EQ(t.EstimatedMinutes, 12);
        EXPECT_TRUE(Drawn(16, 368, "              ")) << "the status is blanked";
        EXPECT_TRUE(Drawn(16, 384, "              "));
        ASSERT_FALSE(canvas.TextsAt(16, 112).empty()) << "the board is redrawn";
        // The last text there must show the old estimate of 12 minutes, so the redraw has to come
        // after the tables are restored.
        EXPECT_EQ(canvas.TextsAt(16, 112).back(), "見積解法時間：12 分");
    }
}

TEST_F(GenerationCommands, EscAfterAContinuedQuestionKeepsThatQuestion) {
    const std::pair<const char*, void (*)(Workbench&)> commands[] = {
        {"basic", &GenBaseClick},
        {"elimination", &GenElimiClick},
        {"technique", [](Workbench& w) { GenTechniqueClick(w, PracticeTechnique::Pointing); }},
    };
    for (const auto& [name, command] : commands) {
        SCOPED_TRACE(name);
        ScriptedHost fresh;
        Workbench bench{t, canvas, fresh};
        LoadGivens(t, HalfTurnPattern);
        fresh.QueueAnswer(true);
        // The test counts on the host holding Esc back until the queued Yes is given: the first
        // puzzle's message must still appear, and no second one.
        fresh.PressEscAfterPolls(0);
        command(bench);
        ASSERT_EQ(fresh.Messages().size(), 1u) << "no second question after Esc";
        // Compared as a string, since comparing two char pointers would compare addresses.
        if (std::string(name) == "technique") {
            EXPECT_NE(fresh.Messages()[0].text.find("必要な技：ボックス-ライン"),
                      std::string::npos);
        }
        const std::string board = BoardString(t);
        EXPECT_NE(board, HalfTurnPattern);
        // Counting up to 2 is enough to tell a single solution from several.
        EXPECT_EQ(CountSolutions(ReadCellDigits(t), 2).count, 1) << board;
        for (int x = 1; x <= 9; ++x) {
            for (int y = 1; y <= 9; ++y) EXPECT_EQ(t.InitialSet[x][y] == 1, t.CellValue[x][y] != 0);
        }
    }
}

TEST_F(GenerationCommands, NoAfterAUsedUpBudgetGivesBackTheBoardAndTheTrace) {
    // Logic alone fills the three open cells, so the technique modes never
    // find a question on this pattern.
    std::string givens = testing::ClassicSolution;
    // Position 78 is 8 * 9 + 6, so the open cells are columns 7 to 9 of row 9.
    givens.replace(78, 3, "...");
    for (void (*command)(Workbench&) : {&GenL1Click, &GenH1Click}) {
        ScriptedHost fresh;
        Workbench bench{t, canvas, fresh};
        LoadGivens(t, givens);
        t.CursorY = 9;
        // Two typed digits and a mark give the command a trace and a check mark to restore besides
        // the givens.
        for (const auto& [x, key] : {std::pair{7, '3'}, {8, '5'}, {9, 'G'}}) {
            t.CursorX = x;
            HandleKey(bench, key, ModifierNone);
        }
        const Tables before = t;
        // An empty trace would make the comparison of trace lengths below prove nothing.
        ASSERT_GT(before.TraceLen, 0);
        command(bench);
        ASSERT_EQ(fresh.Messages().size(), 1u);
        EXPECT_EQ(fresh.Messages()[0].text, "設問を生成できませんでした\r\r生成を継続しますか？");
        EXPECT_EQ(BoardString(t), BoardString(before));
        EXPECT_TRUE(t.InitialSet == before.InitialSet);
        EXPECT_TRUE(t.CheckMark == before.CheckMark);
        EXPECT_EQ(t.TraceLen, before.TraceLen);
        EXPECT_TRUE(t.TraceValue == before.TraceValue);
    }
}

TEST(GeneratedLevelMessage, LevelNamesOfBothGenerators) {
    struct Case {
        int level;
        bool elimination;
        const char* name;
    };
    // The two generators use different scales: level 9 is 上級 normally but 超上級 by elimination,
    // where 上級 is shown for 8.
    const Case cases[] = {
        {1, false, "      初級レベル"},     {3, true, "      初級レベル"},
        {4, false, "      中級レベル"},     {6, true, "      中級レベル"},
        {9, false, "      上級レベル"},     {8, true, "      上級レベル"},
        {10, false, "       超上級レベル"}, {9, true, "       超上級レベル"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GeneratedLevelMessage(c.level, c.elimination),
                  std::string("生成された設問レベル \r") + c.name +
                      "\r\r継続してさらに設問を生成しますか？")
            << c.level;
    }
}

}  // namespace
}  // namespace kz
