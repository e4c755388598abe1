// Files and text dropped on the main window, and the file named on the command
// line, opened as the menu commands open them. The kind of a file is told by
// its content, as the open commands accept it: the continuation tag on the
// first line, the working file's tag, or puzzles in it; the name's extension
// decides nothing.
#pragma once

#include <string>
#include <vector>

#include "app/window/Workbench.h"

namespace kz {

// What one drop brought: the local files, in the order given, and the text.
struct Drop {
    std::vector<std::string> files{};
    std::string text{};
};

// Opens the first file dropped and leaves the others; a drop without files
// pastes its text as "問題の貼り付け" pastes the clipboard's.
void TakeDrop(Workbench& w, const Drop& drop);

// Opens the file at `path` as Ctrl+L, "開く" or "問題集を開く" would open it,
// for a drop and for `kazumado FILE`; a file of none of these kinds is refused
// with a message and changes nothing.
void OpenFileByContent(Workbench& w, const std::string& path);

}  // namespace kz
