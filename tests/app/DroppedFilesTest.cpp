/*
 * Opens files and dropped text through the same calls a drop uses and checks that the content, not
 * the extension, decides how they are read. The fixture keeps its files in a temporary folder and
 * holds the classic puzzle under the name "held.daw". Tests of successful opening first write one
 * file of each kind, then reset the board so that what they find must come from the file. Refused
 * input has to leave board and name as they were and give one message.
 */
#include "app/input/DroppedFiles.h"

#include "AppFixture.h"
#include "app/commands/PuzzleCommands.h"
#include "app/files/ContinuationCommands.h"
#include "app/files/WorkingFileCommands.h"
#include "support/Puzzles.h"
#include "support/TempFolder.h"

namespace kz {
namespace {

class DroppedFiles : public AppTest {
  protected:
    DroppedFiles() {
        t.AppDir = folder.Path().string();
        LoadGivens(t, testing::ClassicPuzzle);
        // Differs from the names on disk, so a test can tell whether the name shown came from
        // inside the file or from its path.
        t.CurrentFileName = "held.daw";
    }

    // A continuation file and a working file (which has digit 4 at column 3,
    // row 1) of the classic puzzle, each saved by its command, and a
    // collection of it, each also under a name whose extension is another's.
    void WriteOneOfEachKind() {
        host.QueueFileToSave(folder.PathOf("work.daw"));
        SaveContinuation(w, ContinuationTarget::ChosenFile);
        folder.Write("continued.txt", folder.Read("work.daw"));
        // Placed between the two saves on purpose: the continuation file has (3, 1) empty and the
        // working file has 4 there, which tells the two apart after opening.
        t.CellValue[3][1] = 4;
        host.QueueFileToSave(folder.PathOf("board.dat"));
        SaveWorkingFile(w);
        folder.Write("board.txt", folder.Read("board.dat"));
        // Two puzzles, so that the name shown ends in "1 / 2".
        const std::string list = testing::ClassicPuzzle + "\n" + testing::ClassicPuzzle + "\n";
        folder.Write("list.sdm", list);
        folder.Write("list.dat", list);
    }

    TempFolder folder;
};

TEST_F(DroppedFiles, EachKindOpensAsItsCommandByContentWhateverTheExtension) {
    WriteOneOfEachKind();
    struct Case {
        std::string name;
        int cellAt31;
        std::string nameShown;
    };
    const Case cases[] = {
        {"work.daw", 0, "held.daw"},  // the name the file holds, as Ctrl+L takes it
        {"continued.txt", 0, "held.daw"},  {"board.dat", 4, "board.dat"},
        {"board.txt", 4, "board.txt"},     {"list.sdm", 0, "list.sdm 1 / 2"},
        {"list.dat", 0, "list.dat 1 / 2"},
    };
    for (const Case& c : cases) {
        // Without the reset, a file that failed to open could pass on the digits of the case
        // before.
        ResetAll(t);
        OpenFileByContent(w, folder.PathOf(c.name));
        EXPECT_EQ(t.CellValue[1][1], 5) << c.name;
        EXPECT_EQ(t.CellValue[3][1], c.cellAt31) << c.name;
        EXPECT_EQ(t.CurrentFileName, c.nameShown) << c.name;
    }
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(DroppedFiles, AFileOfNoKindIsRefusedAndTheBoardStays) {
    folder.Write("notes.txt", "hello\n");
    // The length 16 is given because the bytes contain zeros, at the first of which a plain string
    // literal would end.
    folder.Write("picture.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    // A header line with too little after it: the first line alone must not get a file accepted.
    folder.Write("broken.daw", "Kazumado-WireData\r\n1\r\n");
    folder.Write("empty.dat", "");
    struct Case {
        std::string name;
        std::string messageStart;
    };
    const Case cases[] = {
        {"notes.txt", "開けるファイルではありません\rnotes.txt\r"},
        {"picture.png", "開けるファイルではありません\rpicture.png\r"},
        {"broken.daw", "開けるファイルではありません\rbroken.daw\r"},
        {"empty.dat", "開けるファイルではありません\rempty.dat\r"},
        {"gone.txt", "ファイルが見つかりません\r"},
    };
    // No reset between cases, so a board changed by one file would also show up in the next ones.
    for (const Case& c : cases) {
        OpenFileByContent(w, folder.PathOf(c.name));
        EXPECT_EQ(BoardString(t), testing::ClassicPuzzle) << c.name;
        EXPECT_EQ(t.CurrentFileName, "held.daw") << c.name;
        ASSERT_FALSE(host.Messages().empty()) << c.name;
        // rfind with position 0 can match only at the start, so this tests a prefix.
        EXPECT_EQ(host.Messages().back().text.rfind(c.messageStart, 0), 0u)
            << host.Messages().back().text;
    }
    EXPECT_EQ(host.Messages().size(), std::size(cases));
}

TEST_F(DroppedFiles, TheFirstFileIsOpenedAndTextWithoutFilesIsPasted) {
    WriteOneOfEachKind();
    ResetAll(t);
    // Files win over text, and the first file wins over the second: board.dat would have put 4 at
    // (3, 1).
    TakeDrop(w,
             {.files = {folder.PathOf("list.sdm"), folder.PathOf("board.dat")}, .text = "hello"});
    EXPECT_EQ(BoardString(t), testing::ClassicPuzzle);
    EXPECT_EQ(t.CurrentFileName, "list.sdm 1 / 2");
    EXPECT_TRUE(host.Messages().empty());

    ResetAll(t);
    std::string rows;
    // Cuts the 81 characters into nine lines of nine, the form of a grid pasted as text.
    for (int row = 0; row < 9; ++row) rows += testing::ClassicPuzzle.substr(row * 9, 9) + "\n";
    TakeDrop(w, {.text = rows});
    EXPECT_EQ(BoardString(t), testing::ClassicPuzzle);
    // The pasted digits count as givens, not as entries of the player.
    EXPECT_EQ(t.InitialSet[1][1], 1);
    EXPECT_TRUE(host.Messages().empty());

    // The board is not reset here, so the refused text must leave the puzzle pasted before it.
    TakeDrop(w, {.text = "hello"});
    EXPECT_EQ(BoardString(t), testing::ClassicPuzzle);
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages().back().text.rfind("貼り付けたテキストは問題ではありません", 0), 0u);
}

}  // namespace
}  // namespace kz
