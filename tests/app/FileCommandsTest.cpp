/*
 * Runs the file commands against a temporary folder: continuation files (.daw), the settings file
 * with the same content, and working files (.dat) that hold the board. A typical test puts work on
 * the board, saves it, resets the tables, loads the file and compares the state, while a scripted
 * host supplies the paths chosen in dialogs and records messages. Paths must be queued before the
 * command that opens the dialog. Start-up is tested by activating a second workbench with the
 * current directory set to the folder, and refused files and failed saves must leave the state
 * alone.
 */
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "AppFixture.h"
#include "app/commands/MenuCommands.h"
#include "app/files/ContinuationCommands.h"
#include "app/files/WorkingFileCommands.h"
#include "app/input/Keyboard.h"
#include "app/input/Startup.h"
#include "app/window/PanelSize.h"
#include "app/window/WireGeometry.h"
#include "model/ContinuationFile.h"
#include "model/FileStore.h"
#include "model/TextLines.h"
#include "support/Puzzles.h"
#include "support/TempFolder.h"

namespace kz {
namespace {

namespace fs = std::filesystem;

const std::string NotOurFile = "適正なファイルでは ありません！\rデータは、更新されません";
const std::string NotADataFile = "Data Fileでは、ありません！\rDataは、更新されません";
const std::string OpenFailed = "ファイルオープンに失敗";

// Runs the test with the current directory set to a folder, as the program
// would have been started there.
class CurrentDirectory {
  public:
    // The old directory is stored before the change. Tests put the object in an inner block, so
    // the directory is back before the checks that follow.
    explicit CurrentDirectory(const fs::path& folder) : old_(fs::current_path()) {
        fs::current_path(folder);
    }
    ~CurrentDirectory() { fs::current_path(old_); }
    CurrentDirectory(const CurrentDirectory&) = delete;
    CurrentDirectory& operator=(const CurrentDirectory&) = delete;

  private:
    fs::path old_;
};

class FileCommands : public AppTest {
  protected:
    FileCommands() {
        t.AppDir = folder.Path().string();
        host.MoveWindow(100, 50);
    }

    // Some work on the board: givens, typed digits, a mark, a link beyond slot 36.
    void DoSomeWork() {
        // Loading the givens first makes this repeatable: ExpectRefused calls it once per case on
        // the same tables. The digits become 4 at column 3 and 6 at column 4 of row 1.
        LoadGivens(t, testing::ClassicPuzzle);
        t.CursorX = 3;
        t.CursorY = 1;
        Key('4');
        Key(key::Right);
        Key('6');
        Key('P');
        // Manual blocks, which a redraw leaves as they are.
        t.BlockMode = BlockMode::Manual;
        t.BaseBlockMap[2][9][9] = 1;
        // Differs from the start-up value of 8, so a load that skips the options can be noticed.
        t.XcycleMaxLinks = 11;
        t.WireUsed[37] = 6;
        t.WireRec[37] = {1, 1, 9, 9, 2, 2, 2, 2};
        t.CurrentFileName = "before.dat";
    }

    // Every saved field of the state, as a file would hold it.
    std::vector<std::string> State() const { return ContinuationLines(t, {}); }

    // A file a reader refuses: its bytes (nothing: the dialog is cancelled), the
    // one message expected, and whether the file's name is taken all the same.
    struct RefusedFile {
        // Files refused for their tag or their number of lines have already given their name to
        // the state; a cancelled dialog, a file that is too large or not text, and a bad number in
        // a working file have not.
        const char* what;
        std::optional<std::string> bytes;
        ShownMessage message;
        bool takesName;
    };

