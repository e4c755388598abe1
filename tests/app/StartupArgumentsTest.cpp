/*
 * Checks how command line arguments become a StartupRequest and what that request does to the
 * board. The arguments are read separately for the language, for a help or version answer, and for
 * the file or puzzle to open. ApplyStartupRequest then acts on a workbench, and the tests compare
 * the board, the file name and the messages shown. The language has to be set before the request
 * is parsed and applied, because the messages come out in that language.
 */
#include "app/input/StartupArguments.h"

#include "AppFixture.h"
#include "app/files/ContinuationCommands.h"
#include "app/files/WorkingFileCommands.h"
#include "packaging/Version.h"
#include "support/InLanguage.h"
#include "support/Puzzles.h"
#include "support/TempFolder.h"

namespace kz {
namespace {

using Kind = StartupRequest::Kind;
using StartupMessages = AppTest;

// Compares kind and value together, so --lang and its word must leave no trace in the request. The
// puzzle spelled with 0 for its empty cells has to come back as the text of ClassicPuzzle, so
// later code meets one spelling.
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
        {{"--lang", "en", "work.daw"}, Kind::File, "work.daw"},
        {{"--puzzle", testing::ClassicPuzzle, "--lang", "ja"},
         Kind::Puzzle,
         testing::ClassicPuzzle},
        {{"--lang", "en"}, Kind::Nothing, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseStartupArguments(c.args), (StartupRequest{c.kind, c.value}))
            << ::testing::PrintToString(c.args);
    }
    // Each line breaks one rule: a missing value, a puzzle of 80 cells after substr(1) drops the
    // first, two things to open, an unknown option or an unusable language. --help is invalid here
    // as well, so HelpOrVersionAnswer has to be asked first.
    const std::vector<std::string> invalid[] = {{"--puzzle"},
                                                {"--puzzle", testing::ClassicPuzzle.substr(1)},
                                                {"a.daw", "b.daw"},
                                                {"--help"},
                                                {"--puzzle", testing::ClassicPuzzle, "x"},
                                                {"--lang"},
                                                {"work.daw", "--lang", "fr"},
                                                {"--lang", "en", "a.daw", "b.daw"}};
    for (const auto& args : invalid) {
        EXPECT_EQ(ParseStartupArguments(args).kind, Kind::Invalid)
            << ::testing::PrintToString(args);
    }
}

// The language is chosen before the window starts, from the last valid --lang.
TEST(StartupArguments, LanguageOfTheRun) {
    // An unusable or missing language gives no value instead of a default, which leaves the
    // fallback to the caller. In the last case "en" stands before --lang and so does not count as
    // its value.
    const std::pair<std::vector<std::string>, std::optional<Language>> cases[] = {
        {{}, std::nullopt},
        {{"work.daw"}, std::nullopt},
        {{"--lang", "en"}, Language::English},
        {{"work.daw", "--lang", "ja"}, Language::Japanese},
        {{"--lang", "en", "--lang", "ja"}, Language::Japanese},
        {{"--lang", "fr"}, std::nullopt},
        {{"--lang"}, std::nullopt},
        {{"en", "--lang"}, std::nullopt},
    };
    for (const auto& [args, language] : cases) {
        EXPECT_EQ(LanguageArgument(args), language) << ::testing::PrintToString(args);
    }
}

