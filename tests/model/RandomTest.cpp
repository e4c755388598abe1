#include <gtest/gtest.h>

#include <vector>

#include "model/Random.h"

namespace kz {
namespace {

std::vector<int> Draws(RandomSource& t, int n, int k) {
    std::vector<int> v;
    for (int i = 0; i < n; ++i) v.push_back(RandomBelow(t, k));
    return v;
}

TEST(Random, DrawsStayInRangeAndCoverIt) {
    RandomSource t;
    FixRandomSeed(t, 7);
    std::array<int, 9> seen{};
    for (int v : Draws(t, 2000, 9)) {
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 9);
        seen[static_cast<std::size_t>(v)]++;
    }
    for (int count : seen) EXPECT_GT(count, 150);
    EXPECT_EQ(RandomBelow(t, 1), 0);
    EXPECT_EQ(RandomBelow(t, 0), 0);
}

// The draws of seed 2024, one k after another from the same generator, as
// std::uniform_int_distribution gave them on libstdc++ before the reduction
// was our own. The two largest k draw again twice on the way, and k = 1
// takes a draw too, so every path of the reduction keeps its place.
TEST(Random, FixedSeedGivesTheRecordedDraws) {
    struct Recorded {
        int k;
        std::vector<int> draws;
    };
    const Recorded recorded[] = {
        {1, {0, 0, 0, 0, 0, 0, 0, 0}},
        {2, {1, 1, 1, 1, 0, 0, 0, 1}},
        {3, {0, 2, 2, 2, 0, 0, 2, 0}},
        {5, {4, 0, 3, 4, 3, 3, 4, 0}},
        {9, {2, 0, 6, 4, 5, 6, 1, 2}},
        {10, {9, 7, 3, 3, 8, 0, 8, 5}},
        {81, {12, 0, 18, 44, 72, 50, 47, 53}},
        {1000, {668, 865, 190, 28, 60, 685, 924, 767}},
        {(1 << 30) + 1,
         {487879257, 140122188, 366665305, 66803454, 994820169, 28732204, 154221111, 732285417}},
        {0x7fffffff,
         {1847741851, 1113457379, 591706429, 332071761, 1392487983, 1455241837, 843241490,
          646562607}},
    };
    RandomSource random;
    FixRandomSeed(random, 2024);
    for (const Recorded& r : recorded) {
        EXPECT_EQ(Draws(random, 8, r.k), r.draws) << "k = " << r.k;
    }
}

TEST(Random, FixedSeedRepeatsAndReseedsMoveOn) {
    RandomSource a, b;
    FixRandomSeed(a, 42);
    FixRandomSeed(b, 42);
    EXPECT_EQ(Draws(a, 20, 1000), Draws(b, 20, 1000));
    ReseedRandom(a);
    const auto first = Draws(a, 20, 1000);
    ReseedRandom(a);
    EXPECT_NE(first, Draws(a, 20, 1000)) << "two reseeds in a row must not repeat a sequence";
}

TEST(Random, ClockReseedsInQuickSuccessionDiffer) {
    RandomSource t;
    ReseedRandom(t);
    const auto first = Draws(t, 20, 1000);
    ReseedRandom(t);
    EXPECT_NE(first, Draws(t, 20, 1000));
}

}  // namespace
}  // namespace kz
