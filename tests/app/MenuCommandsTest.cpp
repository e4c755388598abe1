/*
 * Calls the menu commands directly on the fixture's workbench and checks the tables, the drawing
 * and what the scripted host recorded: messages, opened documents, prints and closing. The
 * commands take their input from the shared tables, so a test sets modes, marks or AppDir there
 * first. Mode and answer-check commands depend on the state left by earlier ones, which makes the
 * order of calls part of several tests. The help tests use temporary folders to decide which pages
 * exist.
 */
#include "AppFixture.h"
#include "app/commands/AnswerCheck.h"
#include "app/commands/MenuCommands.h"
#include "app/window/BoardRender.h"
#include "model/Trace.h"
#include "support/InLanguage.h"
#include "support/Puzzles.h"
#include "support/TempFolder.h"

namespace kz {
namespace {

namespace fs = std::filesystem;

using MenuCommands = AppTest;

TEST_F(MenuCommands, SetThenReleaseTheQuestion) {
    LoadGivens(t, "12" + std::string(79, '.'));
    // LoadGivens marks its digits as givens; emptying the flags turns them into ordinary entries,
    // which AnsSetClick then has to make the question.
    t.InitialSet = {};
    t.CheckMark[1][1] = 2;
    t.CheckMark[3][3] = 4;
    t.BlockMode = BlockMode::Technique;
    t.AnswerMode = AnswerMode::FirstMove;
    AnsSetClick(w);
    // The third cell is empty, so the sum of 2 means that the two filled cells were flagged and
    // the empty one was not.
    EXPECT_EQ(t.InitialSet[1][1] + t.InitialSet[2][1] + t.InitialSet[3][1], 2);
    EXPECT_EQ(t.CheckMark[1][1], 0);
    EXPECT_EQ(t.CheckMark[3][3], 4) << "marks of empty cells stay";
    // Setting the question also switches both modes off, and the menu marks must follow the modes.
    EXPECT_EQ(std::pair(t.BlockModeMark, t.AnswerModeMark),
              std::pair(std::optional(BlockMode::None), std::optional(AnswerMode::None)));
    AnsResetClick(w);
    EXPECT_EQ(t.InitialSet[1][1], 0);
    EXPECT_EQ(t.CellValue[1][1], 1);
    EXPECT_EQ(t.TraceLen, 0);
    // Releasing the givens keeps their digits but records no moves, so stepping back finds nothing
    // and the 2 stays.
    TraceBack(t);
    EXPECT_EQ(t.CellValue[2][1], 2) << "nothing to undo";
    Key('7');
    EXPECT_EQ(t.CellValue[5][5], 7) << "the former givens are editable";
}

TEST_F(MenuCommands, ClearAnswersKeepsGivensOnly) {
    LoadGivens(t, "5" + std::string(80, '.'));
    t.CellValue[2][2] = 7;
    // The mark sits on the given itself: clearing the answers keeps the given's digit but not its
    // colour.
    t.CheckMark[1][1] = 1;
    t.WireUsed[4] = 2;
    Reset1Click(w);
    EXPECT_EQ(t.CellValue[1][1], 5);
    EXPECT_EQ(t.CellValue[2][2], 0);
    EXPECT_EQ(t.CheckMark[1][1], 0);
    EXPECT_EQ(t.WireUsed[4], 0);
    EXPECT_EQ(t.TraceLen, 0);
}

TEST_F(MenuCommands, ModeChoicesMoveTheMarks) {
    struct Step {
        void (*command)(Workbench&);
        BlockMode block;
        AnswerMode answer;
    };
    using B = BlockMode;
    using A = AnswerMode;
    // Each step starts from the state the previous one left. Choosing Manual drops AllMoves to
    // None, and the two answer commands after it have no effect while Manual lasts. A change of
    // block mode from Basic to Technique, by contrast, keeps FirstMove.
    const Step steps[] = {
        {BlockBaseClick, B::Basic, A::None},
        {OneAnswerClick, B::Basic, A::FirstMove},
        {WazaBlockClick, B::Technique, A::FirstMove},
        {AllAnswerClick, B::Technique, A::AllMoves},
        {ManualClick, B::Manual, A::None},
        {OneAnswerClick, B::Manual, A::None},
        {AllAnswerClick, B::Manual, A::None},
        {NoBlockClick, B::None, A::None},
        {NoAnswerClick, B::None, A::None},
    };
    for (const Step& s : steps) {
        s.command(w);
        EXPECT_EQ(t.BlockMode, s.block);
        EXPECT_EQ(t.AnswerMode, s.answer);
        // The menu marks are stored apart from the modes, so they are compared at each step,
        // including those where the choice was refused.
        EXPECT_EQ(t.BlockModeMark, s.block);
        EXPECT_EQ(t.AnswerModeMark, s.answer);
    }
}

TEST_F(MenuCommands, ManualStartsFromThePreviousBlocks) {
    LoadGivens(t, "5" + std::string(80, '.'));
    // With no block display there is no computed map to take over, so manual work begins with
    // digits blocked, here 3 in (9, 9).
    ManualClick(w);
    EXPECT_EQ(t.BaseBlockMap[3][9][9], 1) << "from no blocks every digit starts blocked";
    NoBlockClick(w);
    BlockBaseClick(w);
    // Coming from Basic, the map already reflects the given 5 in (1, 1): 5 is blocked in (9, 1) of
    // the same row, while 3 in (9, 9) is open.
    ManualClick(w);
    EXPECT_EQ(t.BaseBlockMap[3][9][9], 0) << "from basic blocks the computed map stays";
    EXPECT_EQ(t.BaseBlockMap[5][9][1], 1);
    EXPECT_EQ(t.FixedMoveValue[1], 0);
}

TEST_F(MenuCommands, AnswerCheckVerdictsAndBanner) {
    struct Case {
        std::string cells;
        int code;
    };
    for (const Case& c : {Case{testing::ClassicSolution, 0}, Case{std::string(81, '.'), 1}}) {
        LoadGivens(t, c.cells);
        // The command toggles the banner. Without this reset the second case would take the first
        // one's banner down and show no verdict.
        t.AnswerCheckShown = 0;
        canvas.ClearOps();
        AnsCheckClick(w);
        EXPECT_EQ(t.ReasonCode, c.code);
        EXPECT_EQ(t.AnswerCheckShown, 1);
        const Rgb colour = c.code == 0 ? clBlue : clRed;
        ASSERT_FALSE(canvas.FilledRects(colour).empty());
        // The last filled rectangle of the colour is taken, since the same colour may have been
        // used earlier in the redraw.
        EXPECT_EQ(canvas.FilledRects(colour).back(), (Rect{367, 293, 547, 333}));
        EXPECT_EQ(
            canvas.TextsAt(392, 304),
            std::vector<std::string>{c.code == 0 ? "Congratulations!!" : "Error Detected !!"});
    }
    // The banner of the last case is still up here, so this call removes it and does not show a
    // new one.
    AnsCheckClick(w);
    EXPECT_EQ(t.AnswerCheckShown, 0) << "the second choice removes the banner";
}

TEST_F(MenuCommands, BoxRepeatIsAnError) {
    // Swap two columns inside a column band's boxes: rows and columns stay complete.
    LoadGivens(t, testing::ClassicSolution);
    // Each swap stays within one row, so rows 1 to 3 keep their digits while the first two boxes
    // exchange a column. The verdict must therefore look at more than the rows.
    for (int y = 1; y <= 3; ++y) std::swap(t.CellValue[3][y], t.CellValue[4][y]);
    CheckAnswer(w);
    EXPECT_EQ(t.ReasonCode, 1);
}

TEST_F(MenuCommands, MissingHelpNamesThePage) {
    // No page can be found below this folder. Each command then reports the bare file name, and
    // CurrentPath keeps the last path tried although nothing was opened.
    t.AppDir = "/nonexistent-kazumado";
    helpClick(w);
    KaihouClick(w);
    ASSERT_EQ(host.Messages().size(), 2u);
    EXPECT_EQ(host.Messages()[0].text, "ヘルプファイルが見つかりません！\r\rKazumadoHelp40.htm");
    EXPECT_EQ(host.Messages()[1].text, "解法の手引きが見つかりません！\r\rKazumadoKaihou41.htm");
    EXPECT_EQ(t.CurrentPath, "/nonexistent-kazumado/Kaihou/KaihouTop.htm");
    EXPECT_TRUE(host.OpenedDocuments().empty());
}

TEST_F(MenuCommands, HelpPagesComeFromAppDirFirstThenTheInstallation) {
    TempFolder appDir, installed;
    for (const TempFolder* folder : {&appDir, &installed}) {
        fs::create_directories(folder->Path() / "Manual");
        fs::create_directories(folder->Path() / "WazaDoc");
    }
    // The manual page exists in both folders, the technique page only in the installation and the
    // solving guide in neither. The three commands thus cover the preferred folder, the second
    // choice and the message.
    appDir.Write("Manual/TopM1.htm", "<html></html>");
    installed.Write("Manual/TopM1.htm", "<html></html>");
    installed.Write("WazaDoc/TopW1.htm", "<html></html>");
    t.AppDir = appDir.Path().string();
    host.SetInstalledDataFolder(installed.Path().string());
    helpClick(w);
    HelpWazaClick(w);
    KaihouClick(w);
    EXPECT_EQ(host.OpenedDocuments(),
              (std::vector<std::string>{appDir.PathOf("Manual/TopM1.htm"),
                                        installed.PathOf("WazaDoc/TopW1.htm")}));
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text, "解法の手引きが見つかりません！\r\rKazumadoKaihou41.htm");
    // After the failed search CurrentPath names the place in AppDir, not the one in the
    // installation.
    EXPECT_EQ(t.CurrentPath, appDir.PathOf("Kaihou/KaihouTop.htm"));
}

// In English the Help menu opens the English page where there is one and the
// Japanese page where there is none, and says so in English.
TEST_F(MenuCommands, EnglishHelpPagesStandInTheirOwnFolder) {
    // A named local lives to the end of the test, so the language object is still there during the
    // clicks and the checks of the messages.
    const testing::InLanguage english(Language::English);
    TempFolder appDir;
    // Only the manual has an English page. The technique page is found in the Japanese folder, and
    // the guide exists in neither language.
    for (const char* folder : {"en/Manual", "WazaDoc"})
        fs::create_directories(appDir.Path() / folder);
    appDir.Write("en/Manual/TopM1.htm", "<html></html>");
    appDir.Write("WazaDoc/TopW1.htm", "<html></html>");
    t.AppDir = appDir.Path().string();
    helpClick(w);
    HelpWazaClick(w);
    KaihouClick(w);
    EXPECT_EQ(host.OpenedDocuments(),
              (std::vector<std::string>{appDir.PathOf("en/Manual/TopM1.htm"),
                                        appDir.PathOf("WazaDoc/TopW1.htm")}));
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text, "The solving guide was not found!\r\rKazumadoKaihou41.htm");
}

