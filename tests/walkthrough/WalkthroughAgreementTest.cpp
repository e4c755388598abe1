// The walkthrough against the commands it puts together: its steps are those
// of `path`, its moves and block values those of `step` on the board before
// each step, and its explanation items those of `explain` on that board.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "support/CliRun.h"
#include "support/PuzzleFiles.h"

namespace kz {
namespace {

using nlohmann::json;
using testing::RunCliOn;

// One puzzle per line. CheckAgreement later pairs puzzles and printed objects by index, so the
// order must be kept.
std::string Lines(const std::vector<std::string>& puzzles) {
    std::string text;
    for (const std::string& p : puzzles) text += p + "\n";
    return text;
}

// The one object a command prints for one board, with the sensitivity flag
// when asked.
json RunOnBoard(std::vector<std::string> args, const std::string& board, bool high) {
    // args is a copy, so the caller's list stays as it was, and the flag goes to the back so that
    // args[0] remains the command's name.
    if (high) args.push_back("--high-sensitivity");
    const testing::CliResult r = RunCliOn(args, board + "\n");
    // A bad status is only recorded. If the command printed no object, at(0) throws and ends the
    // test.
    EXPECT_EQ(r.status, 0) << args[0] << " " << board;
    return r.objects.at(0);
}

// Coordinates from 1 to 9 become an index from 0 to 80, row by row: (3,6) gives 9 * 5 + 2 = 47.
std::size_t CellIndex(int x, int y) {
    return static_cast<std::size_t>(9 * (y - 1) + x - 1);
}

// The string holds 81 characters for digit 1, then 81 for digit 2 and so on, each a value written
// as one character. Digit 2 at (3,6) is at 81 + 47 = 128. A string that is too short makes at()
// throw.
int BlockValue(const std::string& blocks, int x, int y, int d) {
    return blocks.at(static_cast<std::size_t>(d - 1) * 81 + CellIndex(x, y)) - '0';
}

// The driver's moves as placing them fills cells: the first for each cell.
json PlacedMoves(const json& moves) {
    json placed = json::array();
    std::set<std::pair<int, int>> cells;
    for (const json& m : moves) {
        // emplace reports false for a cell already in the set, so a later move there is dropped
        // even if its digit differs.
        if (cells.emplace(m["x"].get<int>(), m["y"].get<int>()).second) placed.push_back(m);
    }
    return placed;
}

// Boxes are numbered from 1, left to right and then down: (4,5) gives 3 * 1 + 1 + 1 = 5. For the
// unit "cell" the result is false everywhere, and PlacesToClose adds that cell's digits itself.
bool InUnit(const json& why, int x, int y) {
    const std::string unit = why["unit"];
    const int index = why["index"];
    if (unit == "box") return 3 * ((y - 1) / 3) + (x - 1) / 3 + 1 == index;
    if (unit == "column") return x == index;
    return unit == "row" && y == index;
}

// The places the move's reason says are closed: the other empty cells of its
// unit with its digit, or the other digits of its cell.
std::set<std::tuple<int, int, int>> PlacesToClose(const std::string& board, const json& move) {
    const int mx = move["x"], my = move["y"], digit = move["digit"];
    std::set<std::tuple<int, int, int>> places;
    for (int y = 1; y <= 9; ++y) {
        for (int x = 1; x <= 9; ++x) {
            const bool other = x != mx || y != my;
            // Only empty cells count, since a filled cell is no place for the digit.
            if (other && board[CellIndex(x, y)] == '.' && InUnit(move["why"], x, y))
                places.emplace(x, y, digit);
        }
    }
    // Here the loop above has added nothing, so the set is just the eight other digits of the
    // move's own cell.
    if (move["why"]["unit"] == "cell") {
        for (int d = 1; d <= 9; ++d) {
            if (d != digit) places.emplace(mx, my, d);
        }
    }
    return places;
}

// Holds one move to three sources: the block values of `step`, the items of `explain`, and the set
// that PlacesToClose works out from the board alone. The board must be the one before the step, as
// all three describe that position.
void CheckBlocksOfMove(const std::string& board, const json& move, const std::string& blocks,
                       bool high) {
    // The move's own place must be open, which is the value 0.
    EXPECT_EQ(BlockValue(blocks, move["x"], move["y"], move["digit"]), 0) << board;
    std::set<std::tuple<int, int, int>> listed;
    for (const json& b : move["blocks"]) {
        const int x = b["x"], y = b["y"], d = b["digit"], rank = b["rank"];
        listed.emplace(x, y, d);
        EXPECT_EQ(rank, BlockValue(blocks, x, y, d)) << board << " " << b;
        EXPECT_GT(rank, 0) << board << " " << b;
        // Items belong to ranks 2 to 7 only. Blocks of other ranks must have none, and `explain`
        // is not run for them.
        EXPECT_EQ(b.contains("items"), rank >= 2 && rank <= 7) << b;
        if (rank < 2 || rank > 7) continue;
        const json explained =
            RunOnBoard({"explain", "--cell", std::to_string(x) + "," + std::to_string(y), "--digit",
                        std::to_string(d)},
                       board, high);
        EXPECT_EQ(b["items"], explained["items"]) << board << " " << b;
    }
    // Both sides are sets, so the order of the listed blocks is free, but a missing or an extra
    // place fails.
    EXPECT_EQ(listed, PlacesToClose(board, move)) << board << " " << move;
}

// Works on its own copy of the board and writes each digit as its character, 7 as '7'.
std::string Placed(std::string board, const json& moves) {
    for (const json& m : moves) {
        board[CellIndex(m["x"], m["y"])] = static_cast<char>('0' + m["digit"].get<int>());
    }
    return board;
}

// `path` has no high sensitivity: with it, the steps are held to `step` alone.
void CheckAgreement(const std::string& file, std::size_t count, bool high = false) {
    // The ASSERT checks leave only this function, so the tests wrap each call in
    // ASSERT_NO_FATAL_FAILURE to stop there as well.
    std::vector<std::string> puzzles;
    for (const auto& r : testing::ReadPuzzles(file, count)) puzzles.push_back(r.puzzle);
    std::vector<std::string> walkArgs{"walkthrough"};
    if (high) walkArgs.push_back("--high-sensitivity");
    const testing::CliResult walks = RunCliOn(walkArgs, Lines(puzzles));
    const testing::CliResult paths = RunCliOn({"path"}, Lines(puzzles));
    ASSERT_EQ(walks.status, 0) << walks.err;
    // The sizes must match before the loop, which reads both lists with the same index.
    ASSERT_EQ(walks.objects.size(), puzzles.size());
    ASSERT_EQ(paths.status, 0) << paths.err;
    ASSERT_EQ(paths.objects.size(), puzzles.size());
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        const json& walk = walks.objects[i];
        const json& path = paths.objects[i];
        if (!high) {
            EXPECT_EQ(walk["solved"], path["solved"]) << puzzles[i];
            EXPECT_EQ(walk["maxRank"], path["maxRank"]) << puzzles[i];
        }
        json ranks = json::array();
        // The running board starts as the puzzle text that `path` prints. That is why `path` runs
        // under high sensitivity too, where its ranks and solution are not compared.
        std::string board = path["puzzle"];
        for (const json& step : walk["steps"]) {
            ranks.push_back(step["rank"]);
            // Fatal, because once the boards differ every later comparison of this walk would be
            // about another position.
            ASSERT_EQ(step["board"], board);
            const json driver = RunOnBoard({"step"}, board, high);
            EXPECT_EQ(step["rank"], driver["rank"]) << board;
            const json placed = PlacedMoves(driver["moves"]);
            // Also fatal: the loop below indexes the walk's moves by the count of placed ones.
            ASSERT_EQ(step["moves"].size(), placed.size()) << board;
            for (std::size_t m = 0; m < placed.size(); ++m) {
                const json& move = step["moves"][m];
                for (const char* key : {"x", "y", "digit", "kind"})
                    EXPECT_EQ(move[key], placed[m][key]) << board << " " << key;
                CheckBlocksOfMove(board, move, driver["blocks"], high);
            }
            // The moves go in together after all of them are checked, so none is judged on a board
            // that already holds another move of its step.
            board = Placed(board, step["moves"]);
        }
        // With all steps placed, the running board must be the walk's final text, dots included if
        // the walk stopped early.
        EXPECT_EQ(walk["solved"], board) << puzzles[i];
        if (!high) {
            EXPECT_EQ(ranks, path["ranks"]) << puzzles[i];
        }
    }
}

TEST(WalkthroughAgreement, HardestLists) {
    ASSERT_NO_FATAL_FAILURE(CheckAgreement("hard/magictour_top1465.txt", 60));
    ASSERT_NO_FATAL_FAILURE(CheckAgreement("hard/forum_hardest_1106.txt", 40));
}

TEST(WalkthroughAgreement, SeventeenGivensAndTopLists) {
    ASSERT_NO_FATAL_FAILURE(CheckAgreement("hard/royle_17clue_49158.txt", 40));
    ASSERT_NO_FATAL_FAILURE(CheckAgreement("hard/magictour_topn87.txt", 40));
}

TEST(WalkthroughAgreement, GradedLists) {
    ASSERT_NO_FATAL_FAILURE(CheckAgreement("graded/sudoku_exchange_diabolical.txt", 40));
    ASSERT_NO_FATAL_FAILURE(CheckAgreement("graded/sudoku_exchange_medium.txt", 30));
    ASSERT_NO_FATAL_FAILURE(CheckAgreement("graded/kaggle3m_curated_5000.txt", 60));
}

TEST(WalkthroughAgreement, HighSensitivity) {
    ASSERT_NO_FATAL_FAILURE(CheckAgreement("hard/magictour_top1465.txt", 40, true));
}

TEST(WalkthroughCommand, FieldsInTheirOrderThenTheRating) {
    const std::string puzzle = testing::ReadPuzzles("hard/magictour_top95.txt", 1)[0].puzzle;
    const testing::CliText r = testing::RunCliText({"walkthrough"}, puzzle + "\n");
    ASSERT_EQ(r.status, 0);
    // ordered_json keeps the keys as they were printed. The plain json type sorts them by name and
    // could not show their order.
    const auto object = nlohmann::ordered_json::parse(r.out);
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"line", "puzzle", "steps", "solved", "maxRank",
                                              "level", "levelName", "minutes", "rank", "techSweeps",
                                              "n", "code", "score"}));
    // The rating fields must equal those `rate` gives for the same puzzle, so the two commands
    // cannot drift apart.
    const testing::CliResult rate = RunCliOn({"rate"}, puzzle + "\n");
    for (const char* key : {"level", "minutes", "rank", "code", "score"})
        EXPECT_EQ(object[key], rate.objects.at(0)[key]) << key;
}

TEST(WalkthroughCommand, RefusesAnUnknownFormatBeforeAnyPuzzle) {
    // The input is a line of 81 dots, so the empty output shows that the format is refused before
    // any line is answered.
    const testing::CliText r =
        testing::RunCliText({"walkthrough", "--format", "pdf"}, std::string(81, '.') + "\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "kazumado-cli: walkthrough: --format is jsonl or html, not 'pdf'\n");
}

}  // namespace
}  // namespace kz
