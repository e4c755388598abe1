/*
 * Turns puzzle text from the clipboard, a caller or a collection file into the question on the
 * board, and copies the board out as text. Pasting and collections both end in TakeQuestion, which
 * is reached only after the text was read successfully, so a refusal leaves the board alone. The
 * open collection and the position in it live in the tables; stepping reads the wanted puzzle from
 * the file again.
 */
#include "app/commands/PuzzleCommands.h"

#include <optional>

#include "app/commands/MenuCommands.h"
#include "app/files/FileCommandSupport.h"
#include "app/window/BoardRender.h"
#include "app/window/PanelSize.h"
#include "app/window/TextFit.h"
#include "model/BoardText.h"
#include "model/PuzzleText.h"
#include "texts/Catalogue.h"
#include "texts/TextTemplate.h"

namespace kz {
namespace {

// The places of the panel's file-name line.
constexpr int NameLinePlaces = 18;

std::string CollectionRefusal(CollectionStatus status, const std::string& path) {
    switch (status) {
        case CollectionStatus::Missing:
            return FillTemplate(Tr("ファイルが見つかりません\r{path}"), {{"path", path}});
        case CollectionStatus::Unreadable:
            return FillTemplate(Tr("ファイルを読み込めません\r{path}"), {{"path", path}});
        case CollectionStatus::TooLarge:
            return Tr("ファイルが大きすぎます\rデータは、更新されません");
        case CollectionStatus::NotText:
            return Tr("テキストファイルではありません\rデータは、更新されません");
        case CollectionStatus::NoPuzzles:
            return FillTemplate(Tr("問題集に問題がありません\r{path}\rデータは、更新されません"),
                                {{"path", path}});
        case CollectionStatus::Read:
            break;
    }
    // Reached for Read, which is no refusal; OpenIndexedCollection asks for a text only for the
    // other statuses.
    return {};
}

// Makes puzzle `index` of the open collection the question; false (after a
// message) when the file no longer gives it.
bool ShowCollectionPuzzle(Workbench& w, std::size_t index) {
    const PuzzleCollection& collection = w.t.Collection;
    // Reading comes before any change, so a file that was moved or altered leaves the position and
    // the board as they were.
    const std::optional<std::string> cells = ReadCollectionPuzzle(collection, index);
    if (!cells) {
        w.host.ShowPlainMessage(
            FillTemplate(Tr("問題集を読み直せません\r{path}"), {{"path", collection.path}}));
        return false;
    }
    w.t.CollectionPosition = index;
    // The index counts from 0 and the name line from 1, so index 0 of 50 shows as "1 / 50".
    TakeQuestion(w, *cells,
                 CollectionNameLine(FileNamePart(collection.path), index + 1, collection.Count()));
    return true;
}

void StepThroughCollection(Workbench& w, bool forward) {
    const std::size_t count = w.t.Collection.Count();
    if (count == 0) return;
    // Brings a stored position that lies beyond the present collection back into range.
    const std::size_t at = w.t.CollectionPosition % count;
    // Going back adds count before subtracting 1, because the unsigned position would wrap at 0:
    // with 5 puzzles, position 0 leads to (0 + 5 - 1) % 5 = 4.
    ShowCollectionPuzzle(w, forward ? (at + 1) % count : (at + count - 1) % count);
}

}  // namespace

void TakeQuestion(Workbench& w, const std::string& cells, const std::string& name) {
    Tables& t = w.t;
    // The old board has to go first, since MakeQuestion turns whatever digits it finds into
    // givens.
    ResetAll(t);
    t.EstimatedMinutes = NoEstimate;
    LoadGivens(t, cells);
    MakeQuestion(t);
    // Set after MakeQuestion, which clears the file name.
    t.CurrentFileName = name;
    ApplyPanelSize(w);
    RedrawBoard(w);
}

void PasteQuestionClick(Workbench& w) {
    PasteQuestionText(w, w.host.ClipboardText());
}

void PasteQuestionText(Workbench& w, const std::string& text) {
    const std::optional<std::string> cells = ParsePastedPuzzle(text);
    if (!cells) {
        w.host.ShowPlainMessage(
            Tr("貼り付けたテキストは問題ではありません"
               "\r\r1 行に 81 マス、または 9 行に 9 マスずつ並んだ問題を"
               "\r貼り付けてください"));
        return;
    }
    TakeQuestion(w, *cells, "");
}

void CopyQuestionLine(Workbench& w) {
    w.host.SetClipboardText(BoardString(w.t));
}

void OpenCollectionClick(Workbench& w) {
    // The folder of the other file dialogs, with the collections' own filter.
    FileDialogSetup setup = DataFileDialog(w.t, "");
    // Replaces only the filter of the shared dialog setup; a cancelled dialog returns no path and
    // changes nothing.
    setup.filter = Tr("問題集 (*.txt *.sdm *.sdk)|*.txt;*.sdm;*.sdk|全てのファイル (*)|*");
    const std::optional<std::string> path = w.host.ChooseFileToOpen(setup);
    if (path) OpenCollection(w, *path);
}

bool OpenCollection(Workbench& w, const std::string& path) {
    return OpenIndexedCollection(w, path, IndexCollection(path));
}

bool OpenIndexedCollection(Workbench& w, const std::string& path, CollectionIndex index) {
    if (index.status != CollectionStatus::Read) {
        w.host.ShowPlainMessage(CollectionRefusal(index.status, path));
        return false;
    }
    // ShowCollectionPuzzle reads from the collection in the tables, so the new one is installed
    // before its first puzzle is tried. The old one is kept aside and put back if that fails;
    // position and board need no such care, as they change only after a successful read.
    PuzzleCollection previous = std::move(w.t.Collection);
    w.t.Collection = std::move(index.collection);
    if (!ShowCollectionPuzzle(w, 0)) {
        w.t.Collection = std::move(previous);
        return false;
    }
    // Told last, when the first puzzle is already on the board; skipped lines do not stop the
    // opening.
    if (index.badLines > 0) {
        w.host.ShowPlainMessage(FillTemplate(Tr("問題ではない行を {lines} 行読み飛ばしました"),
                                             {{"lines", std::to_string(index.badLines)}}));
    }
    return true;
}

void NextCollectionPuzzle(Workbench& w) {
    StepThroughCollection(w, true);
}

void PreviousCollectionPuzzle(Workbench& w) {
    StepThroughCollection(w, false);
}

std::string CollectionNameLine(const std::string& fileName, std::size_t n, std::size_t count) {
    const std::string position = std::to_string(n) + " / " + std::to_string(count);
    // One place is kept for the blank between name and position: "12 / 345" takes 8 of the 18
    // places, which leaves 9 for the name. With none left, the position stands alone.
    const int namePlaces = NameLinePlaces - static_cast<int>(position.size()) - 1;
    if (namePlaces <= 0) return position;
    std::string name = FitToWidth(fileName, namePlaces);
    // Trailing blanks would push the position away from the name. For a name of blanks alone, npos
    // + 1 is 0 and the whole name is erased.
    name.erase(name.find_last_not_of(' ') + 1);
    return name + " " + position;
}

}  // namespace kz
