/*
 * Covers the ways a whole puzzle enters or leaves the board as text: paste, copy, and collection
 * files that are opened and stepped through. Accepted input replaces the question and clears the
 * trace, the marks and the modes; refused input must leave everything as it was. PuzzleCommands
 * provides some work in progress and a snapshot to compare before and after. Collections adds a
 * temporary folder and answers the file dialog with a file it has just written.
 */
#include "app/commands/PuzzleCommands.h"

#include "AppFixture.h"
#include "app/input/Keyboard.h"
#include "model/Trace.h"
#include "support/Puzzles.h"
#include "support/TempFolder.h"

namespace kz {
namespace {

// Third puzzle of the collection tests, written like the others as 81 characters row by row, with
// a point for an empty cell.
const std::string C =
    "..............3.85..1.2.......5.7.....4...1...9.......5......73..2.1........4...9";

class PuzzleCommands : public AppTest {
  protected:
    // Work in progress: a question, typed digits in the trace, a mark.
    void SomeWork() {
        // The two keys go into empty cells of the first row, so the trace holds two moves, the 2
        // in (3, 1) being the last.
        LoadGivens(t, testing::HardPuzzle);
        t.CursorX = 2;
        t.CursorY = 1;
        Key('7');
        t.CursorX = 3;
        Key('2');
        t.CheckMark[9][9] = 3;
        t.CurrentFileName = "work.daw";
    }
    // What a refused command must leave alone.
    std::tuple<Grid<int>, Grid<int>, Grid<int>, int, std::string, std::string> State() const {
        // The values are copied into the tuple, so a snapshot taken before a command stays as it
        // was while the tables change.
        return {t.CellValue, t.InitialSet,   t.CheckMark,
                t.TraceLen,  BoardString(t), t.CurrentFileName};
    }
    // Shows the given flags as text, 1 for a given and a point otherwise. Rows form the outer
    // loop, so the characters line up with a puzzle string.
    std::string Givens() const {
        std::string givens;
        for (int y = 1; y <= 9; ++y) {
            for (int x = 1; x <= 9; ++x) givens += t.InitialSet[x][y] != 0 ? '1' : '.';
        }
        return givens;
    }
};

TEST_F(PuzzleCommands, PastedPuzzleBecomesTheQuestion) {
    SomeWork();
    t.BlockMode = BlockMode::Technique;
    // Spaces, bars and ruled lines are skipped and points count as empty cells, so this drawing
    // reads as the plain 81-character puzzle.
    host.PutOnClipboard(
        "5 3 . | . 7 . | . . .\n6 . . | 1 9 5 | . . .\n. 9 8 | . . . | . 6 .\n"
        "------+-------+------\n8 . . | . 6 . | . . 3\n4 . . | 8 . 3 | . . 1\n"
        "7 . . | . 2 . | . . 6\n------+-------+------\n. 6 . | . . . | 2 8 .\n"
        ". . . | 4 1 9 | . . 5\n. . . | . 8 . | . 7 9\n");
    Key('V', ModifierCtrl);
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_EQ(BoardString(t), testing::ClassicPuzzle);
    for (int x = 1; x <= 9; ++x) {
        // A digit must become a given and an empty cell must not; a flag left over from the
        // earlier question would fail here.
        for (int y = 1; y <= 9; ++y) EXPECT_EQ(t.InitialSet[x][y], t.CellValue[x][y] != 0 ? 1 : 0);
    }
    EXPECT_EQ(t.TraceLen, 0);
    EXPECT_EQ(t.CheckMark, Grid<int>{});
    EXPECT_EQ(t.BlockMode, BlockMode::None);
    EXPECT_EQ(t.CurrentFileName, "");
    EXPECT_EQ(t.EstimatedMinutes, NoEstimate);
}

TEST_F(PuzzleCommands, RepeatedDigitsAreStillTaken) {
    // Two 1s in one row cannot be solved, but pasting judges only the form of the text and takes
    // both as givens.
    host.PutOnClipboard("11" + std::string(79, '.'));
    PasteQuestionClick(w);
    EXPECT_EQ(t.CellValue[1][1], 1);
    EXPECT_EQ(t.CellValue[2][1], 1);
    EXPECT_EQ(t.InitialSet[2][1], 1);
}

TEST_F(PuzzleCommands, WhatOtherProgramsCopyBecomesTheQuestion) {
    // The first text has a heading and commas around the puzzle, the second a UTF-8 byte order
    // mark in front. Both must be dropped without a message.
    for (const std::string& text : {"Puzzle," + testing::ClassicPuzzle + ",\n",
                                    "\xEF\xBB\xBF" + testing::ClassicPuzzle + "\r\n"}) {
        SomeWork();
        host.PutOnClipboard(text);
        PasteQuestionClick(w);
        EXPECT_TRUE(host.Messages().empty()) << text;
        EXPECT_EQ(BoardString(t), testing::ClassicPuzzle) << text;
        EXPECT_EQ(t.TraceLen, 0) << text;
    }
}

TEST_F(PuzzleCommands, RefusedPasteChangesNothing) {
    SomeWork();
    const auto before = State();
    // The six texts are an empty one, one with a cell too few, one with words before the puzzle,
    // two puzzles at once, plain words, and a heading without a puzzle.
    for (const std::string& text :
         {std::string(), testing::ClassicPuzzle.substr(1), "問題 " + testing::ClassicPuzzle,
          testing::ClassicPuzzle + "\n" + testing::ClassicPuzzle, std::string("hello\nworld"),
          std::string("Puzzle,Solution,Rating\n")}) {
        host.PutOnClipboard(text);
        PasteQuestionClick(w);
        EXPECT_EQ(State(), before) << text;
        ASSERT_FALSE(host.Messages().empty());
        // Searching backwards from position 0 can match only at the start, so this tests the
        // beginning of the message and leaves the rest open.
        EXPECT_EQ(host.Messages().back().text.rfind("貼り付けたテキストは問題ではありません", 0),
                  0u)
            << text;
    }
    // One message for each refused text, none missing and none doubled.
    EXPECT_EQ(host.Messages().size(), 6u);
    TraceBack(t);
    EXPECT_EQ(t.CellValue[3][1], 0) << "the trace still undoes the last typed digit";
}

TEST_F(PuzzleCommands, CtrlShiftCCopiesTheBoardAsOneLine) {
    LoadGivens(t, testing::ClassicPuzzle);
    // Key takes a single modifier, so the combination goes through FormKeyDown. The two writes
    // show that Shift chooses the one-line form over the tab-separated one.
    FormKeyDown(w, 'C', ShiftState{.shift = true, .ctrl = true});
    FormKeyDown(w, 'C', ShiftState{.ctrl = true});
    ASSERT_EQ(host.ClipboardWrites().size(), 2u);
    EXPECT_EQ(host.ClipboardWrites()[0], testing::ClassicPuzzle);
    EXPECT_EQ(host.ClipboardWrites()[1], BoardClipboardText(t)) << "Ctrl+C keeps its own form";
}

class Collections : public PuzzleCommands {
  protected:
    // Writes the file and queues its path before the command runs, because the command takes the
    // queued path as the user's choice in the dialog.
    std::string Open(const std::string& name, const std::string& bytes) {
        folder.Write(name, bytes);
        host.QueueFileToOpen(folder.PathOf(name));
        OpenCollectionClick(w);
        return folder.PathOf(name);
    }
    TempFolder folder;
};

TEST_F(Collections, OpensAtTheFirstPuzzleAndStepsRoundBothEnds) {
    SomeWork();
    // Two lines count as skipped, the bad line and the junk at the end. The comment line and the
    // empty line are passed over without being counted.
    Open("three.txt", "# three puzzles\n" + testing::ClassicPuzzle + "\nbad line\n" +
                          testing::HardPuzzle + "\n\n" + C + "\nmore junk\n");
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text, "問題ではない行を 2 行読み飛ばしました");
    EXPECT_EQ(BoardString(t), testing::ClassicPuzzle);
    EXPECT_EQ(t.CurrentFileName, "three.txt 1 / 3");
    EXPECT_EQ(t.TraceLen, 0);
    EXPECT_EQ(t.CheckMark, Grid<int>{});

