// Saving and opening working-environment files.
#include "app/files/WorkingFileCommands.h"
#include "app/files/FileCommandSupport.h"
#include "model/FileStore.h"
#include "model/WorkingFile.h"
#include "texts/Catalogue.h"

namespace kz {
namespace {

// Where the messages about opening a working file stand, relative to the window.
constexpr Point MessageOffset{12, 195};

void ShowOpenMessage(Workbench& w, const std::string& text) {
    // The position is asked for at each message, so the offset follows a moved window: one at
    // (100, 50) gets its message at (112, 245).
    const Point window = w.host.WindowPosition();
    w.host.ShowCaptionedMessage(window.x + MessageOffset.x, window.y + MessageOffset.y, text);
}

}  // namespace

void SaveWorkingFile(Workbench& w) {
    Tables& t = w.t;
    // The lines are built before the dialog opens, so the file holds the board as it was when the
    // command was given.
    const std::vector<std::string> lines = WorkingFileLines(t);
    const std::optional<std::string> path =
        w.host.ChooseFileToSave(DataFileDialog(t, WorkingFileExtension));
    if (!path) {
        w.host.ShowPlainMessage(OpenFailedMessage());
        return;
    }
    t.CurrentPath = *path;
    // CurrentPath has already changed by now, even if the write fails; the name shown changes only
    // once the file is written.
    if (WriteFileOrReport(w, *path, lines)) t.CurrentFileName = FileNamePart(*path);
}

void OpenWorkingFile(Workbench& w) {
    const std::optional<std::string> path =
        w.host.ChooseFileToOpen(DataFileDialog(w.t, WorkingFileExtension));
    if (!path) {
        ShowOpenMessage(w, OpenFailedMessage());
        return;
    }
    OpenWorkingFileAt(w, *path);
}

void OpenWorkingFileAt(Workbench& w, const std::string& path) {
    Tables& t = w.t;
    t.CurrentPath = path;
    const TextFile file = ReadTextFile(path, WorkingFileMaxLines);
    // Returns before the name is touched, so the name shown still belongs to the board kept.
    if (ReportUnreadableFile(w, file, path)) return;
    if (file.status == TextFileStatus::TooManyLines) {
        // Here the name is taken although the board stays as it was.
        t.CurrentFileName = FileNamePart(path);
        w.host.ShowPlainMessage(TooManyLinesMessage(WorkingFileMaxLines));
        return;
    }
    // The status decides what follows: NotAnInteger keeps the old name and reports the line number
    // and text at fault, while NotTagged takes the new name and then shows its message beside the
    // window.
    const TakeOverResult result = TakeOverWorkingFile(t, file.lines);
    // A damaged file changes nothing, so the name shown stays that of the board kept.
    if (result.status != TakeOverStatus::NotAnInteger) t.CurrentFileName = FileNamePart(path);
    if (result.status == TakeOverStatus::NotTagged)
        ShowOpenMessage(w, Tr("Data Fileでは、ありません！\rDataは、更新されません"));
    if (result.status == TakeOverStatus::NotAnInteger)
        w.host.ShowPlainMessage(
            NotAnIntegerMessage(FileNamePart(path), result.badLineNumber, result.badText));
}

}  // namespace kz
