// Puzzles in and out as text: pasting a puzzle from the clipboard, copying the
// board as one line, and working through a puzzle collection file.
#pragma once

#include <cstddef>
#include <string>

#include "app/window/Workbench.h"
#include "model/PuzzleCollection.h"

namespace kz {

// Makes `cells` (81 characters, '1'-'9' a given) the question: the board is
// cleared as "全て新規" does, the digits are set as givens as "設問の設定"
// does, the trace is emptied and the window redrawn; the file-name line shows
// `name`.
void TakeQuestion(Workbench& w, const std::string& cells, const std::string& name);

// "問題の貼り付け" and Ctrl+V: the clipboard's puzzle becomes the question; a
// text that is no puzzle is refused with a message and changes nothing.
void PasteQuestionClick(Workbench& w);
// The same for a text given, such as one dropped on the window.
void PasteQuestionText(Workbench& w, const std::string& text);

// Ctrl+Shift+C: the board as one line of 81 characters, '.' for empty.
void CopyQuestionLine(Workbench& w);

// "問題集を開く": opens a collection chosen in the open dialog and makes its
// first puzzle the question.
void OpenCollectionClick(Workbench& w);
// Opens the collection at `path`; false (after a message) when it is refused,
// and then nothing has changed.
bool OpenCollection(Workbench& w, const std::string& path);
// The same for a collection already indexed (IndexCollection of `path`).
bool OpenIndexedCollection(Workbench& w, const std::string& path, CollectionIndex index);

// Ctrl+PageDown and Ctrl+PageUp: the next and the previous puzzle of the open
// collection, going round from the last to the first and back.
void NextCollectionPuzzle(Workbench& w);
void PreviousCollectionPuzzle(Workbench& w);

// The file-name line of a collection's puzzle: the file name, cut to leave
// room, then "n / N".
std::string CollectionNameLine(const std::string& fileName, std::size_t n, std::size_t count);

}  // namespace kz
