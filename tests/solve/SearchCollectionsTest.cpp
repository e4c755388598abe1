/*
 * Runs the exhaustive search without a placement limit on samples of the puzzle collections and
 * compares its codes with what the records state. EveryNth draws a sample, Search loads each
 * puzzle into the caller's board and solves it, and the tests read the expected outcome from the
 * record's columns. Their meaning differs by file: column 0 is a solution, a solution count or a
 * case name.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/BoardText.h"
#include "solve/ExhaustiveSearch.h"
#include "support/BoardTexts.h"
#include "support/PuzzleFiles.h"

namespace kz {
namespace {

using testing::GridText;

using testing::AnyPuzzle;
using testing::PuzzleRecord;

// Every `stride`-th record of a collection among those `keep` accepts, so that
// a sample spreads over the whole file.
std::vector<PuzzleRecord> EveryNth(const std::string& file, std::size_t stride,
                                   const std::function<bool(const PuzzleRecord&)>& keep) {
    std::vector<PuzzleRecord> kept;
    for (auto& r : testing::ReadPuzzles(file)) {
        if (keep(r)) kept.push_back(std::move(r));
    }
    // The stride counts accepted records, not lines of the file, and starts at the first: ten kept
    // records with stride 3 give numbers 0, 3, 6 and 9. A stride of 0 would never end the loop.
    std::vector<PuzzleRecord> sample;
    for (std::size_t i = 0; i < kept.size(); i += stride) sample.push_back(kept[i]);
    return sample;
}

SearchOutcome Search(const std::string& puzzle, Board& t) {
    LoadGivens(t, puzzle);
    return SearchSolutionsOffscreen(t, SearchLimit::Unlimited);
}

TEST(SearchCollections, PublishedSolutionsAreFoundUnique) {
    // Matches the level names exactly, capitals included; records of other levels are left out.
    auto easyToMedium = [](const PuzzleRecord& r) {
        const std::string& level = r.columns.at(2);
        return level == "Beginner" || level == "Easy" || level == "Medium";
    };
    const std::vector<PuzzleRecord> samples[] = {
        EveryNth("solutions/sudoku_exchange_with_solutions.txt", 10, AnyPuzzle),
        EveryNth("graded/kaggle3m_curated_5000.txt", 4, easyToMedium),
    };
    for (const auto& sample : samples) {
        // Without this floor, a filter that matches nothing would let the test pass with no puzzle
        // searched.
        ASSERT_GE(sample.size(), 100u);
        for (const PuzzleRecord& r : sample) {
            Board t;
            const SearchOutcome out = Search(r.puzzle, t);
            // Stops the test here, because the first solution is only comparable to the published
            // one once the search has found the puzzle unique.
            ASSERT_EQ(out.result, SearchUnique) << r.puzzle;
            EXPECT_EQ(GridText(out.firstSolution), r.columns.at(0)) << r.puzzle;
        }
    }
}

TEST(SearchCollections, PuzzlesWithSeveralSolutionsGiveEight) {
    // Column 0 is a count in this file. The other collection is taken whole, so each puzzle
    // sampled from it is expected to have at least two solutions.
    auto several = [](const PuzzleRecord& r) { return std::stoi(r.columns.at(0)) > 1; };
    const std::vector<PuzzleRecord> samples[] = {
        EveryNth("invalid/serg_benchmark_10000.txt", 5, AnyPuzzle),
        EveryNth("invalid/tdoku_test_puzzles.txt", 1, several),
    };
    for (const auto& sample : samples) {
        ASSERT_GE(sample.size(), 15u);
        for (const PuzzleRecord& r : sample) {
            Board t;
            EXPECT_EQ(Search(r.puzzle, t).result, SearchSeveral) << r.puzzle;
        }
    }
}

TEST(SearchCollections, PuzzlesWithoutSolutionGiveFour) {
    auto none = [](const PuzzleRecord& r) { return r.columns.at(0) == "0"; };
    // Proving that nothing fits walks the whole search tree, so every third of
    // the ten such puzzles stands for them all.
    const std::vector<PuzzleRecord> sample = EveryNth("invalid/tdoku_test_puzzles.txt", 3, none);
    // The exact size ties the sample to the ten puzzles in the file; adding or removing some there
    // can change it.
    ASSERT_EQ(sample.size(), 4u);
    for (const PuzzleRecord& r : sample) {
        Board t;
        EXPECT_EQ(Search(r.puzzle, t).result, SearchNoSolution) << r.puzzle;
    }
}

TEST(SearchCollections, SudopediaInvalidCasesGetTheCodeTheirNameCallsFor) {
    struct Expectation {
        // No prefix in the table begins another, so a name matches at most one row and the order
        // of the rows does not matter.
        const char* namePrefix;
        int code;
    };
    const Expectation expectations[] = {
        {"Empty", SearchTooFewGivens},
        {"Single Given", SearchTooFewGivens},
        // Sixteen givens spread over every band and stack: not sparse, so the
        // search finds two of its solutions.
        {"Insufficient Givens", SearchSeveral},
        {"Duplicate Given", SearchRuleViolation},
        {"Unsolvable", SearchNoSolution},
        {"Not Unique", SearchSeveral},
    };
    const auto cases = testing::ReadPuzzles("invalid/sudopedia_invalid_test_cases.txt");
    ASSERT_EQ(cases.size(), 15u);
    for (const PuzzleRecord& r : cases) {
        const std::string& name = r.columns.at(0);
        const Expectation* e = nullptr;
        for (const Expectation& candidate : expectations) {
            if (name.starts_with(candidate.namePrefix)) e = &candidate;
        }
        // A case whose name fits no prefix fails here, before e is dereferenced, so new cases in
        // the file need a row in the table.
        ASSERT_NE(e, nullptr) << name;
        Board t;
        EXPECT_EQ(Search(r.puzzle, t).result, e->code) << name;
    }
}

}  // namespace
}  // namespace kz
