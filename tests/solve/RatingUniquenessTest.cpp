#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "model/BoardText.h"
#include "solve/Rating.h"
#include "solve/SearchResult.h"
#include "support/PuzzleFiles.h"

namespace kz {
namespace {

struct Rated {
    Rating rating;
};

Rated Rate(const std::string& puzzle, UniquenessCheck check) {
    Board question;
    LoadGivens(question, puzzle);
    return {RateDifficultyOffscreen(question, RatingMode::ShowPanel, false, check)};
}

// Every output of the rating and everything it leaves on the board must be
// the same with the fast check as with the exhaustive search; returns the
// search's code, 0 when the question is unique.
int ExpectSameRating(const std::string& puzzle) {
    const Rated fast = Rate(puzzle, UniquenessCheck::Fast);
    const Rated search = Rate(puzzle, UniquenessCheck::Search);
    EXPECT_EQ(fast.rating.level, search.rating.level) << puzzle;
    EXPECT_EQ(fast.rating.minutes, search.rating.minutes) << puzzle;
    EXPECT_EQ(fast.rating.techSweeps, search.rating.techSweeps) << puzzle;
    EXPECT_EQ(fast.rating.averageTimesTen, search.rating.averageTimesTen) << puzzle;
    EXPECT_EQ(fast.rating.score, search.rating.score) << puzzle;
    EXPECT_EQ(fast.rating.maxRank, search.rating.maxRank) << puzzle;
    EXPECT_EQ(fast.rating.code, search.rating.code) << puzzle;
    EXPECT_EQ(fast.rating.estimatedMinutes, search.rating.estimatedMinutes) << puzzle;
    EXPECT_EQ(fast.rating.endCells, search.rating.endCells) << puzzle;
    return search.rating.level == 0 ? SearchSeveral : SearchUnique;
}

// A spread sample of one collection: `count` puzzles, and how many of them at
// least have no unique solution.
struct UniquenessSample {
    const char* file;
    std::size_t count;
    std::size_t withoutUniqueSolution;
};

class RatingUniqueness : public ::testing::TestWithParam<UniquenessSample> {};

// A test name from a list's path: the letters and digits of its file name.
std::string ListName(std::string_view path) {
    std::string name;
    for (char c : path.substr(path.rfind('/') + 1, path.rfind('.') - path.rfind('/') - 1)) {
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    }
    return name;
}

// Unique questions of every grade, the hardest lists (where the sweeps stop
// early and the check searches most), and questions with several solutions or
// none, one collection per test so that each stays short.
TEST_P(RatingUniqueness, FastCheckChangesNoRatingOutput) {
    const UniquenessSample& s = GetParam();
    const auto records = testing::ReadPuzzles(s.file);
    ASSERT_GE(records.size(), s.count) << s.file;
    const std::size_t step = records.size() / s.count;
    std::size_t withoutUniqueSolution = 0;
    for (std::size_t i = 0; i < s.count; ++i) {
        withoutUniqueSolution += ExpectSameRating(records[i * step].puzzle) != SearchUnique;
    }
    EXPECT_GE(withoutUniqueSolution, s.withoutUniqueSolution);
    if (s.withoutUniqueSolution == 0) {
        EXPECT_EQ(withoutUniqueSolution, 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Collections, RatingUniqueness,
    ::testing::Values(UniquenessSample{"graded/sudoku_exchange_easy.txt", 100, 0},
                      UniquenessSample{"graded/sudoku_exchange_medium.txt", 100, 0},
                      UniquenessSample{"graded/sudoku_exchange_hard.txt", 300, 0},
                      UniquenessSample{"graded/sudoku_exchange_diabolical.txt", 300, 0},
                      UniquenessSample{"graded/kaggle3m_curated_5000.txt", 300, 0},
                      UniquenessSample{"solutions/sudoku_exchange_with_solutions.txt", 200, 0},
                      UniquenessSample{"hard/magictour_top1465.txt", 20, 0},
                      UniquenessSample{"hard/forum_hardest_1106.txt", 5, 0},
                      UniquenessSample{"hard/royle_17clue_49158.txt", 20, 0},
                      UniquenessSample{"invalid/serg_benchmark_10000.txt", 150, 150},
                      UniquenessSample{"invalid/tdoku_test_puzzles.txt", 8, 1},
                      UniquenessSample{"invalid/sudopedia_invalid_test_cases.txt", 15, 1}),
    [](const ::testing::TestParamInfo<UniquenessSample>& info) {
        return ListName(info.param.file);
    });

}  // namespace
}  // namespace kz