    // Opens each file with `open` and checks that only its message appears and
    // that the state stays as it was.
    void ExpectRefused(const std::vector<RefusedFile>& cases, const std::string& name,
                       void (*open)(Workbench&)) {
        for (const RefusedFile& c : cases) {
            // A new host per case keeps the messages of earlier cases out of the comparison. Its
            // window is moved to (100, 50) because message positions follow the window.
            ScriptedHost fresh;
            Workbench each{t, canvas, fresh};
            fresh.MoveWindow(100, 50);
            DoSomeWork();
            const std::vector<std::string> before = State();
            // Without bytes no path is queued, so the dialog counts as cancelled. An empty string
            // is different: it writes an empty file and opens it.
            if (c.bytes) {
                folder.Write(name, *c.bytes);
                fresh.QueueFileToOpen(folder.PathOf(name));
            }
            open(each);
            EXPECT_EQ(fresh.Messages(), std::vector{c.message}) << c.what;
            EXPECT_EQ(t.CurrentFileName, c.takesName ? name : "before.dat") << c.what;
            // The file name is one of the saved fields, so it is put back before the whole state
            // is compared.
            t.CurrentFileName = "before.dat";
            EXPECT_EQ(State(), before) << c.what;
        }
    }

    // Answers the next save dialog with this name in the folder. Call it before the save command.
    std::string SavedPath(const std::string& name) {
        host.QueueFileToSave(folder.PathOf(name));
        return folder.PathOf(name);
    }

