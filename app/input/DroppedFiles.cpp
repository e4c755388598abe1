#include "app/input/DroppedFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include "app/commands/MenuCommands.h"
#include "app/commands/PuzzleCommands.h"
#include "app/files/ContinuationCommands.h"
#include "app/files/FileCommandSupport.h"
#include "app/files/WorkingFileCommands.h"
#include "model/ContinuationFile.h"
#include "model/PuzzleCollection.h"
#include "model/ShiftJis.h"
#include "model/WorkingFile.h"
#include "texts/Catalogue.h"
#include "texts/TextTemplate.h"

namespace kz {
namespace {

// More than either tag takes in Shift_JIS.
constexpr std::streamsize FirstLineBytes = 64;

enum class TaggedKind { Continuation, WorkingFile, Untagged };

// The start of the file's first line as text; empty for anything but a
// regular file, so that a pipe or device never blocks the program.
std::string FirstLineStart(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return {};
    std::ifstream in(path, std::ios::binary);
    std::string bytes(FirstLineBytes, '\0');
    in.read(bytes.data(), FirstLineBytes);
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    bytes.resize(std::min(bytes.find_first_of("\r\n"), bytes.size()));
    return DecodeShiftJis(bytes);
}

// The tags as the readers check them: the continuation tag is the whole first
// line, the working file's starts it.
TaggedKind KindByTag(const std::string& path) {
    const std::string line = FirstLineStart(path);
    if (line == ContinuationTag) return TaggedKind::Continuation;
    if (line.starts_with(WorkingFileTag)) return TaggedKind::WorkingFile;
    return TaggedKind::Untagged;
}

void RefuseUnknownKind(Workbench& w, const std::string& path) {
    w.host.ShowPlainMessage(FillTemplate(Tr("開けるファイルではありません\r{file}"
                                            "\r継続ファイル、作業環境ファイル、問題集の"
                                            "\rどれでもありません\rデータは、更新されません"),
                                         {{"file", FileNamePart(path)}}));
}

}  // namespace

void TakeDrop(Workbench& w, const Drop& drop) {
    if (drop.files.empty()) {
        PasteQuestionText(w, drop.text);
    } else {
        OpenFileByContent(w, drop.files.front());
    }
}

void OpenFileByContent(Workbench& w, const std::string& path) {
    switch (KindByTag(path)) {
        case TaggedKind::Continuation:
            OpenContinuationFile(w, path);
            return;
        case TaggedKind::WorkingFile:
            OpenWorkingFileAt(w, path);
            ShowOpenedWorkingFile(w);
            return;
        case TaggedKind::Untagged:
            break;
    }
    CollectionIndex index = IndexCollection(path);
    if (index.status == CollectionStatus::NotText || index.status == CollectionStatus::NoPuzzles) {
        RefuseUnknownKind(w, path);
        return;
    }
    OpenIndexedCollection(w, path, std::move(index));
}

}  // namespace kz