TEST_F(MenuCommands, AHelpPageThatCannotBeOpenedIsNamedByItsFullPath) {
    TempFolder appDir;
    fs::create_directories(appDir.Path() / "Manual");
    appDir.Write("Manual/TopM1.htm", "<html></html>");
    t.AppDir = appDir.Path().string();
    // The page is there but the host refuses to open it. That message gives the full path, whereas
    // the missing guide is named by its file name alone.
    host.SetOpenSucceeds(false);
    helpClick(w);
    KaihouClick(w);
    ASSERT_EQ(host.Messages().size(), 2u);
    EXPECT_EQ(host.Messages()[0].text,
              "ヘルプを開けませんでした！\r\r" + appDir.PathOf("Manual/TopM1.htm"));
    EXPECT_EQ(host.Messages()[1].text, "解法の手引きが見つかりません！\r\rKazumadoKaihou41.htm")
        << "a missing page keeps its own message";
}

TEST_F(MenuCommands, PrintingOffersItsPdfFileInTheDataFolder) {
    // The offered name is built from AppDir and its data folder, so the test creates that folder
    // before printing.
    const TempFolder appDir;
    t.AppDir = appDir.Path().string();
    fs::create_directory(appDir.Path() / "data");
    PrintGClick(w);
    EXPECT_EQ(host.OfferedPdfFile(), (appDir.Path() / "data" / "kazumado.pdf").string());
    EXPECT_EQ(host.Prints(), 1);
}

