#include "app/files/FileCommandSupport.h"

#include <filesystem>
#include <system_error>

#include "model/ContinuationFile.h"
#include "model/FileStore.h"

namespace kz {
namespace {

constexpr const char* DataNotUpdated = "\rデータは、更新されません";

bool ReportedWrite(Workbench& w, const std::string& path, const WriteFailure& failure) {
    if (failure.empty()) return true;
    w.host.ShowPlainMessage("ファイルを保存できません\r" + path + "\r" + failure);
    return false;
}

}  // namespace

std::string DataFolder(const Tables& t) {
    const std::string data = InAppDir(t, "data");
    std::error_code error;
    return std::filesystem::is_directory(data, error) ? data : t.AppDir;
}

FileDialogSetup DataFileDialog(const Tables& t, const std::string& extension) {
    return {"Data files (*." + extension + ")|*." + extension, DataFolder(t), extension};
}

std::string FileNamePart(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

std::string InAppDir(const Tables& t, const std::string& name) {
    return (std::filesystem::path(t.AppDir) / name).string();
}

void RemoveInterruptedSavesInAppDir(const Tables& t) {
    const std::vector<std::string> endings{SettingsFileName,
                                           std::string(".") + WorkingFileExtension,
                                           std::string(".") + ContinuationExtension};
    RemoveInterruptedSaves(t.AppDir, endings);
    RemoveInterruptedSaves(InAppDir(t, "data"), endings);
}

bool ReportUnreadableFile(Workbench& w, const TextFile& file, const std::string& path) {
    switch (file.status) {
        case TextFileStatus::Missing:
            w.host.ShowPlainMessage("ファイルが見つかりません\r" + path);
            return true;
        case TextFileStatus::Unreadable:
            w.host.ShowPlainMessage("ファイルを読み込めません\r" + path);
            return true;
        case TextFileStatus::TooLarge:
            w.host.ShowPlainMessage(std::string("ファイルが大きすぎます") + DataNotUpdated);
            return true;
        case TextFileStatus::NotText:
            w.host.ShowPlainMessage(std::string("テキストファイルではありません") + DataNotUpdated);
            return true;
        case TextFileStatus::Read:
        case TextFileStatus::TooManyLines:
            return false;
    }
    return false;
}

std::string TooManyLinesMessage(std::size_t maxLines) {
    return "行数が " + std::to_string(maxLines) + " 行を超えています" + DataNotUpdated;
}

bool WriteFileOrReport(Workbench& w, const std::string& path,
                       const std::vector<std::string>& lines) {
    return ReportedWrite(w, path, WriteTextFile(path, lines));
}

bool WriteBytesOrReport(Workbench& w, const std::string& path, std::string_view bytes) {
    return ReportedWrite(w, path, WriteFileBytes(path, bytes));
}

}  // namespace kz
