/*
 * Checks that levels 1-3, 4-6 and 7-9 share a name each, 10 has its own, and 0, -1 and 11 give an
 * empty text.
 */
#include <gtest/gtest.h>

#include "texts/LevelNames.h"

namespace kz {
namespace {

TEST(LevelName, EveryLevelAndTheEdges) {
    const char* names[] = {"",     "初級", "初級", "初級", "中級",  "中級",
                           "中級", "上級", "上級", "上級", "超上級"};
    for (int level = 0; level <= 10; ++level) EXPECT_EQ(LevelName(level), names[level]) << level;
    EXPECT_EQ(LevelName(-1), "");
    EXPECT_EQ(LevelName(11), "");
}

}  // namespace
}  // namespace kz
