#include "model/PuzzleCollection.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace kz {
namespace {

const std::string A =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
const std::string B =
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";
const std::string C =
    ".................................................................................";

std::string Rows(const std::string& puzzle, const char* end) {
    std::string rows;
    for (int r = 0; r < 9; ++r) rows += puzzle.substr(r * 9, 9) + end;
    return rows;
}

std::vector<std::string> AllPuzzles(const PuzzleCollection& c) {
    std::vector<std::string> puzzles;
    for (std::size_t i = 0; i < c.Count(); ++i)
        puzzles.push_back(ReadCollectionPuzzle(c, i).value_or("?"));
    return puzzles;
}

TEST(PuzzleCollection, LinesAndNineRowPuzzlesWithAnyLineEnd) {
    TempFolder folder;
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> puzzles;
        std::size_t badLines;
    };
    const Case cases[] = {
        {"lines, LF, comments and blanks",
         "# three\n" + A + "\n\n" + B + " rated 5\n" + C,
         {A, B, C},
         0},
        {"CR LF and a bad line", A + "\r\nnot a puzzle\r\n" + B + "\r\n", {A, B}, 1},
        {"CR only", A + "\r" + B + "\r", {A, B}, 0},
        {"nine-row puzzles between blank lines", Rows(A, "\n") + "\n" + Rows(B, "\r\n"), {A, B}, 0},
        {"an unfinished nine counts its rows",
         Rows(A, "\n") + "53..7....\n6..195...\n" + B + "\n",
         {A, B},
         2},
        {"an overlong line", std::string(100000, 'z') + "\n" + A + "\n", {A}, 1},
    };
    for (const Case& c : cases) {
        folder.Write("c.txt", c.bytes);
        const CollectionIndex index = IndexCollection(folder.PathOf("c.txt"));
        EXPECT_EQ(index.status, CollectionStatus::Read) << c.what;
        EXPECT_EQ(AllPuzzles(index.collection), c.puzzles) << c.what;
        EXPECT_EQ(index.badLines, c.badLines) << c.what;
    }
}

TEST(PuzzleCollection, RefusedFiles) {
    TempFolder folder;
    folder.Write("binary.txt", A + "\n" + std::string("\0\x01\x02", 3) + "\n");
    folder.Write("none.txt", "# nothing here\nhello\n");
    std::filesystem::create_directory(folder.Path() / "folder.txt");
    struct Case {
        std::string path;
        CollectionStatus status;
    };
    const Case cases[] = {
        {folder.PathOf("binary.txt"), CollectionStatus::NotText},
        {folder.PathOf("none.txt"), CollectionStatus::NoPuzzles},
        {folder.PathOf("missing.txt"), CollectionStatus::Missing},
        {folder.PathOf("folder.txt"), CollectionStatus::Unreadable},
    };
    for (const Case& c : cases) {
        const CollectionIndex index = IndexCollection(c.path);
        EXPECT_EQ(index.status, c.status) << c.path;
        EXPECT_EQ(index.collection.Count(), 0u) << c.path;
    }
}

TEST(PuzzleCollection, AFileChangedSinceItWasOpenedGivesNothing) {
    TempFolder folder;
    folder.Write("c.txt", A + "\n" + B + "\n");
    const CollectionIndex index = IndexCollection(folder.PathOf("c.txt"));
    folder.Write("c.txt", A + "\n");
    EXPECT_EQ(ReadCollectionPuzzle(index.collection, 0), A);
    EXPECT_EQ(ReadCollectionPuzzle(index.collection, 1), std::nullopt);
    EXPECT_EQ(ReadCollectionPuzzle(index.collection, 2), std::nullopt);
}

}  // namespace
}  // namespace kz
