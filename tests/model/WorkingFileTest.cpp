/*
 * Checks the working file in both directions: the exact bytes written for a board, and what taking
 * such a file over does to the running state. The file holds the panel size and three 9 by 9
 * tables, each under its heading, with one text line per row. Taking over replaces the board and
 * resets modes and trace, but only once the whole file has proved readable. A file that fails
 * leaves the state as it was.
 */
#include <gtest/gtest.h>

#include "model/BoardSection.h"
#include "model/TextLines.h"
#include "model/WorkingFile.h"
#include "support/SessionTables.h"

namespace kz {
namespace {

using testing::StartupTables;

using Lines = std::vector<std::string>;

// Shift_JIS bytes of the headings.
const std::string TagBytes =
    "\x90\x94\x93\xc6Working\x8a\xc2\x8b\xab"
    "File";
const std::string ScreenSizeBytes = "\x89\xe6\x96\xca\x83\x54\x83\x43\x83\x59";
const std::string NumbersBytes = "\x90\x94\x92\x6c\x83\x66\x81\x5b\x83\x5e";
const std::string GivensBytes =
    "\x83\x43\x83\x6a\x83\x56\x83\x83\x83\x8b\x83\x5a\x83\x62\x83\x67\x83\x66\x81\x5b\x83\x5e";
const std::string ChecksBytes = "Check\x83\x66\x81\x5b\x83\x5e";

std::string Repeat(const std::string& line, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += line;
    return text;
}

TEST(WorkingFileLines, WritesTheExactBytes) {
    Tables t = StartupTables();
    t.PanelSize = 5;
    // Cells are indexed column first, while the file goes row by row. The digits at (1,1) and
    // (2,1) thus stand side by side at the start of the first row, as 530000000.
    t.CellValue[1][1] = 5;
    t.CellValue[2][1] = 3;
    t.InitialSet[1][1] = 1;
    t.CheckMark[9][9] = 4;
    const std::string zeros = "000000000\r";
    // The expected text is built from raw bytes and not through EncodeShiftJis, so a mistake in
    // the encoder cannot cancel itself out. The two extra CRs after the tag are empty lines, and
    // one empty line also stands before each later heading and before the end mark.
    const std::string expected = TagBytes + "\r\r\r" + ScreenSizeBytes + "\r5\r\r" + NumbersBytes +
                                 "\r530000000\r" + Repeat(zeros, 8) + "\r" + GivensBytes +
                                 "\r100000000\r" + Repeat(zeros, 8) + "\r" + ChecksBytes + "\r" +
                                 Repeat(zeros, 8) + "000000004\r\rend DATA\r\r\n";
    EXPECT_EQ(TextFileBytes(WorkingFileLines(t)), expected);
}

TEST(TakeOverWorkingFile, GivesBackTheBoardAndStartsAFreshTrace) {
    Tables saved = StartupTables();
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            // The patterns cover the full range of each table: digits 0 to 9, given flags 0 and 1,
            // marks 0 to 4. Some flags fall on empty cells, such as (2,4) with 10 % 10 = 0 and 6 %
            // 3 = 0, and they must come back too.
            saved.CellValue[x][y] = (x + 2 * y) % 10;
            saved.InitialSet[x][y] = (x + y) % 3 == 0 ? 1 : 0;
            saved.CheckMark[x][y] = (x * y) % 5;
        }
    }
    // The file is passed through bytes, not just lines, so encoding and line ends take part in the
    // round trip. The limit of 42 leaves room for the 41 lines.
    const TextFile file = TextFileFromBytes(TextFileBytes(WorkingFileLines(saved)), 42);
    ASSERT_EQ(file.lines.size(), 41u) << "the final CR LF gives one more, empty, line";

    Tables t = StartupTables();
    // The state is made dirty before the takeover: the expectations on wires, modes and rank below
    // would mean nothing on tables that were already clear.
    t.PanelSize = 6;
    t.WireUsed[7] = 2;
    t.BlockMode = BlockMode::Technique;
    t.AnswerMode = AnswerMode::FirstMove;
    MarkModes(t);
    t.MaxWazaRank = 5;
    EXPECT_EQ(TakeOverWorkingFile(t, file.lines).status, TakeOverStatus::Done);
    EXPECT_EQ(t.CellValue, saved.CellValue);
    EXPECT_EQ(t.InitialSet, saved.InitialSet);
    EXPECT_EQ(t.CheckMark, saved.CheckMark);
    EXPECT_EQ(t.PanelSize, 6) << "opening a board keeps the window's size";
    EXPECT_EQ(t.WireUsed[7], 0);
    EXPECT_EQ(std::tuple(t.BlockMode, t.AnswerMode, t.MaxWazaRank),
              std::tuple(BlockMode::None, AnswerMode::None, 0));
    // MarkModes had noted Technique and FirstMove. The marks must now hold the value None, which
    // is not the same as an empty optional, so they have to be renewed along with the modes.
    EXPECT_EQ(std::pair(t.BlockModeMark, t.AnswerModeMark),
              std::pair(std::optional(BlockMode::None), std::optional(AnswerMode::None)));
    // Only digits that are present and not flagged as givens count as entered, since givens have
    // no place in the trace.
    int entered = 0;
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y)
            entered += saved.CellValue[x][y] > 0 && !saved.InitialSet[x][y];
    }
    EXPECT_EQ(t.TraceLen, entered) << "the trace holds exactly the entered digits";
}

