/*
 * Turns the outcome of reading or writing a file into a message on w.host, and builds the paths
 * and dialog set-ups the file commands work with. Both writers hand the failure text of the file
 * store to one reporter, so a failed save reads the same for lines and for raw bytes. The folder
 * helpers start from t.AppDir, which therefore has to be set before they are called. The message
 * builders only return text, because their callers choose how and where to show it.
 */
#include "app/files/FileCommandSupport.h"

#include <filesystem>
#include <system_error>

#include "model/ContinuationFile.h"
#include "model/FileStore.h"
#include "texts/Catalogue.h"
#include "texts/TextTemplate.h"

namespace kz {
namespace {

// An empty failure text means the write succeeded; otherwise the text goes into the message as the
// reason.
bool ReportedWrite(Workbench& w, const std::string& path, const WriteFailure& failure) {
    if (failure.empty()) return true;
    w.host.ShowPlainMessage(FillTemplate(Tr("ファイルを保存できません\r{path}\r{failure}"),
                                         {{"path", path}, {"failure", failure}}));
    return false;
}

}  // namespace

std::string DataFolder(const Tables& t) {
    const std::string data = InAppDir(t, "data");
    std::error_code error;
    // With an error code the check does not throw: a folder that is missing or cannot be examined
    // counts as false, and the dialog starts in AppDir.
    return std::filesystem::is_directory(data, error) ? data : t.AppDir;
}

FileDialogSetup DataFileDialog(const Tables& t, const std::string& extension) {
    // For "dat" the filter becomes "Data files (*.dat)|*.dat"; the extension is passed without its
    // dot.
    return {"Data files (*." + extension + ")|*." + extension, DataFolder(t), extension};
}

std::string FileNamePart(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

std::string InAppDir(const Tables& t, const std::string& name) {
    // The name must be relative, since joining an absolute path would drop AppDir.
    return (std::filesystem::path(t.AppDir) / name).string();
}

void RemoveInterruptedSavesInAppDir(const Tables& t) {
    const std::vector<std::string> endings{SettingsFileName,
                                           std::string(".") + WorkingFileExtension,
                                           std::string(".") + ContinuationExtension};
    RemoveInterruptedSaves(t.AppDir, endings);
    // Names the data folder directly, as DataFolder would fall back to AppDir and have it swept
    // twice.
    RemoveInterruptedSaves(InAppDir(t, "data"), endings);
}

bool ReportUnreadableFile(Workbench& w, const TextFile& file, const std::string& path) {
    switch (file.status) {
        case TextFileStatus::Missing:
            w.host.ShowPlainMessage(
                FillTemplate(Tr("ファイルが見つかりません\r{path}"), {{"path", path}}));
            return true;
        case TextFileStatus::Unreadable:
            w.host.ShowPlainMessage(
                FillTemplate(Tr("ファイルを読み込めません\r{path}"), {{"path", path}}));
            return true;
        case TextFileStatus::TooLarge:
            w.host.ShowPlainMessage(Tr("ファイルが大きすぎます\rデータは、更新されません"));
            return true;
        case TextFileStatus::NotText:
            w.host.ShowPlainMessage(Tr("テキストファイルではありません\rデータは、更新されません"));
            return true;
        case TextFileStatus::Read:
        case TextFileStatus::TooManyLines:
            // The caller still has to test for TooManyLines before using the lines.
            return false;
    }
    return false;
}

std::string OpenFailedMessage() {
    return Tr("ファイルオープンに失敗");
}

std::string TooManyLinesMessage(std::size_t maxLines) {
    return FillTemplate(Tr("行数が {lines} 行を超えています\rデータは、更新されません"),
                        {{"lines", std::to_string(maxLines)}});
}

std::string NotAnIntegerMessage(std::string_view text) {
    return FillTemplate(Tr("'{text}' は整数ではありません"), {{"text", std::string(text)}});
}

std::string NotAnIntegerMessage(std::string_view fileName, int lineNumber, std::string_view text) {
    return FillTemplate(Tr("{file} の {line} 行目: '{text}' は整数ではありません"),
                        {{"file", std::string(fileName)},
                         {"line", std::to_string(lineNumber)},
                         {"text", std::string(text)}});
}

bool WriteFileOrReport(Workbench& w, const std::string& path,
                       const std::vector<std::string>& lines) {
    return ReportedWrite(w, path, WriteTextFile(path, lines));
}

bool WriteBytesOrReport(Workbench& w, const std::string& path, std::string_view bytes) {
    return ReportedWrite(w, path, WriteFileBytes(path, bytes));
}

}  // namespace kz
