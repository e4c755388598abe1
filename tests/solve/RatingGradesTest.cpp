#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "model/BoardText.h"
#include "solve/Rating.h"
#include "support/PuzzleFiles.h"

namespace kz {
namespace {

// `count` puzzles spread evenly over a collection; the larger ones are sorted
// by their published rating, so the spread covers the whole range.
std::vector<std::string> GradedSample(const std::string& file, std::size_t count) {
    const auto records = testing::ReadPuzzles(file);
    std::vector<std::string> puzzles;
    if (records.empty()) return puzzles;
    const std::size_t step = std::max<std::size_t>(1, records.size() / count);
    for (std::size_t i = 0; i < records.size() && puzzles.size() < count; i += step) {
        puzzles.push_back(records[i].puzzle);
    }
    return puzzles;
}

struct BucketSummary {
    int rated = 0;
    int easyLevels = 0;  // 1..3
    int hardLevels = 0;  // 7..10
    double meanScore = 0;
};

// Rates every puzzle of a bucket the way the rating panel would show it, and
// checks the outputs against each other on the way.
BucketSummary RateBucket(const std::string& file, std::size_t count) {
    const std::regex codeFormat("D([1-9]|A)R[1-7]N[0-9]+S[0-9]+");
    BucketSummary summary;
    long long scores = 0;
    for (const std::string& puzzle : GradedSample(file, count)) {
        Board t;
        LoadGivens(t, puzzle);
        const Rating r = RateDifficultyOffscreen(t, RatingMode::ShowPanel, false);
        EXPECT_GE(r.level, 1) << puzzle;  // every graded puzzle has one solution
        if (r.maxRank <= 7) {             // solved to the end
            EXPECT_TRUE(std::regex_match(r.code, codeFormat)) << r.code;
            EXPECT_EQ(r.estimatedMinutes, r.minutes) << puzzle;
        }
        ++summary.rated;
        summary.easyLevels += r.level >= 1 && r.level <= 3 ? 1 : 0;
        summary.hardLevels += r.level >= 7 ? 1 : 0;
        scores += r.score;
    }
    if (summary.rated > 0) summary.meanScore = static_cast<double>(scores) / summary.rated;
    return summary;
}

TEST(RatingGrades, RatingsRiseWithThePublishedGrade) {
    const BucketSummary easy = RateBucket("graded/sudoku_exchange_easy.txt", 20);
    const BucketSummary medium = RateBucket("graded/sudoku_exchange_medium.txt", 20);
    const BucketSummary hard = RateBucket("graded/sudoku_exchange_hard.txt", 15);
    const BucketSummary diabolical = RateBucket("graded/sudoku_exchange_diabolical.txt", 10);
    ASSERT_EQ(easy.rated, 20);
    ASSERT_EQ(diabolical.rated, 10);
    EXPECT_GE(easy.easyLevels, 18);
    EXPECT_GE(diabolical.hardLevels, 9);
    EXPECT_LT(easy.meanScore, medium.meanScore);
    EXPECT_LT(medium.meanScore, hard.meanScore);
    EXPECT_LT(hard.meanScore, diabolical.meanScore);
}

}  // namespace
}  // namespace kz
