// The walkthrough as one self-contained, printable HTML5 document: a section
// per puzzle with its rating, and per step the board picture, the moves in
// words and the explanations of the blocks of rank 2 and above.
#pragma once

#include <string>

#include "model/Board.h"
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

// The section of the question on `board` (its givens only, `puzzle` as 81
// characters), rated and walked with the trials' high sensitivity when asked;
// the board is left as the walk ends.
std::string RatedWalkthroughSection(Board& board, long long line, const std::string& puzzle,
                                    bool highSensitivity);

// The whole document of one question given as 81 characters, its section
// numbered 1: what the board window saves.
std::string WalkthroughHtmlDocument(const std::string& puzzle, bool highSensitivity);

}  // namespace kz
