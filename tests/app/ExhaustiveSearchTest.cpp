/*
 * Runs the exhaustive solution search on boards with known outcomes and checks the result code,
 * the board left behind, the messages and the redraws. A test builds its tables with BoardOf,
 * copies them or the board text for comparison, and calls the search either with a Window or
 * offscreen. Interactive runs word their outcome in messages and may ask which grid to show, so
 * answers are queued first. Offscreen runs return the first solution apart from the board, and the
 * tests use that as the reference for the interactive ones. A marker in the base blocks shows
 * whether they were put back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/results/SearchWindow.h"
#include "model/BoardText.h"
#include "platform/RecordingCanvas.h"
#include "platform/ScriptedHost.h"
#include "solve/ExhaustiveSearch.h"
#include "support/Puzzles.h"

namespace kz {
namespace {

// Boards taken from the public collections.
const std::string SolvedBySingles =
    "......95....64..7......7.1..38.15..25..87..6...72.....7...5...9.5.....2.3.94.....";
// The completed grid of SolvedBySingles, expected both on the board and as the first solution.
const std::string SinglesSolution =
    "471382956985641273263597418638915742592874361147263895724158639856739124319426587";
// Its singles put one digit twice into a unit.
const std::string ClashingSingles =
    "..9.287..8.6..4..5..3.....46.........2.71345.........23.....5..9..4..8.7..125.3..";
// A public puzzle with one given changed: no solution, found only by guessing.
const std::string NoSolutionAfterGuessing =
    "52..1....18.73.9..3..9......54.....8..18.54..7.....51......7..3..5.84.69....2...4";
// A 17-given puzzle whose search needs about 178000 placements in the 52
// cells the singles leave.
const std::string LongSearch =
    ".................1..2.34.........34..1.5...2..6..........7.....8..1.6..59.3......";
// 81 dots, one for each empty cell.
const std::string Empty(81, '.');

// testing::UniqueSolution with rows 4 and 5 emptied: every column is used, nothing
// repeats, but the middle band has two empty rows.
std::string MiddleBandSparse() {
    std::string s = testing::UniqueSolution;
    // Cells are numbered from 0 by rows, so 27 is the first cell of row 4, and 18 cells cover rows
    // 4 and 5.
    s.replace(27, 18, 18, '.');
    return s;
}

// The same with the 2 of row 1 repeated in column 1 of that row.
std::string SparseWithRepeat() {
    std::string s = MiddleBandSparse();
    // Index 2 is the third cell of row 1. The board is now both too sparse and against the rules,
    // which has a result code of its own.
    s[2] = '2';
    return s;
}

// Loads the givens without computing the blocks. The marker is set last so that it belongs to the
// entry state that the search must restore.
Tables BoardOf(const std::string& cells) {
    Tables t;
    LoadGivens(t, cells);
    t.BaseBlockMap[3][4][5] = 7;  // a marker that shows whether the blocks were restored
    return t;
}

bool KeepsDigitsOf(const std::string& board, const std::string& entry) {
    for (std::size_t i = 0; i < 81; ++i) {
        // Only cells filled in the entry are compared, so the board may hold further digits; a
        // given that was lost or changed fails.
        if (entry[i] != '.' && board[i] != entry[i]) return false;
    }
    return true;
}

// A complete grid in which no digit repeats in a row, column or box.
bool IsValidGrid(const std::string& s) {
    for (int u = 0; u < 9; ++u) {
        std::string row, column, box;
        for (int k = 0; k < 9; ++k) {
            row += s[9 * u + k];
            column += s[9 * k + u];
            // The box is u and the cell within it k. For u = 4 and k = 5 the row index is 3 + 1
            // and the column index 3 + 2, giving cell 41: row 5, column 6, in the middle box.
            box += s[9 * (3 * (u / 3) + k / 3) + 3 * (u % 3) + k % 3];
        }
        for (std::string* unit : {&row, &column, &box}) {
            // Sorting lets one comparison catch both a repeated digit and a cell left empty.
            std::sort(unit->begin(), unit->end());
            if (*unit != "123456789") return false;
        }
    }
    return true;
}

std::string GridText(const Grid<std::int32_t>& g) {
    // BoardString reads from tables, so the bare grid is put into an otherwise fresh set.
    Tables t;
    t.CellValue = g;
    return BoardString(t);
}

// The main window as the tests see it, placed at (200, 100).
struct Window {
    ScriptedHost host;
    RecordingCanvas canvas;
    int redraws = 0;
    // Built from host and canvas, so it must be declared after them. The callback captures this,
    // so a Window must stay where it was constructed and not be copied or moved.
    SearchWindow search{host, canvas, [this] { ++redraws; }};
    Window() { host.MoveWindow(200, 100); }
};

// Top-left corners of the messages for a window at (200, 100).
constexpr Point NoticeAt{213, 285};
constexpr Point QuestionAt{154, 285};
// Same height as the first question, but 13 pixels further right.
constexpr Point SecondQuestionAt{167, 285};

// Code 1 means too few givens, 2 a repeated digit, 3 both at once and 4 no solution. For a repeat,
// the message names the later cell in reading order: in the first such board the 5s stand at row
// 4, column 6 and row 5, column 4, and the second is reported.
TEST(SearchSolutions, DefectsAndDeadEndsAreReportedAndTheBoardKept) {
    struct Case {
        const char* name;
        std::string board;
        int code;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"empty board", Empty, 1, "初期設定数が足りません!"},
        {"two empty rows in rows 4-6", MiddleBandSparse(), 1, "初期設定数が足りません!"},
        {"sparse and repeated", SparseWithRepeat(), 3,
         "初期設定数が足りず、\rルール違反があります!"},
        {"two 5s in box 5: the later one",
         "..9.7...5..21..9..1...28....7...5..1..851.....5....3.......3..68........21.....87", 2,
         "初期設定数値に\rルール違反があります!\r重複マス：(5行, 4列)"},
        {"two 1s in column 5",
         "6.159.....9..1............4.7.314..6.24.....5..3....1...6.....3...9.2.4......16..", 2,
         "初期設定数値に\rルール違反があります!\r重複マス：(4行, 5列)"},
        {"two 2s in row 5",
         ".4.1..35.............2.5......4.89..26.....12.5.3....7..4...16.6....7....1..8..2.", 2,
         "初期設定数値に\rルール違反があります!\r重複マス：(5行, 9列)"},
        {"singles that clash", ClashingSingles, 4, "解が存在しません!"},
        {"no solution after guessing", NoSolutionAfterGuessing, 4, "解が存在しません!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        Tables t = BoardOf(c.board);
        // Taken before the call, as the search works directly on t.
        const Tables entry = t;
        EXPECT_EQ(SearchSolutions(t, w.search, SearchMode::Interactive, SearchLimit::Unlimited),
                  c.code);
        EXPECT_EQ(w.host.Messages(),
                  (std::vector<ShownMessage>{{MessageForm::PositionedOk, NoticeAt, c.message}}));
        EXPECT_EQ(BoardString(t), c.board);
        // Codes 1 to 3 are settled before a search starts, so the whole block map must be equal.
        // After a real search without result just the marker is checked.
        if (c.code != SearchNoSolution) {
            EXPECT_TRUE(t.BaseBlockMap == entry.BaseBlockMap) << "searched although defective";
        }
        EXPECT_EQ(t.BaseBlockMap[3][4][5], 7) << "blocks not restored";
        // The board ends as it began, so the window has nothing new to show.
        EXPECT_EQ(w.redraws, 0);
    }
}

TEST(SearchSolutions, SilentCallLeavesTheBoardAsSearched) {
    // What the call leaves on the board: the entry, the full solution, the givens with at least
    // one cell still empty, or the second of two solutions.
    enum class Left { Entry, Solution, EntryKeptNotComplete, SecondGrid };
    struct Case {
        const char* name;
        std::string board;
        int code;
        Left left;
        bool guesses;
        std::string solution;  // the first solution, where known
    };
    const std::vector<Case> cases = {
        {"empty board", Empty, 1, Left::Entry, false, ""},
        {"sparse and repeated", SparseWithRepeat(), 3, Left::Entry, false, ""},
        {"singles that clash", ClashingSingles, 4, Left::EntryKeptNotComplete, false, ""},
        {"no solution after guessing", NoSolutionAfterGuessing, 4, Left::EntryKeptNotComplete, true,
         ""},
        {"solved by singles", SolvedBySingles, 0, Left::Solution, false, SinglesSolution},
        {"complete grid", testing::UniqueSolution, 0, Left::Solution, false,
         testing::UniqueSolution},
        {"unique after guessing", testing::UniquePuzzle, 0, Left::EntryKeptNotComplete, true,
         testing::UniqueSolution},
        {"two solutions", testing::TwoSolutionPuzzle, 8, Left::SecondGrid, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tables t = BoardOf(c.board);
        const SearchOutcome out = SearchSolutionsOffscreen(t, SearchLimit::Unlimited);
        ASSERT_EQ(out.result, c.code);
        // Placements are counted for guesses, so a board settled by its defects or by singles
        // alone leaves the count at 0.
        EXPECT_EQ(t.PlacementCount > 0, c.guesses) << t.PlacementCount;
        const std::string left = BoardString(t);
        if (!c.solution.empty()) {
            EXPECT_EQ(GridText(out.firstSolution), c.solution);
        }
        switch (c.left) {
            case Left::Entry:
                EXPECT_EQ(left, c.board);
                break;
            case Left::Solution:
                EXPECT_EQ(left, c.solution);
                break;
            // Applies also to a puzzle with one solution that needs guessing: the board is left
            // incomplete, and the solution is found in firstSolution instead.
            case Left::EntryKeptNotComplete:
                EXPECT_TRUE(KeepsDigitsOf(left, c.board)) << left;
                EXPECT_NE(left.find('.'), std::string::npos) << left;
                break;
            // With two solutions the board holds the second and firstSolution the first. Both must
            // be valid, keep the givens and differ from each other.
            case Left::SecondGrid:
                EXPECT_TRUE(IsValidGrid(left) && KeepsDigitsOf(left, c.board)) << left;
                EXPECT_TRUE(IsValidGrid(GridText(out.firstSolution)));
                EXPECT_TRUE(KeepsDigitsOf(GridText(out.firstSolution), c.board));
                EXPECT_NE(left, GridText(out.firstSolution));
                break;
        }
    }
}

// The first Yes shows the grid left on the board, which for two solutions is the second one. Yes
// to the other question changes to the first grid with a second redraw; No keeps the second. No to
// the opening question brings back the entry with one redraw.
TEST(SearchSolutions, AnswersDecideWhichGridIsShown) {
    enum class Shown { Entry, First, Second };
    const ShownMessage askUnique{MessageForm::PositionedYesNo, QuestionAt,
                                 "唯一の解が存在します\r解を表示しますか？"};
    const ShownMessage askSeveral{MessageForm::PositionedYesNo, QuestionAt,
                                  "２個以上の解が存在します\r解を表示しますか？"};
    const ShownMessage askOther{MessageForm::PositionedYesNo, SecondQuestionAt,
                                "別の解を表示しますか？"};
    struct Case {
        const char* name;
        std::string board;
        std::vector<bool> answers;
        Shown shown;
        int redraws;
        std::vector<ShownMessage> messages;
    };
    const std::vector<Case> cases = {
        {"unique, Yes", testing::UniquePuzzle, {true}, Shown::First, 1, {askUnique}},
        {"unique, No", testing::UniquePuzzle, {false}, Shown::Entry, 1, {askUnique}},
        {"solved by singles, Yes", SolvedBySingles, {true}, Shown::First, 1, {askUnique}},
        {"two, Yes then Yes",
         testing::TwoSolutionPuzzle,
         {true, true},
         Shown::First,
         2,
         {askSeveral, askOther}},
        {"two, Yes then No",
         testing::TwoSolutionPuzzle,
         {true, false},
         Shown::Second,
         1,
         {askSeveral, askOther}},
        {"two, No", testing::TwoSolutionPuzzle, {false}, Shown::Entry, 1, {askSeveral}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A reference run on its own tables: firstSolution gives the grid for First and the board
        // it leaves gives the grid for Second. This relies on both runs finding the solutions in
        // the same order.
        Tables silent = BoardOf(c.board);
        const SearchOutcome found = SearchSolutionsOffscreen(silent, SearchLimit::Unlimited);
        Window w;
        for (bool yes : c.answers) w.host.QueueAnswer(yes);
        Tables t = BoardOf(c.board);
        SearchSolutions(t, w.search, SearchMode::Interactive, SearchLimit::Unlimited);
        EXPECT_EQ(w.host.Messages(), c.messages);
        // Nothing left in the queue means that each answer was asked for; the message list alone
        // would not show a spare one.
        EXPECT_EQ(w.host.UnusedAnswers(), 0u);
        EXPECT_EQ(w.redraws, c.redraws);
        switch (c.shown) {
            case Shown::Entry:
                EXPECT_EQ(BoardString(t), c.board);
                EXPECT_EQ(t.BaseBlockMap[3][4][5], 7) << "blocks not restored";
                break;
            case Shown::First:
                EXPECT_TRUE(t.CellValue == found.firstSolution);
                break;
            case Shown::Second:
                EXPECT_TRUE(t.CellValue == silent.CellValue);
                break;
        }
    }
}

// Reaching the limit is silent even in interactive mode: no message, the placement count back at
// 0, and digits and blocks as on entry.
TEST(SearchSolutions, LimitedSearchGivesUpAndRestoresEverything) {
    Window w;
    Tables t = BoardOf(LongSearch);
    const Tables entry = t;
    EXPECT_EQ(SearchSolutions(t, w.search, SearchMode::Interactive, SearchLimit::Limited),
              SearchLimitReached);
    EXPECT_EQ(t.PlacementCount, 0);
    EXPECT_TRUE(t.CellValue == entry.CellValue);
    EXPECT_TRUE(t.BaseBlockMap == entry.BaseBlockMap);
    EXPECT_TRUE(w.host.Messages().empty());
    EXPECT_TRUE(w.canvas.OpsOfKind(DrawKind::FillRect).empty()) << "no erase after the limit";

    // The same puzzle without a limit is solved and takes more than PlacementLimit placements, so
    // it was the limit that ended the first run and not the puzzle.
    Tables unlimited = BoardOf(LongSearch);
    EXPECT_EQ(SearchSolutionsOffscreen(unlimited, SearchLimit::Unlimited).result, SearchUnique);
    EXPECT_GT(unlimited.PlacementCount, PlacementLimit);
}

TEST(SearchSolutions, EscEndsTheSearchAndRestoresTheBoard) {
    for (const SearchMode mode : {SearchMode::Interactive, SearchMode::Silent}) {
        Window w;
        // Esc once the progress was shown, at 150000 placements.
        w.host.PressEscAfterPolls(38);
        Tables t = BoardOf(LongSearch);
        const Tables entry = t;
        EXPECT_EQ(SearchSolutions(t, w.search, mode, SearchLimit::Unlimited), SearchStopped);
        EXPECT_EQ(t.PlacementCount, 0);
        EXPECT_TRUE(t.CellValue == entry.CellValue);
        EXPECT_TRUE(t.BaseBlockMap == entry.BaseBlockMap);
        EXPECT_TRUE(w.host.Messages().empty());
        // One redraw in both modes, silent included, since the board changed during the search has
        // been put back.
        EXPECT_EQ(w.redraws, 1);
        EXPECT_EQ(w.canvas.TextsAt(16, 384).size(), 1u) << "the progress was shown";
        const auto fills = w.canvas.OpsOfKind(DrawKind::FillRect);
        // A single fill over the progress area; a second one would mean that it was erased twice.
        ASSERT_EQ(fills.size(), 1u);
        EXPECT_EQ(fills[0].box, (Rect{4, 344, 139, 406})) << "and erased";
    }
}

TEST(SearchSolutions, LongSearchShowsProgressThenErasesIt) {
    Window w;
    Tables t = BoardOf(LongSearch);
    // Silent suppresses the messages, not the progress: given a window, the search still draws its
    // percentages.
    ASSERT_EQ(SearchSolutions(t, w.search, SearchMode::Silent, SearchLimit::Unlimited),
              SearchUnique);
    const std::vector<std::string> percents = w.canvas.TextsAt(16, 384);
    // One text per full 150000 placements: about 178000 / 150000 gives 1 in whole numbers.
    ASSERT_EQ(percents.size(), static_cast<std::size_t>(t.PlacementCount / 150000));
    for (const std::string& p : percents) {
        // Skips the four leading spaces, and stoi stops at the percent sign, so "    42%    "
        // would give 42. The comparison below then rebuilds the text to check the spaces on both
        // sides.
        const int value = std::stoi(p.substr(4));
        EXPECT_TRUE(value >= 1 && value <= 98) << p;
        EXPECT_EQ(p, "    " + std::to_string(value) + "%    ");
    }
    const auto fills = w.canvas.OpsOfKind(DrawKind::FillRect);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].box, (Rect{4, 344, 139, 406}));
    EXPECT_TRUE(w.host.Messages().empty());
}

}  // namespace
}  // namespace kz
