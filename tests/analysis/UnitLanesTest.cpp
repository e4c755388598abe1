#include <gtest/gtest.h>

#include <random>

#include "analysis/UnitLanes.h"

namespace kz {
namespace {

// Lanes drawn so that empty, single and crowded lanes all occur, with the
// padding lanes left empty as the callers leave them.
UnitLanes RandomLanes(std::mt19937& random) {
    UnitLanes lanes{};
    for (std::size_t unit = 0; unit < 27; ++unit) {
        const unsigned bits = random() & 0x3FEu;
        lanes[unit] = static_cast<std::uint16_t>(random() % 3 == 0 ? bits & (bits - 1) : bits);
    }
    return lanes;
}

TEST(UnitLanes, EightAtATimeAgreesWithOneByOne) {
    std::mt19937 random(7);
    int none = 0, one = 0;
    for (int i = 0; i < 2000; ++i) {
        const UnitLanes positions = RandomLanes(random), taken = RandomLanes(random);
        const LanesLeft fast = CountLanesLeft(positions, taken);
        const LanesLeft slow = CountLanesLeftOneByOne(positions, taken);
        ASSERT_EQ(fast.none, slow.none) << i;
        ASSERT_EQ(fast.one, slow.one) << i;
        none += fast.none != 0 ? 1 : 0;
        one += fast.one != 0 ? 1 : 0;
    }
    EXPECT_GT(none, 100);
    EXPECT_GT(one, 100);
}

TEST(UnitLanes, CountsOnKnownLanes) {
    UnitLanes positions{}, taken{};
    positions[0] = 0x3FE;  // nine places, all taken
    taken[0] = 0x3FE;
    positions[5] = 0x006;  // two places, one taken
    taken[5] = 0x002;
    positions[26] = 0x200;  // one place, none taken
    positions[13] = 0x030;  // two places
    const LanesLeft left = CountLanesLeft(positions, taken);
    const std::uint32_t notEmpty = 1u << 5 | 1u << 13 | 1u << 26;
    EXPECT_EQ(left.none, ((1u << 27) - 1) & ~notEmpty);
    EXPECT_EQ(left.one, 1u << 5 | 1u << 26);
}

}  // namespace
}  // namespace kz
