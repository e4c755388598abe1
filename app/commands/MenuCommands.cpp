#include "app/commands/MenuCommands.h"

#include <filesystem>

#include "analysis/TechniqueDriver.h"
#include "app/commands/AnswerCheck.h"
#include "app/files/ContinuationCommands.h"
#include "app/files/FileCommandSupport.h"
#include "app/files/WorkingFileCommands.h"
#include "app/results/RatingWindow.h"
#include "app/results/SearchWindow.h"
#include "app/window/BoardRender.h"
#include "app/window/PanelSize.h"
#include "chains/Wires.h"
#include "model/Givens.h"
#include "model/Trace.h"
#include "packaging/Version.h"
#include "texts/Catalogue.h"
#include "texts/TextTemplate.h"

namespace kz {
namespace {

// The file that printing into a PDF offers, in the data folder.
constexpr const char* PrintFileName = "kazumado.pdf";

void ClearAnalysisRanks(Tables& t) {
    t.MaxWazaRank = 0;
    t.WazaRank = 0;
}

// In the basic and technique modes the redraw runs the technique driver once.
void ChooseBlockMode(Workbench& w, BlockMode mode) {
    w.t.BlockMode = mode;
    MarkModes(w.t);
    RedrawBoard(w);
}

void ChooseAnswerMode(Workbench& w, AnswerMode mode) {
    w.t.AnswerMode = mode;
    MarkModes(w.t);
    RedrawBoard(w);
    DrawNextMoveMarks(w);
}

bool IsFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// A help page: the one under AppDir (a portable copy may carry its own), else
// the installed one; the path under AppDir when neither exists.
std::string HelpPagePath(Workbench& w, const std::string& page) {
    const std::string inAppDir = InAppDir(w.t, page);
    const std::string installed = w.host.InstalledDataFolder();
    if (IsFile(inAppDir) || installed.empty()) return inAppDir;
    const std::string inInstallation = (std::filesystem::path(installed) / page).string();
    return IsFile(inInstallation) ? inInstallation : inAppDir;
}

// The help page in the chosen language: another language's pages stand in a
// folder named by its code ("en/Manual/TopM1.htm"); where that page is
// missing, the Japanese page opens.
std::string LocalHelpPagePath(Workbench& w, const char* page) {
    if (CurrentLanguage() != Language::Japanese) {
        const std::string local =
            HelpPagePath(w, std::string(LanguageCode(CurrentLanguage())) + "/" + page);
        if (IsFile(local)) return local;
    }
    return HelpPagePath(w, page);
}

// Opens a help page with the desktop's browser. A missing page is named by its
// help file; a page that is there but cannot be opened (no browser) is named by
// its full path, so that the user can open it by hand.
void OpenHelp(Workbench& w, const char* page, const std::string& missing) {
    const std::string path = LocalHelpPagePath(w, page);
    w.t.CurrentPath = path;
    if (!IsFile(path)) {
        w.host.ShowPlainMessage(missing);
    } else if (!w.host.OpenWithDefaultProgram(path)) {
        w.host.ShowPlainMessage(
            FillTemplate(Tr("ヘルプを開けませんでした！\r\r{path}"), {{"path", path}}));
    }
}

}  // namespace

void AllResetClick(Workbench& w) {
    ResetAll(w.t);
    ApplyPanelSize(w);
    w.t.EstimatedMinutes = NoEstimate;
    RedrawBoard(w);
}

void Reset1Click(Workbench& w) {
    Tables& t = w.t;
    t.CheckMark = {};
    ClearNonGivens(t);
    RebuildTrace(t);
    ClearAnalysisRanks(t);
    ClearAllWires(t);
    ApplyPanelSize(w);
    RedrawBoard(w);
}

void AnsSetClick(Workbench& w) {
    MakeQuestion(w.t);
    RedrawBoard(w);
}

void MakeQuestion(Tables& t) {
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            const bool filled = t.CellValue[x][y] != 0;
            t.InitialSet[x][y] = filled ? 1 : 0;
            if (filled) t.CheckMark[x][y] = 0;
        }
    }
    t.TraceLen = 0;
    t.BlockMode = BlockMode::None;
    t.AnswerMode = AnswerMode::None;
    MarkModes(t);
    t.CurrentFileName.clear();
    t.CursorX = 5;
    t.CursorY = 5;
    ClearAnalysisRanks(t);
}

void AnsResetClick(Workbench& w) {
    Tables& t = w.t;
    t.InitialSet = {};
    t.CurrentFileName.clear();
    t.CurrentPath.clear();
    t.TraceLen = 0;
    ClearAnalysisRanks(t);
    t.EstimatedMinutes = NoEstimate;
    RedrawBoard(w);
}