    // As a member it exists before the constructor body runs, which takes its path for AppDir.
    TempFolder folder;
};

TEST_F(FileCommands, CtrlSAndCtrlLKeepTheWholeState) {
    DoSomeWork();
    SavedPath("work.daw");
    Key('S', ModifierCtrl);
    // The dialog starts in AppDir itself, since this test makes no data folder.
    const FileDialogSetup dialog{"Data files (*.daw)|*.daw", t.AppDir, "daw"};
    ASSERT_EQ(host.SaveDialogs(), std::vector{dialog});
    EXPECT_EQ(t.CurrentFileName, "work.daw");
    EXPECT_EQ(t.CurrentPath, folder.PathOf("work.daw"));
    EXPECT_TRUE(folder.Read("work.daw").starts_with("Kazumado-WireDataFile\r\r\r"));
    EXPECT_TRUE(folder.Read("work.daw").ends_with("\rend DATA\r\r\n"));

    t.CurrentFileName = "work.daw";
    const std::vector<std::string> saved = State();
    // The tables are cleared and the window moved away, so whatever matches later must have come
    // from the file.
    ResetAll(t);
    host.MoveWindow(0, 0);
    canvas.ClearOps();
    host.QueueFileToOpen(folder.PathOf("work.daw"));
    Key('L', ModifierCtrl);
    EXPECT_EQ(host.OpenDialogs(), std::vector{dialog});
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_EQ(t.CurrentFileName, "before.dat") << "the name held when the file was written";
    // The file was written before the new name was taken, so it brings back before.dat. Setting
    // the name here makes the two states comparable.
    t.CurrentFileName = "work.daw";
    EXPECT_EQ(State(), saved);
    // The chosen path does not stay in CurrentPath after a load. The state comparison above holds
    // all the same.
    EXPECT_EQ(t.CurrentPath, "KazumadoWK.INI");
    EXPECT_EQ(host.WindowPosition(), (Point{100, 50}));
    EXPECT_EQ(host.ClientSize(), ClientSizeFor(4));
    const WireGeometry link = WireGeometryOf(t, 37);
    const auto arcs = canvas.OpsOfKind(DrawKind::Arc);
    EXPECT_TRUE(std::ranges::any_of(arcs, [&](const DrawOp& op) {
        // The arc must start at the first point computed for link 37, which shows that links
        // beyond slot 36 are both read and drawn.
        return op.from == Point{link.X1, link.Y1};
    })) << "the link read is drawn";
}

TEST_F(FileCommands, StartUpReadsTheSettingsFileAndBackspaceKeepsWorking) {
    DoSomeWork();
    t.PanelSize = 5;
    host.MoveWindow(1700, 900);
    SaveContinuation(w, ContinuationTarget::SettingsFile);
    EXPECT_EQ(t.CurrentPath, folder.PathOf(SettingsFileName));
    EXPECT_TRUE(fs::exists(folder.PathOf(SettingsFileName)));

    // New tables and a new host stand for a second run of the program; only the settings file
    // links it to the first.
    Tables restarted;
    ScriptedHost newHost;
    Workbench next{restarted, canvas, newHost};
    {
        CurrentDirectory cwd(folder.Path());
        FormActivate(next);
    }
    EXPECT_TRUE(newHost.Messages().empty());
    // The temporary path may lead through a symbolic link, while the current directory is reported
    // resolved, hence the canonical form.
    EXPECT_EQ(restarted.AppDir, fs::canonical(folder.Path()).string());
    EXPECT_EQ(restarted.CellValue, t.CellValue);
    EXPECT_EQ(restarted.PanelSize, 5);
    // The saved place (1700, 900) would put the right edge at 1700 + 928 = 2628 on a screen 1920
    // wide. The window moves left to 992 and, by the same rule, up to 269.
    EXPECT_EQ(newHost.WindowPosition(), (Point{1920 - 928, 1080 - 811}))
        << "pulled back so that the whole window is on the screen";
    EXPECT_EQ(newHost.ClientSize(), ClientSizeFor(5));
    // Undo needs the trace from the file: it takes back the 6 at column 4 and leaves the 4 at
    // column 3.
    HandleKey(next, key::Back, ModifierNone);
    EXPECT_EQ(restarted.CellValue[4][1], 0) << "the last typed digit is undone";
    EXPECT_EQ(restarted.CellValue[3][1], 4);
}

TEST_F(FileCommands, StartUpWithoutSettingsFileKeepsTheStartUpValues) {
    Tables fresh;
    Workbench first{fresh, canvas, host};
    {
        CurrentDirectory cwd(folder.Path());
        FormActivate(first);
    }
    EXPECT_EQ(host.Messages(),
              (std::vector<ShownMessage>{{MessageForm::Plain, {}, "Init file オープンに失敗"}}));
    EXPECT_EQ(fresh.AppDir, fs::canonical(folder.Path()).string());
    EXPECT_EQ(fresh.PanelSize, 4);
    // The fixture had put this window at (100, 50), so start-up itself moved it to the corner.
    EXPECT_EQ(host.WindowPosition(), (Point{0, 0}));
}

TEST_F(FileCommands, StartUpRemovesOnlyTheLeftoversOfInterruptedSaves) {
    fs::create_directory(folder.Path() / "data");
    fs::create_directory(folder.Path() / "KazumadoWK.INI.dirABC");
    // A leftover is a settings, .dat or .daw file name followed by a dot and exactly six letters
    // or digits, in the program's folder or in data.
    const std::vector<std::string> leftovers = {"KazumadoWK.INI.a1B2c3", "data/x.dat.Q1w2E3",
                                                "data/y.daw.zzzzzz", "z.daw.000000"};
    // Each name misses the pattern in one way: three characters, a hyphen among six, another file
    // type, no suffix, a directory, seven characters, or a further ending.
    const std::vector<std::string> kept = {
        "KazumadoWK.INI.abc",    "KazumadoWK.INI.abc-12", "notes.txt.a1B2c3", "data/x.dat",
        "KazumadoWK.INI.dirABC", "data/x.dat.a1B2c3d",    "x.dat.a1B2c3.old"};
    for (const std::string& name : leftovers) folder.Write(name, std::string(900, 'x'));
    for (const std::string& name : kept) {
        // The directory KazumadoWK.INI.dirABC already exists and must not be written as a file.
        if (!fs::exists(folder.PathOf(name))) folder.Write(name, "x");
    }
    Tables fresh;
    Workbench first{fresh, canvas, host};
    {
        CurrentDirectory cwd(folder.Path());
        FormActivate(first);
    }
    for (const std::string& name : leftovers) EXPECT_FALSE(fs::exists(folder.PathOf(name))) << name;
    for (const std::string& name : kept) EXPECT_TRUE(fs::exists(folder.PathOf(name))) << name;
}

// Sets an environment variable for the test's run and puts the old value back.
class EnvironmentVariable {
  public:
    EnvironmentVariable(const char* name, const std::string& value) : name_(name) {
        // The value is copied into a string, because the pointer from getenv may stop being valid
        // once the variable is changed.
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~EnvironmentVariable() {
        // A variable that was not set before is removed again, which is not the same as leaving it
        // empty.
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(FileCommands, StartedFromTheHomeFolderItKeepsItsFilesInTheUserDataFolder) {
    const fs::path home = folder.Path();
    const fs::path userFolder = home / "share" / "kazumado";
    EnvironmentVariable homeVariable("HOME", home.string());
    // The program's folder is expected below XDG_DATA_HOME. Both variables point into the
    // temporary folder, which keeps the test out of the real user folder.
    EnvironmentVariable xdgVariable("XDG_DATA_HOME", (home / "share").string());
    Tables fresh;
    Workbench first{fresh, canvas, host};
    {
        CurrentDirectory cwd(home);
        FormActivate(first);
    }
    EXPECT_EQ(fresh.AppDir, userFolder.string());
    EXPECT_TRUE(fs::is_directory(userFolder / "data")) << "created for the file dialogs";
    // Elsewhere a missing settings file brings a message, as the test without one shows; in the
    // user data folder it does not.
    EXPECT_TRUE(host.Messages().empty()) << "a first start has nothing to continue from";
    SaveContinuation(first, ContinuationTarget::SettingsFile);
    EXPECT_TRUE(fs::exists(userFolder / SettingsFileName));
    EXPECT_FALSE(fs::exists(home / SettingsFileName)) << "nothing is left in the home folder";
}

TEST_F(FileCommands, AnUnreadableSettingsFileInTheUserDataFolderIsStillTold) {
    const fs::path home = folder.Path();
    EnvironmentVariable homeVariable("HOME", home.string());
    // An empty XDG_DATA_HOME counts as unset, so the folder becomes .local/share/kazumado below
    // HOME.
    EnvironmentVariable xdgVariable("XDG_DATA_HOME", "");
    fs::create_directories(home / ".local/share/kazumado");
    // The length 25 is given because the text holds two zero bytes, where a plain C string would
    // end. Those bytes make the file not a text file.
    folder.Write(".local/share/kazumado/KazumadoWK.INI",
                 std::string("Kazumado-WireDataFile\r\0\0\r", 25));
    Tables fresh;
    Workbench first{fresh, canvas, host};
    {
        CurrentDirectory cwd(home);
        FormActivate(first);
    }
    EXPECT_EQ(
        host.Messages(),
        (std::vector<ShownMessage>{
            {MessageForm::Plain, {}, "テキストファイルではありません\rデータは、更新されません"}}));
}

TEST_F(FileCommands, AFirstStartSavesTheStartUpOptionsInTheUsualFormat) {
    const fs::path home = folder.Path();
    EnvironmentVariable homeVariable("HOME", home.string());
    EnvironmentVariable xdgVariable("XDG_DATA_HOME", "");
    Tables fresh;
    Workbench first{fresh, canvas, host};
    {
        CurrentDirectory cwd(home);
        FormActivate(first);
    }
    ASSERT_TRUE(SaveContinuation(first, ContinuationTarget::SettingsFile));
    // Saving leaves the path it wrote in CurrentPath, so the file can be read back from there.
    const TextFile written = ReadTextFile(fresh.CurrentPath, ContinuationMaxLines);
    ASSERT_EQ(written.lines.size(), 176u);
    // Index 132 is the 133rd line, as the list counts from 0.
    EXPECT_EQ(written.lines[132], "000111080001080999") << "the option line";

    Tables restarted;
    ScriptedHost newHost;
    Workbench next{restarted, canvas, newHost};
    {
        CurrentDirectory cwd(home);
        FormActivate(next);
    }
    EXPECT_TRUE(newHost.Messages().empty());
    EXPECT_EQ(std::tuple(restarted.NiceLoopMaxLinks, restarted.NiceLoopHideRedundant),
              std::tuple(8, 1));
}

TEST_F(FileCommands, ContinuationFilesThatAreRefused) {
    // The tag line and 292 more lines make 293, one over the limit.
    const std::string tooManyLines = [] {
        std::string text = "Kazumado-WireDataFile\r";
        for (int i = 0; i < 292; ++i) text += "0\r";
        return text;
    }();
    // The window is at (100, 50), so the positioned message at (113, 245) lies 13 right and 195
    // down, and the captioned ones 12 right and 195 down.
    const std::vector<RefusedFile> cases = {
        {"cancelled", std::nullopt, {MessageForm::PositionedOk, {113, 245}, OpenFailed}, false},
        {"not the tag",
         "Kazumado-WireDataFile2\r\r\r\r5\r",
         {MessageForm::Captioned, {112, 245}, NotOurFile},
         true},
        {"empty", "", {MessageForm::Captioned, {112, 245}, NotOurFile}, true},
        {"293 lines",
         tooManyLines,
         {MessageForm::Plain, {}, "行数が 292 行を超えています\rデータは、更新されません"},
         true},
        {"too large",
         std::string(MaxTextFileBytes + 1, '0'),
         {MessageForm::Plain, {}, "ファイルが大きすぎます\rデータは、更新されません"},
         false},
        {"binary",
         std::string("Kazumado-WireDataFile\r\0\0\r", 25),
         {MessageForm::Plain, {}, "テキストファイルではありません\rデータは、更新されません"},
         false},
    };
    ExpectRefused(cases, "case.daw",
                  [](Workbench& w) { LoadContinuation(w, ContinuationTarget::ChosenFile); });
}

TEST_F(FileCommands, ABadCharacterStopsTheReadingButShowsWhatWasTaken) {
    DoSomeWork();
    t.PanelSize = 6;
    std::vector<std::string> lines = ContinuationLines(t, {10, 20});
    // Damages the 61st line in its last character. The board, the block mode and the panel size
    // have been read by then, the options have not.
    lines[60] = "00000000x";
    folder.Write("bad.daw", TextFileBytes(lines));
    const Grid<std::int32_t> board = t.CellValue;
    ResetAll(t);
    // Puts XcycleMaxLinks at 8, where the file holds 11, so the check below can tell that the
    // options were not reached.
    SetStartupOptions(t);
    host.QueueFileToOpen(folder.PathOf("bad.daw"));
    LoadContinuation(w, ContinuationTarget::ChosenFile);
    EXPECT_EQ(host.Messages(),
              (std::vector<ShownMessage>{{MessageForm::Plain, {}, "'x' は整数ではありません"}}));
    EXPECT_EQ(t.CellValue, board);
    EXPECT_EQ(t.BlockMode, BlockMode::Manual);
    EXPECT_EQ(t.XcycleMaxLinks, 8) << "the options come after the bad line";
    EXPECT_EQ(host.WindowPosition(), (Point{10, 20}));
    EXPECT_EQ(host.ClientSize(), ClientSizeFor(6)) << "the window follows the size read";
}

TEST_F(FileCommands, DialogsStartInTheDataFolderOnlyWhereItExists) {
    // The pass without the folder has to come first, because the folder made in the second pass
    // stays.
    for (const bool dataFolder : {false, true}) {
        if (dataFolder) fs::create_directory(folder.Path() / "data");
        const std::string start = dataFolder ? folder.PathOf("data") : t.AppDir;
        ScriptedHost fresh;
        Workbench each{t, canvas, fresh};
        // Each of the four commands below opens one dialog, and every dialog is cancelled; only
        // the folder it starts in matters here.
        fresh.QueueFileToOpen(std::nullopt);
        fresh.QueueFileToOpen(std::nullopt);
        fresh.QueueFileToSave(std::nullopt);
        fresh.QueueFileToSave(std::nullopt);
        OpenWorkingFile(each);
        LoadContinuation(each, ContinuationTarget::ChosenFile);
        SaveWorkingFile(each);
        SaveContinuation(each, ContinuationTarget::ChosenFile);
        for (const auto* dialogs : {&fresh.OpenDialogs(), &fresh.SaveDialogs()}) {
            ASSERT_EQ(dialogs->size(), 2u);
            for (const FileDialogSetup& d : *dialogs) EXPECT_EQ(d.initialFolder, start);
        }
    }
}

TEST_F(FileCommands, ContinueAndEndClosesOnlyAfterTheSettingsFileIsWritten) {
    for (const bool writable : {true, false}) {
        ScriptedHost fresh;
        Workbench each{t, canvas, fresh};
        // The second pass points AppDir at a folder that does not exist, which makes the write
        // fail. The window must then stay open, or the work would be lost.
        t.AppDir = writable ? folder.Path().string() : folder.PathOf("missing");
        TempEndClick(each);
        EXPECT_EQ(fresh.Closed(), writable);
        EXPECT_EQ(fs::exists(folder.PathOf(SettingsFileName)), writable);
        ASSERT_EQ(fresh.Messages().size(), writable ? 0u : 1u);
        if (!writable) {
            EXPECT_TRUE(fresh.Messages()[0].text.starts_with("ファイルを保存できません\r"));
        }
        // Without this the file of the first pass would still be there when the second checks that
        // none was written.
        fs::remove(folder.PathOf(SettingsFileName));
    }
}

TEST_F(FileCommands, SavesThatWriteNothing) {
    const FileDialogSetup daw{"Data files (*.daw)|*.daw", t.AppDir, "daw"};
    const FileDialogSetup dat{"Data files (*.dat)|*.dat", t.AppDir, "dat"};
    // The folder named missing is not created, so a path was chosen but cannot be written.
    const std::string noFolder = folder.PathOf("missing/x.daw");
    const struct {
        void (*command)(Workbench&);
        FileDialogSetup dialog;
        std::optional<std::string> path;
        std::string messageStart;
    } cases[] = {
        {[](Workbench& w) { SaveContinuation(w, ContinuationTarget::ChosenFile); }, daw,
         std::nullopt, OpenFailed},
        {SaveWorkingFile, dat, std::nullopt, OpenFailed},
        {[](Workbench& w) { SaveContinuation(w, ContinuationTarget::ChosenFile); }, daw, noFolder,
         "ファイルを保存できません\r" + noFolder + "\r"},
        {SaveWorkingFile, dat, noFolder, "ファイルを保存できません\r" + noFolder + "\r"},
    };
    for (const auto& c : cases) {
        ScriptedHost fresh;
        Workbench each{t, canvas, fresh};
        t.CurrentFileName = "kept.dat";
        fresh.QueueFileToSave(c.path);
        c.command(each);
        EXPECT_EQ(fresh.SaveDialogs(), std::vector{c.dialog});
        ASSERT_EQ(fresh.Messages().size(), 1u);
        EXPECT_EQ(fresh.Messages()[0].form, MessageForm::Plain);
        // Only the start is compared; what follows the path in the message is left open.
        EXPECT_TRUE(fresh.Messages()[0].text.starts_with(c.messageStart))
            << fresh.Messages()[0].text;
        EXPECT_EQ(t.CurrentFileName, "kept.dat");
        // A failed save must not leave a partly written file behind either.
        EXPECT_TRUE(folder.Names().empty());
    }
}

TEST_F(FileCommands, WorkingFilesKeepTheBoardOnly) {
    DoSomeWork();
    t.CheckMark[9][9] = 4;
    SavedPath("board.dat");
    SaveWorkingFile(w);
    EXPECT_EQ(t.CurrentFileName, "board.dat");
    const Tables saved = t;

    ResetAll(t);
    // These values are set to see what a load does with them: the panel size stays 6, while the
    // link is removed and both modes go back to None.
    t.PanelSize = 6;
    t.WireUsed[2] = 1;
    t.BlockMode = BlockMode::Manual;
    host.QueueFileToOpen(folder.PathOf("board.dat"));
    OpenWorkingFile(w);
    EXPECT_EQ(host.OpenDialogs()[0].filter, "Data files (*.dat)|*.dat");
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_EQ(t.CellValue, saved.CellValue);
    EXPECT_EQ(t.InitialSet, saved.InitialSet);
    EXPECT_EQ(t.CheckMark, saved.CheckMark);
    EXPECT_EQ(t.PanelSize, 6);
    // Here the name is that of the file opened, unlike a continuation file, which brings the name
    // stored in it.
    EXPECT_EQ(t.CurrentFileName, "board.dat");
    EXPECT_EQ(t.CurrentPath, folder.PathOf("board.dat"));
    EXPECT_EQ(t.WireUsed[2], 0);
    EXPECT_EQ(std::pair(t.BlockMode, t.AnswerMode), std::pair(BlockMode::None, AnswerMode::None));
    EXPECT_EQ(t.TraceLen, 2) << "the two typed digits";
}

TEST_F(FileCommands, WorkingFilesThatAreRefused) {
    // The literal is split because a hex escape takes in every hex digit that follows, and the F
    // of File would join \xab. The tag and three empty lines make the size line the 5th.
    const std::string header =
        "\x90\x94\x93\xc6Working\x8a\xc2\x8b\xab"
        "File\r\r\r\r";
    // Each row is nine digits and a return, 10 characters. With the 5 lines up to the size and 5
    // empty ones at the end, 33 rows give 43 lines, one too many.
    const std::string rows = [] {
        std::string text;
        for (int i = 0; i < 33; ++i) text += "999999999\r";
        return text;
    }();
    const std::vector<RefusedFile> cases = {
        {"cancelled", std::nullopt, {MessageForm::Captioned, {112, 245}, OpenFailed}, false},
        {"not the tag", "数独\r", {MessageForm::Captioned, {112, 245}, NotADataFile}, true},
        {"43 lines",
         header + "4\r" + rows + "\r\r\r\r\r",
         {MessageForm::Plain, {}, "行数が 42 行を超えています\rデータは、更新されません"},
         true},
        {"size line not a number",
         header + "four\r\r\r" + rows,
         {MessageForm::Plain, {}, "case.dat の 5 行目: 'four' は整数ではありません"},
         false},
        {"a bad cell in the second row",
         header + "4\r\r\r123456789\r12?456789\r" + rows,
         {MessageForm::Plain, {}, "case.dat の 9 行目: '?' は整数ではありません"},
         false},
        {"a short mark row",
         header + "4\r\r\r" + rows.substr(0, 10 * 30) + "1234\r",
         {MessageForm::Plain, {}, "case.dat の 38 行目: '' は整数ではありません"},
         false},
    };
    ExpectRefused(cases, "case.dat", OpenWorkingFile);
}

TEST_F(FileCommands, NamesShiftJisCannotHoldStillSaveAndLoad) {
    DoSomeWork();
    const std::string path = SavedPath("名前😀.daw");
    Key('S', ModifierCtrl);
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(t.CurrentFileName, "名前😀.daw");
    SaveContinuation(w, ContinuationTarget::SettingsFile);
    const std::string settings = folder.Read(SettingsFileName);
    // The file on disk keeps its full name; only the name stored inside is converted to Shift_JIS,
    // where the emoji has no code.
    EXPECT_NE(settings.find("\r\x96\xbc\x91\x4f?.daw\r\rKazumadoWK.INI\r"), std::string::npos)
        << "the emoji is written as a question mark";

    host.QueueFileToOpen(path);
    ResetAll(t);
    Key('L', ModifierCtrl);
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_EQ(t.CellValue[3][1], 4);
    {
        CurrentDirectory cwd(folder.Path());
        LoadContinuation(w, ContinuationTarget::SettingsFile);
    }
    EXPECT_TRUE(host.Messages().empty());
    // The name read back has the question mark, so it no longer matches the file on disk, though
    // the board loads as usual.
    EXPECT_EQ(t.CurrentFileName, "名前?.daw");
}

}  // namespace
}  // namespace kz
