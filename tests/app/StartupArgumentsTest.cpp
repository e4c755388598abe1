#include "app/window/StartupArguments.h"

#include "AppFixture.h"
#include "app/files/ContinuationCommands.h"
#include "app/files/WorkingFileCommands.h"
#include "support/Puzzles.h"
#include "support/TempFolder.h"

namespace kz {
namespace {

using Kind = StartupRequest::Kind;

TEST(StartupArguments, CommandLines) {
    struct Case {
        std::vector<std::string> args;
        Kind kind;
        std::string value;
    };
    const Case cases[] = {
        {{}, Kind::Nothing, ""},
        {{"work.daw"}, Kind::File, "work.daw"},
        {{"--puzzle", testing::ClassicPuzzle}, Kind::Puzzle, testing::ClassicPuzzle},
        {{"--puzzle",
          "530070000600195000098000060800060003400803001700020006060000280000419005000080079"},
         Kind::Puzzle,
         testing::ClassicPuzzle},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseStartupArguments(c.args), (StartupRequest{c.kind, c.value}))
            << ::testing::PrintToString(c.args);
    }
    const std::vector<std::string> invalid[] = {{"--puzzle"},
                                                {"--puzzle", testing::ClassicPuzzle.substr(1)},
                                                {"a.daw", "b.daw"},
                                                {"--help"},
                                                {"--puzzle", testing::ClassicPuzzle, "x"}};
    for (const auto& args : invalid) {
        EXPECT_EQ(ParseStartupArguments(args).kind, Kind::Invalid)
            << ::testing::PrintToString(args);
    }
}

class StartupFiles : public AppTest {
  protected:
    StartupFiles() { t.AppDir = folder.Path().string(); }
    TempFolder folder;
};

TEST_F(StartupFiles, OpensEachKindOfFileAndThePuzzle) {
    LoadGivens(t, testing::ClassicPuzzle);
    t.CurrentFileName = "held.daw";
    host.QueueFileToSave(folder.PathOf("work.daw"));
    SaveContinuation(w, ContinuationTarget::ChosenFile);
    t.CellValue[3][1] = 4;
    host.QueueFileToSave(folder.PathOf("board.dat"));
    SaveWorkingFile(w);
    folder.Write("list.txt", testing::ClassicPuzzle + "\n" + testing::ClassicPuzzle + "\n");

    struct Case {
        std::string path;
        int cellAt31;
        std::string name;
    };
    const Case cases[] = {
        {folder.PathOf("work.daw"), 0, "held.daw"},  // the name the file holds, as Ctrl+L takes it
        {folder.PathOf("board.dat"), 4, "board.dat"},
        {folder.PathOf("list.txt"), 0, "list.txt 1 / 2"},
    };
    for (const Case& c : cases) {
        ResetAll(t);
        ApplyStartupRequest(w, {Kind::File, c.path});
        EXPECT_EQ(t.CellValue[1][1], 5) << c.path;
        EXPECT_EQ(t.CellValue[3][1], c.cellAt31) << c.path;
        EXPECT_EQ(t.CurrentFileName, c.name);
    }
    ResetAll(t);
    ApplyStartupRequest(w, {Kind::Puzzle, testing::ClassicPuzzle});
    EXPECT_EQ(BoardString(t), testing::ClassicPuzzle);
    EXPECT_EQ(t.InitialSet[1][1], 1);
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(StartupFiles, AMissingFileIsReportedAndNothingElseChanges) {
    LoadGivens(t, testing::ClassicPuzzle);
    for (const char* name : {"gone.daw", "gone.DAT", "gone.txt"}) {
        ApplyStartupRequest(w, {Kind::File, folder.PathOf(name)});
        EXPECT_EQ(BoardString(t), testing::ClassicPuzzle) << name;
    }
    ASSERT_EQ(host.Messages().size(), 3u);
    for (const ShownMessage& m : host.Messages()) {
        EXPECT_EQ(m.text.rfind("ファイルが見つかりません", 0), 0u) << m.text;
    }
}

}  // namespace
}  // namespace kz
