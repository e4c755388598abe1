#include <gtest/gtest.h>

#include "cli/PuzzleInput.h"
#include "model/PuzzleCollection.h"
#include "support/CliRun.h"
#include "support/Puzzles.h"
#include "support/TempFolder.h"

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

// Bytes that are counted as a line's text by a TAB, a byte-order mark or a
// long line: the window's collection reader and the command line take the
// same lines as puzzles and read the same cells from them.
TEST(PuzzleLines, TheWindowAndTheCommandLineReadAListAlike) {
    const std::string& P = testing::ClassicPuzzle;
    const std::string& H = testing::HardPuzzle;
    const std::string lists[] = {
        "\xEF\xBB\xBF" + P + "\n" + H + "\n",
        "\t" + P + "\n" + P.substr(0, 40) + "\t" + P.substr(40) + "\n" + H + "\t# note\n",
        std::string(70000, '1') + "\r\n" + H + "\r" + P,
        "# comment\n\n 5 3" + P.substr(2) + " x\n\xEF\xBB\xBF" + P + "\n" + H + ",5\n",
    };
    TempFolder folder;
    for (const std::string& list : lists) {
        folder.Write("list.txt", list);
        const CollectionIndex index = IndexCollection(folder.PathOf("list.txt"));
        std::vector<std::string> window;
        for (std::size_t i = 0; i < index.collection.Count(); ++i)
            window.push_back(ReadCollectionPuzzle(index.collection, i).value_or("?"));
        const testing::CliResult cli = testing::RunCliOn({"moves", "--jobs", "1"}, list);
        std::vector<std::string> commandLine;
        for (const auto& object : cli.objects) commandLine.push_back(object["puzzle"]);
        std::size_t notPuzzles = 0;
        for (auto at = cli.err.find("not a puzzle"); at != std::string::npos;
             at = cli.err.find("not a puzzle", at + 1))
            ++notPuzzles;
        const std::string what = ::testing::PrintToString(list.substr(0, 100));
        EXPECT_FALSE(window.empty()) << what;
        EXPECT_EQ(window, commandLine) << what;
        EXPECT_EQ(index.badLines, notPuzzles) << what;
    }
}

}  // namespace
}  // namespace kz::cli
