/*
 * Pins what the puzzle parsers accept, from whole pasted texts to single lines and rows.
 * ParsePastedPuzzle takes many layouts and gives 81 characters with dots for empty cells, or
 * nullopt when the text does not fit a layout. ParsePuzzleLine, ParsePuzzleRow and
 * IsSkippedPuzzleLine judge one line at a time and follow other rules: text after the puzzle is
 * fine for ParsePuzzleLine but makes a pasted line fail.
 */
#include "model/PuzzleText.h"

#include <gtest/gtest.h>
#include "support/Puzzles.h"

namespace kz {
namespace {

// The layout text only names the case in a failure message.
struct Pasted {
    const char* layout;
    std::string text;
};

TEST(PastedPuzzle, CommonLayoutsGiveTheBoard) {
    // Every entry is the same board, so one expected value serves the whole table. Where two CSV
    // fields have 81 cells, the first one wins, which picks the puzzle and not its solution. In
    // the tab-separated copy an empty field is an empty cell, so eight tabs always make nine
    // cells. The byte-order mark before the nine lines is a literal of its own because the digits
    // 53 right after \xBF would be read as part of the hex escape.
    const Pasted accepted[] = {
        {"one line, dots", testing::ClassicPuzzle},
        {"one line, zeros, line end",
         "530070000600195000098000060800060003400803001700020006060000280000419005000080079\n"},
        {"one line, mixed empty marks",
         "53-_7*x..6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79"},
        {"nine lines",
         "53..7....\n6..195...\n.98....6.\n8...6...3\n4..8.3..1\n7...2...6\n"
         ".6....28.\n...419..5\n....8..79\n"},
        {"nine lines, CR LF, blank lines around",
         "\r\n\r\n53..7....\r\n6..195...\r\n.98....6.\r\n8...6...3\r\n4..8.3..1\r\n"
         "7...2...6\r\n.6....28.\r\n...419..5\r\n....8..79\r\n\r\n"},
        {"spaced, with rules",
         "5 3 . | . 7 . | . . .\n6 . . | 1 9 5 | . . .\n. 9 8 | . . . | . 6 .\n"
         "------+-------+------\n8 . . | . 6 . | . . 3\n4 . . | 8 . 3 | . . 1\n"
         "7 . . | . 2 . | . . 6\n------+-------+------\n. 6 . | . . . | 2 8 .\n"
         ". . . | 4 1 9 | . . 5\n. . . | . 8 . | . 7 9\n"},
        {"boxed frame",
         "+-------+-------+-------+\n| 5 3 0 | 0 7 0 | 0 0 0 |\n| 6 0 0 | 1 9 5 | 0 0 0 |\n"
         "| 0 9 8 | 0 0 0 | 0 6 0 |\n+-------+-------+-------+\n| 8 0 0 | 0 6 0 | 0 0 3 |\n"
         "| 4 0 0 | 8 0 3 | 0 0 1 |\n| 7 0 0 | 0 2 0 | 0 0 6 |\n+-------+-------+-------+\n"
         "| 0 6 0 | 0 0 0 | 2 8 0 |\n| 0 0 0 | 4 1 9 | 0 0 5 |\n| 0 0 0 | 0 8 0 | 0 7 9 |\n"
         "+-------+-------+-------+\n"},
        {"double rules and colons",
         "53.:.7.:...\n6..:195:...\n.98:...:.6.\n===========\n8..:.6.:..3\n4..:8.3:..1\n"
         "7..:.2.:..6\n===========\n.6.:...:28.\n...:419:..5\n...:.8.:.79\n"},
        {"one line after a byte-order mark", "\xEF\xBB\xBF" + testing::ClassicPuzzle + "\r\n"},
        {"nine lines after a byte-order mark",
         "\xEF\xBB\xBF"
         "53..7....\n6..195...\n.98....6.\n8...6...3\n4..8.3..1\n7...2...6\n"
         ".6....28.\n...419..5\n....8..79\n"},
        {"a generator's CSV line", "Puzzle," + testing::ClassicPuzzle + ",\n"},
        {"CSV with the solution after the puzzle",
         "1," + testing::ClassicPuzzle + "," +
             "534678912672195348198342567859761423426853791713924856961537284287419635345286179"},
        {"semicolons, quotes and blanks", "#12 ; \" " + testing::ClassicPuzzle + " \" ; 4.5"},
        {"CSV with zeros for empty cells",
         "530070000600195000098000060800060003400803001700020006060000280000419005000080079,"
         "hard"},
        {"the board as copied, tab-separated",
         "5\t3\t\t\t7\t\t\t\t\r\n6\t\t\t1\t9\t5\t\t\t\r\n\t9\t8\t\t\t\t\t6\t\r\n"
         "8\t\t\t\t6\t\t\t\t3\r\n4\t\t\t8\t\t3\t\t\t1\r\n7\t\t\t\t2\t\t\t\t6\r\n"
         "\t6\t\t\t\t\t2\t8\t\r\n\t\t\t4\t1\t9\t\t\t5\r\n\t\t\t\t8\t\t\t7\t9\r\n"},
    };
    for (const Pasted& p : accepted) {
        EXPECT_EQ(ParsePastedPuzzle(p.text), testing::ClassicPuzzle) << p.layout;
    }
}

TEST(PastedPuzzle, RowsOfNineDashesAreEmptyRowsAndRepeatsAreKept) {
    // A dash can draw a rule or mark an empty cell; nine of them alone on a line, spaced or not,
    // are a row. The two 1s in the third row break the rules of the puzzle but are kept, since
    // parsing does not judge the board.
    const std::string empties =
        "---------\n- - - - - - - - -\n113......\n---------\n---------\n---------\n"
        "---------\n---------\n---------\n";
    // Two empty rows give 18 dots, then come 113, its six empty cells and six more empty rows, 6 +
    // 54 = 60.
    EXPECT_EQ(ParsePastedPuzzle(empties), std::string(18, '.') + "113" + std::string(60, '.'));
    std::string copiedEmptyRows;
    // Eight tabs separate nine empty fields. Such a row is all white space, yet dropping it as a
    // blank line would leave fewer than nine rows.
    for (int row = 1; row <= 8; ++row) copiedEmptyRows += "\t\t\t\t\t\t\t\t\r\n";
    copiedEmptyRows += "\t\t\t\t\t\t\t\t9\r\n";
    EXPECT_EQ(ParsePastedPuzzle(copiedEmptyRows), std::string(80, '.') + "9");
}

TEST(PastedPuzzle, TextThatIsNoPuzzleIsRefused) {
    // Several entries miss by a single detail. Three lines of 27 hold the right 81 cells but are
    // neither one line nor nine. The CSV field with a letter has the right length, 40 + 1 + 40,
    // but "a" is no cell mark. A byte-order mark is accepted only as the very first bytes, so a
    // line end before it is enough to refuse the text.
    const Pasted refused[] = {
        {"empty", ""},
        {"blank lines", " \n\t\n"},
        {"80 cells", testing::ClassicPuzzle.substr(1)},
        {"82 cells", testing::ClassicPuzzle + "1"},
        {"a title before the line", "Puzzle 1: " + testing::ClassicPuzzle},
        {"a comment after the line", testing::ClassicPuzzle + " # easy"},
        {"Japanese text", "問題 " + testing::ClassicPuzzle},
        {"a row of eight",
         "53..7....\n6..195..\n.98....6.\n8...6...3\n4..8.3..1\n7...2...6\n"
         ".6....28.\n...419..5\n....8..79\n"},
        {"ten rows",
         "53..7....\n6..195...\n.98....6.\n8...6...3\n4..8.3..1\n7...2...6\n"
         ".6....28.\n...419..5\n....8..79\n.........\n"},
        {"81 cells in three lines", testing::ClassicPuzzle.substr(0, 27) + "\n" +
                                        testing::ClassicPuzzle.substr(27, 27) + "\n" +
                                        testing::ClassicPuzzle.substr(54)},
        {"tabs, a field of two digits", "53\t\t\t7\t\t\t\t\t\n" + std::string(8, '\n')},
        {"CSV without a field of 81 cells", "Puzzle,1.2.3,Solution,123\n"},
        {"CSV with a field of 80 cells", "Puzzle," + testing::ClassicPuzzle.substr(1) + ","},
        {"CSV with a field of 82 cells", "Puzzle," + testing::ClassicPuzzle + "1,"},
        {"CSV with a letter among the cells", "Puzzle," + testing::ClassicPuzzle.substr(0, 40) +
                                                  "a" + testing::ClassicPuzzle.substr(41)},
        {"a byte-order mark not at the start", "\n\xEF\xBB\xBF" + testing::ClassicPuzzle},
    };
    for (const Pasted& p : refused) {
        EXPECT_EQ(ParsePastedPuzzle(p.text), std::nullopt) << p.layout;
    }
}

TEST(PuzzleLine, TheFirst81NonBlankCharactersAsTheCommandLineReadsThem) {
    // Once 81 cells are read, the text after a blank is ignored.
    EXPECT_EQ(ParsePuzzleLine(testing::ClassicPuzzle + " extra columns"), testing::ClassicPuzzle);
    EXPECT_EQ(
        ParsePuzzleLine(
            " 530070000600195000098000060800060003400803001700020006060000280000419005000080079"),
        testing::ClassicPuzzle);
    EXPECT_EQ(ParsePuzzleLine(testing::ClassicPuzzle.substr(1)), std::nullopt);
    // An x marks an empty cell in pasted text, but here it makes the line fail.
    EXPECT_EQ(ParsePuzzleLine("x" + testing::ClassicPuzzle), std::nullopt);
    // A TAB is not skipped like a space: it ends the field, leaving no cells here and 40 in the
    // next check. After the 81st cell it does no harm.
    EXPECT_EQ(ParsePuzzleLine("\t" + testing::ClassicPuzzle), std::nullopt);
    EXPECT_EQ(ParsePuzzleLine(testing::ClassicPuzzle.substr(0, 40) + "\t" +
                              testing::ClassicPuzzle.substr(40)),
              std::nullopt);
    EXPECT_EQ(ParsePuzzleLine(testing::ClassicPuzzle + "\tnote"), testing::ClassicPuzzle);
    EXPECT_EQ(ParsePuzzleRow("53..7...."), "53..7....");
    // Ten cells are refused, not cut down to the first nine.
    EXPECT_EQ(ParsePuzzleRow("53..7...1."), std::nullopt);
    EXPECT_TRUE(IsSkippedPuzzleLine("  # comment"));
    // White space alone is skipped, TAB and CR included, so the CR left from a CR LF line end does
    // not turn a blank line into a bad one.
    EXPECT_TRUE(IsSkippedPuzzleLine(" \t\r"));
    EXPECT_TRUE(IsSkippedPuzzleLine(""));
    // The # starts a comment only as the first character that is not blank.
    EXPECT_FALSE(IsSkippedPuzzleLine("1...#"));
    EXPECT_FALSE(IsSkippedPuzzleLine(testing::ClassicPuzzle));
}

}  // namespace
}  // namespace kz