TEST(StartupArguments, OnlyHelpAndVersionAreAnsweredWithoutTheWindow) {
    const std::string usage = StartupUsage();
    const std::string version = "kazumado " + std::string(ProgramVersion) + "\n";
    // The arguments are searched without being parsed: --help is answered even where --puzzle
    // expects its value, and with --version before --help the version is given. A wrong command
    // line gives no answer here, as its message belongs in the window.
    const std::pair<std::vector<std::string>, std::optional<std::string>> cases[] = {
        {{"--help"}, usage},
        {{"-h"}, usage},
        {{"--version"}, version},
        {{"--puzzle", "--help"}, usage},
        {{"--version", "--help"}, version},
        {{"--puzzle", "12345abc"}, std::nullopt},
        {{"-x"}, std::nullopt},
        {{"a.daw", "b.daw"}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& [args, answer] : cases) {
        EXPECT_EQ(HelpOrVersionAnswer(args), answer) << ::testing::PrintToString(args);
    }
}

TEST_F(StartupMessages, AnInvalidCommandLineIsShownInTheWindowAndOpensNothing) {
    struct Case {
        std::vector<std::string> args{};
        std::string shown = "";
    };
    // Lines of a message are separated by \r. An argument that can be named gets a line of its
    // own, as "-x" does, while two files get just the rule they break. The last two cases are in
    // English although the command line as a whole is refused.
    const Case cases[] = {
        {.args = {"--puzzle", "12345abc"},
         .shown = "起動時の引数を使えません\r--puzzle 12345abc\r81 マスの問題ではありません"
                  "\r\r引数なしで起動しました"},
        {.args = {"--puzzle"},
         .shown =
             "起動時の引数を使えません\r--puzzle の後には 81 マスの問題を 1 つだけ書いてください"
             "\r\r引数なしで起動しました"},
        {.args = {"a.daw", "b.daw"},
         .shown = "起動時の引数を使えません\r開けるのはファイル 1 つか --puzzle の問題 1 つだけです"
                  "\r\r引数なしで起動しました"},
        {.args = {"-x"},
         .shown = "起動時の引数を使えません\r-x\rこのオプションはありません"
                  "\r\r引数なしで起動しました"},
        {.args = {"--lang", "fr"},
         .shown = "起動時の引数を使えません\r--lang fr\r使える言語は en と ja です"
                  "\r\r引数なしで起動しました"},
        {.args = {"--lang"},
         .shown = "起動時の引数を使えません\r--lang の後には en か ja を書いてください"
                  "\r\r引数なしで起動しました"},
        {.args = {"--lang", "en", "-x"},
         .shown = "The command line cannot be used\r-x\rThere is no such option"
                  "\r\rStarted without arguments"},
        {.args = {"--puzzle", "12345abc", "--lang", "en"},
         .shown = "The command line cannot be used\r--puzzle 12345abc\rThis is not a puzzle of "
                  "81 cells\r\rStarted without arguments"},
    };
    for (const Case& c : cases) {
        // The program chooses the run's language before it parses the rest.
        const testing::InLanguage run(LanguageArgument(c.args).value_or(Language::Japanese));
        // A new host for each case keeps the messages of earlier cases out of the comparison
        // below, which expects exactly one.
        ScriptedHost told;
        Workbench bench{t, canvas, told};
        // Gives the refused request something to damage: the same board must still be there
        // afterwards.
        LoadGivens(t, testing::ClassicPuzzle);
        const StartupRequest request = ParseStartupArguments(c.args);
        ApplyStartupRequest(bench, request);
        EXPECT_EQ(BoardString(t), testing::ClassicPuzzle) << c.shown;
        EXPECT_EQ(told.Messages(),
                  (std::vector<ShownMessage>{{.form = MessageForm::Plain, .text = c.shown}}));
    }
}

class StartupFiles : public AppTest {
  protected:
    // The folder is a member, so it already exists when this body runs, and AppDir points into it
    // for the whole test.
    StartupFiles() { t.AppDir = folder.Path().string(); }
    TempFolder folder;
};

TEST_F(StartupFiles, OpensEachKindOfFileByItsContentAndThePuzzle) {
    // Each file is named as another kind would be: the content decides.
    LoadGivens(t, testing::ClassicPuzzle);
    // Set before the save, because the continuation file stores the current name and gives it back
    // on opening.
    t.CurrentFileName = "held.daw";
    host.QueueFileToSave(folder.PathOf("work.txt"));
    SaveContinuation(w, ContinuationTarget::ChosenFile);
    // Changed between the two saves to tell the files apart: work.txt holds 0 at (3, 1) and
    // board.daw holds 4.
    t.CellValue[3][1] = 4;
    host.QueueFileToSave(folder.PathOf("board.daw"));
    SaveWorkingFile(w);
    // Two puzzles, so opening the list has to show the first one and name it "list.dat 1 / 2".
    folder.Write("list.dat", testing::ClassicPuzzle + "\n" + testing::ClassicPuzzle + "\n");

    struct Case {
        std::string path;
        int cellAt31;
        std::string name;
    };
    const Case cases[] = {
        {folder.PathOf("work.txt"), 0, "held.daw"},  // the name the file holds, as Ctrl+L takes it
        {folder.PathOf("board.daw"), 4, "board.daw"},
        {folder.PathOf("list.dat"), 0, "list.dat 1 / 2"},
    };
    for (const Case& c : cases) {
        // Empties the board first, so the 5 expected at (1, 1) can only come from the file just
        // opened.
        ResetAll(t);
        ApplyStartupRequest(w, {Kind::File, c.path});
        EXPECT_EQ(t.CellValue[1][1], 5) << c.path;
        EXPECT_EQ(t.CellValue[3][1], c.cellAt31) << c.path;
        EXPECT_EQ(t.CurrentFileName, c.name);
    }
    ResetAll(t);
    ApplyStartupRequest(w, {Kind::Puzzle, testing::ClassicPuzzle});
    EXPECT_EQ(BoardString(t), testing::ClassicPuzzle);
    // The digit must arrive as a given and not as an entry of the user.
    EXPECT_EQ(t.InitialSet[1][1], 1);
    // Covers the two saves as well as the openings: none of them may show a message.
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(StartupFiles, AMissingFileIsReportedAndNothingElseChanges) {
    LoadGivens(t, testing::ClassicPuzzle);
    // One name for each extension, one of them in upper case, to show that the report does not
    // depend on the kind of file.
    for (const char* name : {"gone.daw", "gone.DAT", "gone.txt"}) {
        ApplyStartupRequest(w, {Kind::File, folder.PathOf(name)});
        EXPECT_EQ(BoardString(t), testing::ClassicPuzzle) << name;
    }
    ASSERT_EQ(host.Messages().size(), 3u);
    for (const ShownMessage& m : host.Messages()) {
        // rfind with position 0 matches at the start only, so this tests the prefix and leaves the
        // rest of the message open.
        EXPECT_EQ(m.text.rfind("ファイルが見つかりません", 0), 0u) << m.text;
    }
}

}  // namespace
}  // namespace kz
