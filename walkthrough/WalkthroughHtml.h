// The walkthrough as one self-contained, printable HTML5 document: a section
// per puzzle with its rating, and per step the board picture, the moves in
// words and the explanations of the blocks of rank 2 and above.
#pragma once

#include <string>

#include "solve/Rating.h"
#include "walkthrough/Walkthrough.h"

namespace kz {

// The document up to the first puzzle: the head with the screen and print
// styles (A4, no step split across pages).
std::string WalkthroughHtmlOpening();

// One puzzle's section: input line `line`, the puzzle (81 characters), its
// rating and its walk.
std::string WalkthroughHtmlSection(long long line, const std::string& puzzle, const Rating& rating,
                                   const Walkthrough& walk);

std::string WalkthroughHtmlClosing();

}  // namespace kz
