/*
 * Writes puzzle files into a temporary folder, indexes them with IndexCollection and fetches the
 * puzzles by position with ReadCollectionPuzzle. The index does not replace the file: fetching
 * goes back to the disk, so the file has to stay in place until the puzzles are read. The tables
 * pair file contents with the expected puzzles and bad line count, or with the status of a refused
 * file.
 */
#include "model/PuzzleCollection.h"

#include <gtest/gtest.h>

#include "support/Puzzles.h"
#include "support/TempFolder.h"

namespace kz {
namespace {

const std::string C =
    ".................................................................................";

// Cuts an 81-cell puzzle into nine rows and puts the line end after each, the last included. With
// "\n" a row takes ten characters, so substr(10) on the result drops the first row and substr(0,
// 40) keeps four.
std::string Rows(const std::string& puzzle, const char* end) {
    std::string rows;
    for (int r = 0; r < 9; ++r) rows += puzzle.substr(r * 9, 9) + end;
    return rows;
}

// A puzzle that cannot be read becomes "?", so it shows up as a mismatch at its own position
// instead of shortening the list.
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
    // Some counts need working out. After 4087 blanks, a row's nine cells end at byte 4096, just
    // before the extra 123; that line is bad and strands the eight rows after it, 1 + 8 = 9. In
    // the last case four rows, the line ending in x and five more rows make 4 + 1 + 5 = 10; taking
    // that line for a blank one could join the rows into a puzzle. In the TAB case, a leading TAB
    // leaves the puzzle field empty and one after 40 cells cuts it short, giving two bad lines.
    const Case cases[] = {
        {"lines, LF, comments and blanks",
         "# three\n" + testing::ClassicPuzzle + "\n\n" + testing::HardPuzzle + " rated 5\n" + C,
         {testing::ClassicPuzzle, testing::HardPuzzle, C},
         0},
        {"CR LF and a bad line",
         testing::ClassicPuzzle + "\r\nnot a puzzle\r\n" + testing::HardPuzzle + "\r\n",
         {testing::ClassicPuzzle, testing::HardPuzzle},
         1},
        {"CR only",
         testing::ClassicPuzzle + "\r" + testing::HardPuzzle + "\r",
         {testing::ClassicPuzzle, testing::HardPuzzle},
         0},
        {"nine-row puzzles between blank lines",
         Rows(testing::ClassicPuzzle, "\n") + "\n" + Rows(testing::HardPuzzle, "\r\n"),
         {testing::ClassicPuzzle, testing::HardPuzzle},
         0},
        {"an unfinished nine counts its rows",
         Rows(testing::ClassicPuzzle, "\n") + "53..7....\n6..195...\n" + testing::HardPuzzle + "\n",
         {testing::ClassicPuzzle, testing::HardPuzzle},
         2},
        {"an overlong line",
         std::string(100000, 'z') + "\n" + testing::ClassicPuzzle + "\n",
         {testing::ClassicPuzzle},
         1},
        {"blanks before the line limit do not hide a row's extra cells",
         std::string(4087, ' ') + "53..7....123\n" + Rows(testing::ClassicPuzzle, "\n").substr(10) +
             testing::HardPuzzle + "\n",
         {testing::HardPuzzle},
         9},
        {"a byte-order mark before the first puzzle",
         "\xEF\xBB\xBF" + testing::ClassicPuzzle + "\r\n" + testing::HardPuzzle + "\r\n",
         {testing::ClassicPuzzle, testing::HardPuzzle},
         0},
        {"a line longer than 64 KiB is no puzzle, however it starts",
         std::string(70000, '1') + "\n" + testing::ClassicPuzzle + "\n",
         {testing::ClassicPuzzle},
         1},
        {"a TAB ends the puzzle field",
         "\t" + testing::ClassicPuzzle + "\n" + testing::ClassicPuzzle.substr(0, 40) + "\t" +
             testing::ClassicPuzzle.substr(40) + "\n" + testing::HardPuzzle + "\t# note\n",
         {testing::HardPuzzle},
         2},
        {"a line blank up to the line limit is no blank line",
         Rows(testing::ClassicPuzzle, "\n").substr(0, 40) + std::string(5000, ' ') + "x\n" +
             Rows(testing::ClassicPuzzle, "\n").substr(40) + testing::HardPuzzle + "\n",
         {testing::HardPuzzle},
         10},
    };
    for (const Case& c : cases) {
        // Each case overwrites the same file, so its puzzles must be read back before the next
        // turn of the loop.
        folder.Write("c.txt", c.bytes);
        const CollectionIndex index = IndexCollection(folder.PathOf("c.txt"));
        EXPECT_EQ(index.status, CollectionStatus::Read) << c.what;
        EXPECT_EQ(AllPuzzles(index.collection), c.puzzles) << c.what;
        EXPECT_EQ(index.badLines, c.badLines) << c.what;
    }
}

TEST(PuzzleCollection, RefusedFiles) {
    TempFolder folder;
    // The valid first line does not save a file that has binary bytes later on. The length of 3
    // keeps the leading zero byte in the string.
    folder.Write("binary.txt", testing::ClassicPuzzle + "\n" + std::string("\0\x01\x02", 3) + "\n");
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
    folder.Write("c.txt", testing::ClassicPuzzle + "\n" + testing::HardPuzzle + "\n");
    const CollectionIndex index = IndexCollection(folder.PathOf("c.txt"));
    // The index still lists two puzzles, but the file now ends after the first. Position 0 holds
    // the same text as before and still reads, position 1 lies past the end of the file, and
    // position 2 was never in the index.
    folder.Write("c.txt", testing::ClassicPuzzle + "\n");
    EXPECT_EQ(ReadCollectionPuzzle(index.collection, 0), testing::ClassicPuzzle);
    EXPECT_EQ(ReadCollectionPuzzle(index.collection, 1), std::nullopt);
    EXPECT_EQ(ReadCollectionPuzzle(index.collection, 2), std::nullopt);
}

}  // namespace
}  // namespace kz