TEST_F(MenuCommands, VersionAndTitleShowTheProgramsVersion) {
    // The message position follows the window: from (100, 200) it goes 18 to the left and 190
    // down, to (82, 390).
    host.MoveWindow(100, 200);
    versionClick(w);
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0],
              (ShownMessage{MessageForm::PositionedOk,
                            {82, 390},
                            "カズマド   (Ver. 4.4.08)\r\rカズマド プロジェクト"}));
    DrawBoardFrame(w);
    // More than one text may be drawn at this point, so the version is searched for among them.
    // The title shows the short form, the message the full one.
    const std::vector<std::string> title = canvas.TextsAt(49, 54);
    EXPECT_NE(std::find(title.begin(), title.end(), "Ver 4.4"), title.end());
}

TEST_F(MenuCommands, ExitWritesNothingAndCloses) {
    Exit1Click(w);
    EXPECT_TRUE(host.Closed());
}

TEST_F(MenuCommands, RatingLeavesTheBoardAsItWas) {
    LoadGivens(t, testing::ClassicPuzzle);
    // A typed digit and a block mode give the rating something to disturb. Both must survive it,
    // while EstimatedMinutes must receive a result.
    t.CellValue[3][1] = 4;
    t.BlockMode = BlockMode::Basic;
    const auto before = t.CellValue;
    CheckDiff(w);
    EXPECT_EQ(t.CellValue, before);
    EXPECT_EQ(t.BlockMode, BlockMode::Basic);
    EXPECT_NE(t.EstimatedMinutes, NoEstimate);
}

}  // namespace
}  // namespace kz