    struct Step {
        int key;
        const std::string& board;
        const char* name;
    };
    // The steps follow on from puzzle 1: two forward, a third that wraps to the start, then back
    // over the same end. The last one leaves puzzle 2 on the board.
    const Step steps[] = {
        {key::PageDown, testing::HardPuzzle, "three.txt 2 / 3"},
        {key::PageDown, C, "three.txt 3 / 3"},
        {key::PageDown, testing::ClassicPuzzle, "three.txt 1 / 3"},
        {key::PageUp, C, "three.txt 3 / 3"},
        {key::PageUp, testing::HardPuzzle, "three.txt 2 / 3"},
    };
    for (const Step& step : steps) {
        Key(step.key, ModifierCtrl);
        EXPECT_EQ(BoardString(t), step.board) << step.name;
        EXPECT_EQ(t.CurrentFileName, step.name);
        // The expected flags are derived from the puzzle text, so a given left from the puzzle
        // shown before would be noticed.
        EXPECT_EQ(Givens(), [&] {
            std::string g;
            for (char c : step.board) g += c == '.' ? '.' : '1';
            return g;
        }());
    }
    Key(key::PageDown, ModifierNone);
    EXPECT_EQ(BoardString(t), testing::HardPuzzle) << "PageDown without Ctrl does nothing";
}

TEST_F(Collections, NineRowFilesAndLongNames) {
    std::string sdk;
    for (const std::string* p : {&testing::ClassicPuzzle, &testing::HardPuzzle}) {
        // Each puzzle is cut into nine rows of nine characters and followed by an empty line, so
        // the reader has to join rows into one puzzle.
        for (int r = 0; r < 9; ++r) sdk += p->substr(r * 9, 9) + "\r\n";
        sdk += "\r\n";
    }
    Open("a-collection-with-a-long-name.sdk", sdk);
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_EQ(BoardString(t), testing::ClassicPuzzle);
    EXPECT_EQ(t.CurrentFileName, "a-collection 1 / 2") << "the name gives way to the position";
    // The line holds 18 characters. The position takes 13 and a space one, which leaves four for
    // the name, so x.txt becomes x.tx; above, a-collection and its position also make 18.
    EXPECT_EQ(CollectionNameLine("x.txt", 12345, 50000), "x.tx 12345 / 50000");
}

TEST_F(Collections, ListsSavedWithAByteOrderMarkOpenAtTheirFirstPuzzle) {
    // The mark stands directly before the first puzzle. Taken as part of that line, it would cost
    // the puzzle and shift the count to 1 / 1.
    Open("marked.txt",
         "\xEF\xBB\xBF" + testing::ClassicPuzzle + "\r\n" + testing::HardPuzzle + "\r\n");
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_EQ(BoardString(t), testing::ClassicPuzzle);
    EXPECT_EQ(t.CurrentFileName, "marked.txt 1 / 2");
}

TEST_F(Collections, RefusedFilesChangeNothing) {
    Open("good.txt", testing::ClassicPuzzle + "\n" + testing::HardPuzzle + "\n");
    // Moving to puzzle 2 first makes a wrongly reset position visible: the last step of the test
    // must wrap from 2 to 1.
    Key(key::PageDown, ModifierCtrl);
    const auto before = State();
    struct Refused {
        std::string name;
        std::string bytes;
        std::string message;
    };
    // The binary file starts with a valid puzzle, so the refusal must come from its zero bytes and
    // not from a lack of puzzles. Its length of 7 is given because a string built from a plain
    // literal would stop at the first zero. The literal is split after 7f because the E would be
    // read as another hex digit.
    const Refused refused[] = {
        {"binary.txt",
         testing::ClassicPuzzle + "\n" +
             std::string("\x7f"
                         "ELF\0\0\0",
                         7),
         "テキストファイルではありません\rデータは、更新されません"},
        {"words.txt", "# only words\nhello\n",
         "問題集に問題がありません\r" + folder.PathOf("words.txt") + "\rデータは、更新されません"},
    };
    for (const Refused& r : refused) {
        Open(r.name, r.bytes);
        EXPECT_EQ(State(), before) << r.name;
        ASSERT_FALSE(host.Messages().empty());
        EXPECT_EQ(host.Messages().back().text, r.message);
    }
    Key(key::PageDown, ModifierCtrl);
    EXPECT_EQ(BoardString(t), testing::ClassicPuzzle)
        << "the good collection is still the one stepped through";
    EXPECT_EQ(t.CurrentFileName, "good.txt 1 / 2");
}

TEST_F(Collections, CancelledDialogAndNoCollectionDoNothing) {
    SomeWork();
    const auto before = State();
    // No file is queued, which stands for a cancelled dialog. With no collection open, both page
    // keys must leave the work alone too.
    OpenCollectionClick(w);
    Key(key::PageDown, ModifierCtrl);
    Key(key::PageUp, ModifierCtrl);
    EXPECT_EQ(State(), before);
    EXPECT_TRUE(host.Messages().empty());
}

}  // namespace
}  // namespace kz
