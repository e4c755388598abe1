#include <gtest/gtest.h>

#include <vector>

#include "model/Random.h"

namespace kz {
namespace {

std::vector<int> Draws(Tables& t, int n, int k) {
    std::vector<int> v;
    for (int i = 0; i < n; ++i) v.push_back(RandomBelow(t, k));
    return v;
}

TEST(Random, DrawsStayInRangeAndCoverIt) {
    Tables t;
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

TEST(Random, FixedSeedRepeatsAndReseedsMoveOn) {
    Tables a, b;
    FixRandomSeed(a, 42);
    FixRandomSeed(b, 42);
    EXPECT_EQ(Draws(a, 20, 1000), Draws(b, 20, 1000));
    ReseedRandom(a);
    const auto first = Draws(a, 20, 1000);
    ReseedRandom(a);
    EXPECT_NE(first, Draws(a, 20, 1000)) << "two reseeds in a row must not repeat a sequence";
}

TEST(Random, ClockReseedsInQuickSuccessionDiffer) {
    Tables t;
    ReseedRandom(t);
    const auto first = Draws(t, 20, 1000);
    ReseedRandom(t);
    EXPECT_NE(first, Draws(t, 20, 1000));
}

}  // namespace
}  // namespace kz