void Open1Click(Workbench& w) {
    OpenWorkingFile(w);
    ShowOpenedWorkingFile(w);
}

void ShowOpenedWorkingFile(Workbench& w) {
    w.t.EstimatedMinutes = NoEstimate;
    ApplyPanelSize(w);
    RedrawBoard(w);
}

void SaveAs1Click(Workbench& w) {
    SaveWorkingFile(w);
    RedrawBoard(w);
}

void PrintGClick(Workbench& w) {
    // Beside the files of the file dialogs, not in the home folder.
    w.host.ShowPrinterSetup((std::filesystem::path(DataFolder(w.t)) / PrintFileName).string());
    w.host.PrintClientArea();
}

void TempEndClick(Workbench& w) {
    // After a failed save the window stays open, so that the work is not lost.
    if (SaveContinuation(w, ContinuationTarget::SettingsFile)) w.host.CloseMainWindow();
}

void Exit1Click(Workbench& w) {
    w.host.CloseMainWindow();
}

void NoBlockClick(Workbench& w) {
    ChooseBlockMode(w, BlockMode::None);
}
void BlockBaseClick(Workbench& w) {
    ChooseBlockMode(w, BlockMode::Basic);
}
void WazaBlockClick(Workbench& w) {
    ChooseBlockMode(w, BlockMode::Technique);
}

void ManualClick(Workbench& w) {
    Tables& t = w.t;
    const BlockMode previous = t.BlockMode;
    t.BlockModeMark = BlockMode::Manual;
    t.AnswerModeMark = AnswerMode::None;
    t.AnswerMode = AnswerMode::None;
    DrawNextMoveMarks(w);
    RedrawBoard(w);
    for (int i = 1; i <= FixedMoveCapacity; ++i) t.FixedMoveValue[i] = 0;
    if (previous == BlockMode::None) {
        for (int d = 1; d <= 9; ++d) {
            for (int x = 1; x <= 9; ++x) {
                for (int y = 1; y <= 9; ++y) t.BaseBlockMap[d][x][y] = 1;
            }
        }
    }
    t.BlockMode = BlockMode::Manual;
    RedrawBoard(w);
}

void NoAnswerClick(Workbench& w) {
    ChooseAnswerMode(w, AnswerMode::None);
}

void OneAnswerClick(Workbench& w) {
    if (w.t.BlockMode <= BlockMode::Technique) ChooseAnswerMode(w, AnswerMode::FirstMove);
}

void AllAnswerClick(Workbench& w) {
    if (w.t.BlockMode <= BlockMode::Technique) ChooseAnswerMode(w, AnswerMode::AllMoves);
}

void AnsCheckClick(Workbench& w) {
    if (w.t.AnswerCheckShown == 1) {
        BannerOff(w);
    } else {
        CheckAnswer(w);
    }
}

void CheckDiff(Workbench& w) {
    if (w.t.AnswerCheckShown == 1) BannerOff(w);
    SearchWindow window = SearchWindowOf(w);
    RateDifficulty(w.t, window, RatingMode::Interactive);
}

void FindAnswer0Click(Workbench& w) {
    if (w.t.AnswerCheckShown == 1) BannerOff(w);
    SearchWindow window = SearchWindowOf(w);
    SearchSolutions(w.t, window, SearchMode::Interactive, SearchLimit::Unlimited);
}

void TraceClick(Workbench& w) {
    TraceBack(w.t);
    RedrawBoard(w);
}

void RedoClick(Workbench& w) {
    TraceRedo(w.t);
    RedrawBoard(w);
}

void helpClick(Workbench& w) {
    OpenHelp(w, "Manual/TopM1.htm", Tr("ヘルプファイルが見つかりません！\r\rKazumadoHelp40.htm"));
}

void HelpWazaClick(Workbench& w) {
    OpenHelp(w, "WazaDoc/TopW1.htm", Tr("ヘルプファイルが見つかりません！\r\rKazumadoHelpW40.htm"));
}

void KaihouClick(Workbench& w) {
    OpenHelp(w, "Kaihou/KaihouTop.htm",
             Tr("解法の手引きが見つかりません！\r\rKazumadoKaihou41.htm"));
}

std::string VersionText() {
    return FillTemplate(Tr("カズマド   (Ver. {version})\r\rカズマド プロジェクト"),
                        {{"version", std::string(ProgramVersion)}});
}

void versionClick(Workbench& w) {
    RedrawBoard(w);
    const Point pos = w.host.WindowPosition();
    w.host.ShowPositionedMessage(MessageKindOk, pos.x - 18, pos.y + 190, VersionText());
}

}  // namespace kz
