/*
 * Checks the measuring and wrapping of text in cells, where a full-width character takes two cells
 * and a half-width one takes one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/window/TextFit.h"

namespace kz {
namespace {

TEST(TextFit, CellsCountFullWidthCharactersTwice) {
    EXPECT_EQ(CellsOf(""), 0);
    EXPECT_EQ(CellsOf("r7c3"), 4);
    // Two full-width characters and four narrow ones: 2 * 2 + 4 = 8.
    EXPECT_EQ(CellsOf("列3, 行7"), 8);
    EXPECT_EQ(CellsOf("◆Fin付"), 7);
    EXPECT_EQ(CellsOf("ｶﾅ"), 2) << "half-width katakana take one cell each";
}

TEST(TextFit, WrapsAfterTheLastSpaceThatFits) {
    struct Case {
        std::string text;
        int cells;
        std::vector<std::string> lines;
    };
    // The space at a break is dropped, but leading spaces stay. "◆Naked quad in a" takes 17 cells
    // and " column" would make 24, so the line breaks there. A word without spaces is cut at the
    // width.
    const Case cases[] = {
        {"", 20, {""}},
        {"Digits: 1, 5, 8", 20, {"Digits: 1, 5, 8"}},
        {"◆Naked quad in a column", 20, {"◆Naked quad in a", "column"}},
        {"Cover lines: 1, 2, 3, <4>, <5>", 20, {"Cover lines: 1, 2,", "3, <4>, <5>"}},
        {"    r7c3: digit 5", 12, {"    r7c3:", "digit 5"}},
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
        {"数字位置： 1, 2, 3, 4", 20, {"数字位置： 1, 2, 3,", "4"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WrapToCells(c.text, c.cells), c.lines) << c.text;
        for (const std::string& line : WrapToCells(c.text, c.cells))
            EXPECT_LE(CellsOf(line), c.cells) << line;
    }
}

}  // namespace
}  // namespace kz
