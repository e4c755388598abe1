// The difficulty rating as the main window runs it: the search's progress and
// the rating panel on the window's canvas, the closing message beside it.
#pragma once

#include "app/results/SearchWindow.h"
#include "solve/Rating.h"

namespace kz {

// Rates the givens of the board (RateQuestion, with the options' sensitivity),
// draws on the window's canvas as the mode says, keeps the estimated minutes
// and the rating code, refreshes the estimated-time line and puts the code on
// the clipboard. The interactive rating, a command of its own, is a long run
// that Esc or the window's close box end at once: the board is redrawn and
// nothing else is shown or kept (the rating returned is level 0).
Rating RateDifficulty(Tables& t, SearchWindow& window, RatingMode mode);

}  // namespace kz
