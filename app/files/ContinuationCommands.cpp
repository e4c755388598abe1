// Saving and reading continuation files and the settings file.
#include <filesystem>
#include <system_error>

#include "app/files/AppFolder.h"
#include "app/files/ContinuationCommands.h"
#include "app/files/FileCommandSupport.h"
#include "app/window/BoardRender.h"
#include "app/window/PanelSize.h"
#include "app/window/WindowOnScreen.h"
#include "model/ContinuationFile.h"
#include "model/FileStore.h"
#include "texts/Catalogue.h"

namespace kz {
namespace {

// Where the messages about a continuation file stand, relative to the window.
constexpr Point OpenFailedOffset{13, 195};
constexpr Point NotOurFileOffset{12, 195};

// The file to read: the settings file in AppDir, or one chosen in the open
// dialog; nothing when there is none to read. A per-user data folder without a
// settings file is a first start with nothing to continue from, and starts
// silently; a folder of the program's own is expected to hold its settings
// file, and its absence is told.
std::optional<std::string> FileToLoad(Workbench& w, ContinuationTarget target) {
    Tables& t = w.t;
    if (target == ContinuationTarget::SettingsFile) {
        const StartupFolder folder = StartupAppDir();
        t.AppDir = folder.path;
        t.CurrentPath = InAppDir(t, SettingsFileName);
        std::error_code error;
        if (std::filesystem::exists(t.CurrentPath, error)) return t.CurrentPath;
        if (!folder.perUser) w.host.ShowPlainMessage(Tr("Init file オープンに失敗"));
        return std::nullopt;
    }
    std::optional<std::string> path =
        w.host.ChooseFileToOpen(DataFileDialog(t, ContinuationExtension));
    const Point window = w.host.WindowPosition();
    if (!path) {
        w.host.ShowPositionedMessage(MessageKindOk, window.x + OpenFailedOffset.x,
                                     window.y + OpenFailedOffset.y, OpenFailedMessage());
        return std::nullopt;
    }
    t.CurrentPath = *path;
    return path;
}

// Reads a chosen continuation file or the settings file.
void ReadContinuation(Workbench& w, const std::string& path, ContinuationTarget target) {
    Tables& t = w.t;
    const TextFile file = ReadTextFile(path, ContinuationMaxLines);
    if (ReportUnreadableFile(w, file, path)) return;
    if (target == ContinuationTarget::ChosenFile) t.CurrentFileName = FileNamePart(path);
    if (file.status == TextFileStatus::TooManyLines) {
        w.host.ShowPlainMessage(TooManyLinesMessage(ContinuationMaxLines));
        return;
    }
    const ContinuationTakeOver taken = TakeOverContinuation(t, file.lines);
    if (taken.result.status == TakeOverStatus::NotTagged) {
        const Point window = w.host.WindowPosition();
        w.host.ShowCaptionedMessage(
            window.x + NotOurFileOffset.x, window.y + NotOurFileOffset.y,
            Tr("適正なファイルでは ありません！\rデータは、更新されません"));
        return;
    }
    const Point window = w.host.WindowPosition();
    const WindowPlacement kept = KeptOnScreen(taken.window, t.PanelSize, w.host.ScreenSize());
    if (kept.left || kept.top) {
        w.host.MoveWindow(kept.left.value_or(window.x), kept.top.value_or(window.y));
    }
    // Also after a reading that stopped midway, so that the window's size and
    // the board drawn match the tables as far as they were taken over.
    ApplyPanelSize(w);
    RedrawBoard(w);
    if (taken.result.status == TakeOverStatus::NotAnInteger)
        w.host.ShowPlainMessage(NotAnIntegerMessage(taken.result.badText));
}

}  // namespace

bool SaveContinuation(Workbench& w, ContinuationTarget target) {
    Tables& t = w.t;
    const std::vector<std::string> lines = ContinuationLines(t, w.host.WindowPosition());
    if (target == ContinuationTarget::SettingsFile) {
        t.CurrentPath = InAppDir(t, SettingsFileName);
        return WriteFileOrReport(w, t.CurrentPath, lines);
    }
    const std::optional<std::string> path =
        w.host.ChooseFileToSave(DataFileDialog(t, ContinuationExtension));
    if (!path) {
        w.host.ShowPlainMessage(OpenFailedMessage());
        return false;
    }
    t.CurrentPath = *path;
    if (!WriteFileOrReport(w, *path, lines)) return false;
    t.CurrentFileName = FileNamePart(*path);
    return true;
}

void LoadContinuation(Workbench& w, ContinuationTarget target) {
    const std::optional<std::string> path = FileToLoad(w, target);
    if (path) ReadContinuation(w, *path, target);
}

void OpenContinuationFile(Workbench& w, const std::string& path) {
    w.t.CurrentPath = path;
    ReadContinuation(w, path, ContinuationTarget::ChosenFile);
}

}  // namespace kz