TEST(TakeOverWorkingFile, ReadingRules) {
    const Lines good = WorkingFileLines(StartupTables());
    const struct {
        const char* what;
        int line;
        std::string text;
        TakeOverStatus status;
        std::string badText;
    } cases[] = {
        {"text after the tag", 0, "数独Working環境File (ver.2)", TakeOverStatus::Done, ""},
        {"a short tag", 0, "数独Working環境Fil", TakeOverStatus::NotTagged, ""},
        {"size line only needs to be a number", 4, "-17", TakeOverStatus::Done, ""},
        {"size line not a number", 4, "4.0", TakeOverStatus::NotAnInteger, "4.0"},
        {"givens above 1 read as 0", 18, "270000000", TakeOverStatus::Done, ""},
        {"marks above 4 read as 0", 29, "456000000", TakeOverStatus::Done, ""},
        {"a short row", 15, "1234", TakeOverStatus::NotAnInteger, ""},
    };
    for (const auto& c : cases) {
        Lines lines = good;
        lines[static_cast<std::size_t>(c.line)] = c.text;
        Tables t = StartupTables();
        const TakeOverResult result = TakeOverWorkingFile(t, lines);
        EXPECT_EQ(result.status, c.status) << c.what;
        // The size line is read as one number and reported whole, as "4.0". A row is read
        // character by character, so a row that is too short reports an empty text for the first
        // missing cell.
        EXPECT_EQ(result.badText, c.badText) << c.what;
        if (c.status == TakeOverStatus::NotAnInteger) {
            EXPECT_EQ(result.badLineNumber, c.line + 1) << c.what;
        }
    }
    Tables t = StartupTables();
    Lines lines = good;
    // Done alone does not show what was stored, so the two lenient cases run again together. Out
    // of range flags and marks become 0, while the 4 is still a valid mark.
    lines[18] = "270000000";
    lines[29] = "456000000";
    TakeOverWorkingFile(t, lines);
    EXPECT_EQ((std::array{t.InitialSet[1][1], t.InitialSet[2][1]}), (std::array{0, 0}));
    EXPECT_EQ((std::array{t.CheckMark[1][1], t.CheckMark[2][1], t.CheckMark[3][1]}),
              (std::array{4, 0, 0}));
}

TEST(TakeOverWorkingFile, RefusedFilesChangeNothing) {
    // The three files are an empty one, one with another tag, and one with the right tag but
    // nothing after it.
    for (const Lines& lines :
         {Lines{}, Lines{"Kazumado-WireDataFile"}, Lines{"数独Working環境File"}}) {
        Tables t = StartupTables();
        t.CellValue[4][4] = 8;
        t.TraceLen = 1;
        TakeOverWorkingFile(t, lines);
        EXPECT_EQ(t.CellValue[4][4], 8);
        EXPECT_EQ(t.TraceLen, 1);
    }
}

TEST(TakeOverWorkingFile, ABadCharacterAnywhereChangesNothing) {
    Tables saved = StartupTables();
    for (int x = 1; x <= 9; ++x) {
        // The file is full of 7s, so a single row stored before the fault is found would change
        // the board.
        for (int y = 1; y <= 9; ++y) saved.CellValue[x][y] = 7;
    }
    // The second bad row lies among the marks, behind all the digits and givens. Code that stored
    // each table as it read it would have overwritten the board by then, so reading has to finish
    // before anything is stored.
    for (const int badLine : {CellValueLine + 3, CheckMarkLine + 9}) {
        Lines lines = WorkingFileLines(saved);
        lines[badLine] = "77x777777";
        Tables t = StartupTables();
        t.CellValue[9][9] = 1;
        t.InitialSet[1][1] = 1;
        t.TraceLen = 1;
        t.WireUsed[1] = 3;
        const Tables before = t;
        const TakeOverResult result = TakeOverWorkingFile(t, lines);
        EXPECT_EQ(result.status, TakeOverStatus::NotAnInteger);
        EXPECT_EQ(result.badText, "x");
        EXPECT_EQ(result.badLineNumber, badLine + 1);
        EXPECT_EQ(t.CellValue, before.CellValue) << badLine;
        EXPECT_EQ(t.InitialSet, before.InitialSet) << badLine;
        EXPECT_EQ(t.CheckMark, before.CheckMark) << badLine;
        EXPECT_EQ(t.TraceLen, 1) << badLine;
        EXPECT_EQ(t.WireUsed[1], 3) << badLine;
    }
}

}  // namespace
}  // namespace kz
