// The difficulty rating as the main window runs it: the search's progress and
// the rating panel on the window's canvas, the closing message beside it.
#pragma once

#include "app/SearchWindow.h"
#include "solve/Rating.h"

namespace kz {

// Rates the question (RateQuestion), draws on the window's canvas as the mode
// says, refreshes the estimated-time line and puts RatingCode on the clipboard.
Rating RateDifficulty(Tables& t, SearchWindow& window, RatingMode mode);

}  // namespace kz
