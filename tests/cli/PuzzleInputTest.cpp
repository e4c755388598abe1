#include <gtest/gtest.h>

#include "cli/PuzzleInput.h"

namespace kz::cli {
namespace {

TEST(ParsePuzzle, Table) {
    const std::string dots(81, '.');
    struct Case {
        std::string line;
        std::optional<std::string> cells;
    };
    const Case cases[] = {
        {dots, dots},
        {std::string(81, '0'), dots},
        {"12" + std::string(79, '.') + "\t1.2\tabc", "12" + std::string(79, '.')},
        {"1 2 3" + std::string(78, '.') + "\r", "123" + std::string(78, '.')},
        {std::string(80, '.'), std::nullopt},
        {std::string(40, '.') + "x" + std::string(40, '.'), std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(ParsePuzzle(c.line, error), c.cells) << c.line;
        EXPECT_EQ(error.empty(), c.cells.has_value()) << c.line;
    }
}

TEST(IsSkippedLine, BlankAndCommentLines) {
    EXPECT_TRUE(IsSkippedLine(""));
    EXPECT_TRUE(IsSkippedLine(" \t\r"));
    EXPECT_TRUE(IsSkippedLine("  # a comment"));
    EXPECT_FALSE(IsSkippedLine("1...#"));
}

}  // namespace
}  // namespace kz::cli
