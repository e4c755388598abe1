/*
 * Checks the export of a puzzle's walkthrough as an HTML file. The command first refuses a board
 * without givens, then asks for a file name, writes the document and asks whether to open it in
 * the browser. A scripted host supplies the chosen name and the answer, and records dialogs,
 * messages and opened documents. The tests stop the command at each of these points and check that
 * nothing later has happened.
 */
#include <functional>

#include "AppFixture.h"
#include "app/commands/PuzzleCommands.h"
#include "app/commands/WalkthroughExport.h"
#include "support/PuzzleFiles.h"
#include "support/TempFolder.h"
#include "walkthrough/WalkthroughHtml.h"

namespace kz {
namespace {

constexpr const char* OpenQuestion = "解説を書き出しました\r\rブラウザで開きますか？";
constexpr const char* NoQuestion =
    "設問がありません！\r\r設問の設定で問題を決めてから書き出してください";

// The fourth puzzle of magictour top95: the trials' high sensitivity changes
// its walk.
std::string SensitivePuzzle() {
    // Reads four puzzles and takes the last of them, at index 3.
    return testing::ReadPuzzles("hard/magictour_top95.txt", 4)[3].puzzle;
}

class WalkthroughExport : public AppTest {
  protected:
    WalkthroughExport() { LoadGivens(t, SensitivePuzzle()); }

    std::string Path() const { return folder.PathOf("walk.html"); }

