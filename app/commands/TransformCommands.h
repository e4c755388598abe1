// The menu commands that transform the board: the shuffle and the exchange of
// two digits chosen by colour marks.
#pragma once

#include "app/window/Workbench.h"
#include "texts/Catalogue.h"

namespace kz {

// "シャッフル": resets the display modes, shuffles and redraws.
void shaflleClick(Workbench& w);

// "数値交換": clears the trace and exchanges the marked digits; redraws only
// when the marks chose two digits, and otherwise says what the command needs.
void ChangeNumClick(Workbench& w);

// What "数値交換" needs: one cell with a digit under each of the colour marks
// Y and B, which only the cells outside the question take.
inline constexpr const char* ExchangeNeedsMarksMessage = TrNoop(
    "数値交換できません\r"
    "数字の入ったマス 2 つに黄 (Y) と水色 (B) の色印を 1 つずつ付けてください\r"
    "(設問のマスには色印を付けられません)");

}  // namespace kz
