#include "app/commands/WalkthroughExport.h"

#include <filesystem>
#include <optional>

#include "app/commands/PuzzleCommands.h"
#include "app/files/FileCommandSupport.h"
#include "app/window/EngineOptions.h"
#include "app/window/WindowMessages.h"
#include "model/BoardText.h"
#include "model/Givens.h"
#include "texts/Catalogue.h"
#include "texts/TextTemplate.h"
#include "walkthrough/WalkthroughHtml.h"

namespace kz {
namespace {

// The givens as 81 characters, '.' for every other cell.
std::string QuestionLine(const Tables& t) {
    Board question = t;
    ClearNonGivens(question);
    return BoardString(question);
}

// Whether the board shows the open collection's puzzle: the name line is then
// that puzzle's.
bool ShowsCollectionPuzzle(const Tables& t) {
    const PuzzleCollection& c = t.Collection;
    return !c.path.empty() &&
           t.CurrentFileName ==
               CollectionNameLine(FileNamePart(c.path), t.CollectionPosition + 1, c.Count());
}

// The current file's name with the extension .html; for a collection's puzzle
// the collection's name and the puzzle's number ("top95-4.html"). None without
// a current file, or for a name line that is no file name.
std::string OfferedName(const Tables& t) {
    if (ShowsCollectionPuzzle(t)) {
        return std::filesystem::path(t.Collection.path).stem().string() + "-" +
               std::to_string(t.CollectionPosition + 1) + ".html";
    }
    if (t.CurrentFileName.empty() || t.CurrentFileName.find('/') != std::string::npos) return "";
    return std::filesystem::path(t.CurrentFileName).replace_extension(".html").string();
}

FileDialogSetup WalkthroughDialog(const Tables& t) {
    return {Tr("HTML ファイル (*.html)|*.html"), DataFolder(t), "html", OfferedName(t)};
}

}  // namespace

void ExportWalkthroughClick(Workbench& w) {
    const std::string puzzle = QuestionLine(w.t);
    if (puzzle.find_first_not_of('.') == std::string::npos) {
        w.host.ShowPlainMessage(
            Tr("設問がありません！\r\r設問の設定で問題を決めてから書き出してください"));
        return;
    }
    const std::optional<std::string> path = w.host.ChooseFileToSave(WalkthroughDialog(w.t));
    if (!path) return;
    const bool highSensitivity = ViewTechniqueOptions(w.t).highSensitivity;
    if (!WriteBytesOrReport(w, *path, WalkthroughHtmlDocument(puzzle, highSensitivity))) return;
    // The path names the file for a user without a browser, to open by hand.
    if (AskQuestion(w.host, Tr("解説を書き出しました\r\rブラウザで開きますか？")) &&
        !w.host.OpenWithDefaultProgram(*path))
        w.host.ShowPlainMessage(
            FillTemplate(Tr("解説を開けませんでした！\r\r{path}"), {{"path", *path}}));
}

}  // namespace kz
