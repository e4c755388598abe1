// A step's words split into parts that each fit one printed page beside the
// step's board, so that no part is split across pages.
#pragma once

#include <string>
#include <vector>

namespace kz {

// One piece of the words: the moves, or one explanation of a block under its
// heading (a `<dt>`), whose pieces stand together in a `<dl>`.
struct WordsPiece {
    std::string html;
    std::string heading;  // empty for a piece outside any block
    int lines = 0;        // printed lines it takes
};

// Printed lines of `text` in the words' column: a wide character takes two
// places of an ASCII one.
int PrintedLines(const std::string& text);

// The pieces in parts of at most a page's lines each (a piece longer than
// that alone); a part that starts inside a block repeats its heading.
std::vector<std::string> PackWords(const std::vector<WordsPiece>& pieces);

}  // namespace kz
