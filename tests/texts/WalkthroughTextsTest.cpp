#include <gtest/gtest.h>

#include "texts/WalkthroughTexts.h"

namespace kz {
namespace {

TEST(WalkthroughTexts, AMoveNamesItsCellDigitAndTheUnitThatForcesIt) {
    const struct {
        SingleFound unit;
        int index;
        const char* text;
    } cases[] = {
        {SingleFound::Box, 4, "列3 行6 に 3：ボックス 4 で唯一の場所"},
        {SingleFound::Column, 3, "列3 行6 に 3：列3 で唯一の場所"},
        {SingleFound::Row, 6, "列3 行6 に 3：行6 で唯一の場所"},
        {SingleFound::Cell, 0, "列3 行6 に 3：マスに残る唯一の数字"},
    };
    for (const auto& c : cases) EXPECT_EQ(MoveSentence(3, 6, 3, c.unit, c.index), c.text);
}

// Rank 8 names no technique; a number that is no rank has no title.
TEST(WalkthroughTexts, RankTitlesAreTheTechniqueGuidesHeadings) {
    EXPECT_EQ(RankTitle(1), "ランク 1: 基本ルール");
    EXPECT_EQ(RankTitle(8), "ランク 8");
    EXPECT_EQ(RankTitle(0), "");
}

}  // namespace
}  // namespace kz