    TempFolder folder;
};

TEST_F(WalkthroughExport, WritesTheWholeDocumentOfTheGivensWithTheWindowsSensitivity) {
    const std::string puzzle = SensitivePuzzle();
    // A precondition of the loop below: if both sensitivities gave the same document, it could not
    // show which one the command used.
    ASSERT_NE(WalkthroughHtmlDocument(puzzle, true), WalkthroughHtmlDocument(puzzle, false));
    // An entry on a cell that is no given. The document must be made from the givens alone, so
    // this 9 may not appear in its puzzle text, yet it must still be on the board at the end.
    t.CellValue[3][1] = 9;  // the user's own entry
    ASSERT_EQ(t.InitialSet[3][1], 0);
    for (const bool high : {false, true}) {
        // A new host for each round, since the checks expect exactly one save dialog and one
        // message.
        ScriptedHost fresh;
        Workbench each{t, canvas, fresh};
        t.HighSensitivity = high ? 1 : 0;
        fresh.QueueFileToSave(Path());
        ExportWalkthroughClick(each);
        const std::string html = folder.Read("walk.html");
        EXPECT_EQ(html, WalkthroughHtmlDocument(puzzle, high)) << high;
        EXPECT_TRUE(html.starts_with("<!DOCTYPE html>")) << high;
        EXPECT_TRUE(html.ends_with("</html>\n")) << high;
        EXPECT_NE(html.find("<code>" + puzzle + "</code>"), std::string::npos) << high;
        ASSERT_EQ(fresh.SaveDialogs().size(), 1u);
        const FileDialogSetup& dialog = fresh.SaveDialogs()[0];
        EXPECT_EQ(dialog.filter, "HTML ファイル (*.html)|*.html");
        EXPECT_EQ(dialog.defaultExtension, "html");
        // The host's window has not been moved here, so the position of the question is the bare
        // offset (-46, 185).
        EXPECT_EQ(
            fresh.Messages(),
            (std::vector<ShownMessage>{{MessageForm::PositionedYesNo, {-46, 185}, OpenQuestion}}));
    }
    EXPECT_EQ(t.CellValue[3][1], 9) << "the board is left as it was";
}

TEST_F(WalkthroughExport, OffersTheNameOfTheFileTheBoardCameFrom) {
    const std::string puzzle = SensitivePuzzle();
    folder.Write("top.txt", puzzle + "\n" + puzzle + "\n");
    // The cases run in this order on the same tables, and each prepare function sets what its own
    // case needs. A file name has its extension replaced, q4.dat giving q4.html; the second puzzle
    // of top.txt gives top-2.html.
    const struct {
        const char* board;
        std::function<void(Workbench&)> prepare;
        std::string offered;
    } cases[] = {
        {"working file", [this](Workbench&) { t.CurrentFileName = "q4.dat"; }, "q4.html"},
        {"no file", [this](Workbench&) { t.CurrentFileName.clear(); }, ""},
        {"collection's second puzzle",
         [this](Workbench& each) {
             // The collection is opened through a host of its own, so that the other host records
             // the save dialog alone. The opened collection lives in the shared tables, which is
             // why the next step can use the other workbench.
             ScriptedHost opener;
             Workbench open{t, canvas, opener};
             opener.QueueFileToOpen(folder.PathOf("top.txt"));
             OpenCollectionClick(open);
             NextCollectionPuzzle(each);
         },
         "top-2.html"},
        {"collection's name line kept without the collection",
         [this](Workbench&) {
             // Removes the collection opened by the case before. The line "top.txt 2 / 2" is then
             // no usable file name, and nothing is offered.
             t.Collection = {};
             t.CurrentFileName = "top.txt 2 / 2";
         },
         ""},
    };
    for (const auto& c : cases) {
        ScriptedHost fresh;
        Workbench each{t, canvas, fresh};
        c.prepare(each);
        // No file chosen: the dialog counts as cancelled, but its setup has been recorded by then.
        fresh.QueueFileToSave(std::nullopt);
        ExportWalkthroughClick(each);
        ASSERT_EQ(fresh.SaveDialogs().size(), 1u) << c.board;
        EXPECT_EQ(fresh.SaveDialogs()[0].initialName, c.offered) << c.board;
    }
}

TEST_F(WalkthroughExport, CancelWritesNothingAndSaysNothing) {
    host.QueueFileToSave(std::nullopt);
    ExportWalkthroughClick(w);
    EXPECT_TRUE(folder.Names().empty());
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_TRUE(host.OpenedDocuments().empty());
}

TEST_F(WalkthroughExport, OpensTheFileOnlyWhenAskedAndNamesItWhenItCannot) {
    const ShownMessage asked{MessageForm::PositionedYesNo, {-46, 185}, OpenQuestion};
    const ShownMessage notOpened{MessageForm::Plain, {}, "解説を開けませんでした！\r\r" + Path()};
    // The last case shows that a failed opening is still recorded as an attempt; the message with
    // the path then follows the question.
    const struct {
        bool yes;
        bool openSucceeds;
        std::vector<std::string> opened;
        std::vector<ShownMessage> messages;
    } cases[] = {
        {false, true, {}, {asked}},
        {true, true, {Path()}, {asked}},
        {true, false, {Path()}, {asked, notOpened}},
    };
    for (const auto& c : cases) {
        ScriptedHost fresh;
        Workbench each{t, canvas, fresh};
        fresh.QueueFileToSave(Path());
        fresh.QueueAnswer(c.yes);
        fresh.SetOpenSucceeds(c.openSucceeds);
        ExportWalkthroughClick(each);
        EXPECT_EQ(fresh.OpenedDocuments(), c.opened) << c.yes << c.openSucceeds;
        EXPECT_EQ(fresh.Messages(), c.messages) << c.yes << c.openSucceeds;
    }
}

TEST_F(WalkthroughExport, ABoardWithoutGivensIsRefusedBeforeTheDialog) {
    const struct {
        const char* board;
        std::string cells;
    } cases[] = {
        {"empty", std::string(81, '.')},
        {"entries only", "123" + std::string(78, '.')},
    };
    for (const auto& c : cases) {
        ScriptedHost fresh;
        Workbench each{t, canvas, fresh};
        LoadGivens(t, c.cells);
        // Cleared after loading, so the digits 1, 2 and 3 of the second case stay on the board
        // without being givens. A filled cell alone is not enough for an export.
        t.InitialSet = {};
        // Queued so that a command that did reach the dialog would write a file and be noticed.
        fresh.QueueFileToSave(Path());
        ExportWalkthroughClick(each);
        EXPECT_TRUE(fresh.SaveDialogs().empty()) << c.board;
        EXPECT_TRUE(folder.Names().empty()) << c.board;
        EXPECT_EQ(fresh.Messages(),
                  (std::vector<ShownMessage>{{MessageForm::Plain, {}, NoQuestion}}))
            << c.board;
    }
}

TEST_F(WalkthroughExport, AFailedWriteIsReportedAndAsksNothing) {
    // The folder "missing" is never created, so the file cannot be written.
    const std::string noFolder = folder.PathOf("missing/walk.html");
    host.QueueFileToSave(noFolder);
    // A yes is ready in case the question is asked after all; the document would then be opened
    // and the check below would fail.
    host.QueueAnswer(true);
    ExportWalkthroughClick(w);
    ASSERT_EQ(host.Messages().size(), 1u);
    // Tests the start of the message, up to the line after the path, and leaves the text that
    // follows open.
    EXPECT_TRUE(host.Messages()[0].text.starts_with("ファイルを保存できません\r" + noFolder + "\r"))
        << host.Messages()[0].text;
    EXPECT_TRUE(host.OpenedDocuments().empty());
    EXPECT_TRUE(folder.Names().empty());
}

}  // namespace
}  // namespace kz
