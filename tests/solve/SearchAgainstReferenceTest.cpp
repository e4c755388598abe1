#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "ReferenceSearch.h"
#include "model/BoardText.h"
#include "solve/ExhaustiveSearch.h"
#include "support/PuzzleFiles.h"

namespace kz {
namespace {

using testing::AnyPuzzle;
using testing::PuzzleRecord;

// Puzzles of a collection to run both searches on: every `stride`-th line that
// `keep` accepts. The slow reference only runs where the fast search needed at
// most `maxPlacements`, which keeps the sanitizer run short.
struct ReferenceSample {
    const char* file;
    std::size_t stride;
    std::function<bool(const PuzzleRecord&)> keep;
    int maxPlacements;
};

// Runs both searches on the same board and requires the same code, count,
// board, blocks and first solution. Returns the code, or -1 when skipped.
int CompareWithReference(const std::string& puzzle, SearchLimit limit, int maxPlacements) {
    Tables fast;
    LoadGivens(fast, puzzle);
    Tables slow = fast;
    const SearchOutcome got = SearchSolutionsOffscreen(fast, limit);
    if (fast.PlacementCount > maxPlacements) return -1;
    const testing::ReferenceOutcome want = testing::ReferenceSearch(slow, limit);
    EXPECT_EQ(got.result, want.result) << puzzle;
    EXPECT_EQ(fast.PlacementCount, slow.PlacementCount) << puzzle;
    EXPECT_EQ(BoardString(fast), BoardString(slow)) << puzzle;
    EXPECT_TRUE(fast.BaseBlockMap == slow.BaseBlockMap) << puzzle;
    if (got.result == SearchUnique || got.result == SearchSeveral) {
        EXPECT_TRUE(got.firstSolution == want.firstSolution) << puzzle;
    }
    return got.result;
}

TEST(SearchAgainstReference, SamePlacementsCodesAndBoards) {
    const ReferenceSample samples[] = {
        {"invalid/serg_benchmark_10000.txt", 10, AnyPuzzle, 3000},
        {"graded/kaggle3m_curated_5000.txt", 1,
         [](const PuzzleRecord& r) { return r.columns.at(2) == "Easy"; }, 3000},
        {"solutions/sudoku_exchange_with_solutions.txt", 3,
         [](const PuzzleRecord& r) {
             return r.columns.at(2) == "easy" || r.columns.at(2) == "medium";
         },
         3000},
        {"invalid/tdoku_test_puzzles.txt", 1,
         [](const PuzzleRecord& r) { return std::stoi(r.columns.at(0)) > 1; }, 10000},
        {"invalid/sudopedia_invalid_test_cases.txt", 1, AnyPuzzle, 3000},
    };
    std::map<int, int> compared;  // by result code
    for (const ReferenceSample& s : samples) {
        const auto records = testing::ReadPuzzles(s.file);
        std::size_t kept = 0;
        for (const PuzzleRecord& r : records) {
            if (!s.keep(r) || kept++ % s.stride != 0) continue;
            const int code =
                CompareWithReference(r.puzzle, SearchLimit::Unlimited, s.maxPlacements);
            if (code >= 0) ++compared[code];
        }
    }
    // Boards that end in a dead end after guessing, and one that hits the limit.
    for (const char* puzzle :
         {"52..1....18.73.9..3..9......54.....8..18.54..7.....51......7..3..5.84.69....2...4",
          "1...5....734..2....2...46.3496..1...............9..4866.58...4....2..857....1....",
          ".................1..2.34.........34..1.5...2..6..........7.....8..1.6..59.3......"}) {
        ++compared[CompareWithReference(puzzle, SearchLimit::Limited, PlacementLimit)];
    }
    for (int code : {SearchUnique, SearchTooFewGivens, SearchRuleViolation, SearchNoSolution,
                     SearchSeveral, SearchLimitReached}) {
        EXPECT_GT(compared[code], 0) << "no puzzle compared with code " << code;
    }
    EXPECT_GE(compared[SearchUnique] + compared[SearchSeveral], 200);
}

}  // namespace
}  // namespace kz
