// What a long exhaustive search reports while it runs, for a caller that shows
// it: the search itself draws nothing.
#pragma once

#include <functional>

namespace kz {

struct SearchProgress {
    // Now and then during a long search: the share done so far, in percent.
    std::function<void(int percent)> advanced;
    // At the end of every search except one that gave up at the placement limit.
    std::function<void()> ended;
    // Asked every few thousand placements of the guessing; true ends the
    // search with SearchStopped.
    std::function<bool()> stopRequested;
};

}  // namespace kz
