/*
 * Runs a rating on a copy of the board, then stores the minutes and the code in the tables and
 * shows them. A silent rating skips the progress and the panel but still updates the time line and
 * the clipboard.
 */
#include "app/results/RatingWindow.h"

#include "app/results/RatingDisplay.h"
#include "app/results/SearchProgressDisplay.h"
#include "app/window/EstimatedTime.h"
#include "app/window/StoppableRun.h"
#include "app/window/WindowMessages.h"
#include "model/Givens.h"

namespace kz {
namespace {

// The closing message stands a little below the usual row.
constexpr int LevelNoticeTop = 190;

void AnnounceLevel(Host& host, int level) {
    const Point corner = host.WindowPosition();
    host.ShowPositionedMessage(MessageKindOk, corner.x + NoticeLeft, corner.y + LevelNoticeTop,
                               RatingMessage(level));
}

}  // namespace

Rating RateDifficulty(Tables& t, SearchWindow& window, RatingMode mode) {
    StoppableRun stoppable(window.host);
    SearchProgress progress = ProgressOnCanvas(window.canvas);
    if (mode == RatingMode::Interactive) progress.stopRequested = stoppable.Poll();
    const bool silent = mode == RatingMode::Silent;
    // Only the copy loses its non-given digits; the user's entries in t stay.
    Board question = t;
    ClearNonGivens(question);
    const RatingReport report =
        RateQuestion(question, mode, t.HighSensitivity == 1, silent ? nullptr : &progress);
    // Leaving here keeps the previous estimate and code, since both are stored further down.
    if (report.stopped) {
        window.redrawBoard();
        return report.rating;
    }
    t.EstimatedMinutes = report.rating.estimatedMinutes;
    t.RatingCode = report.rating.code;
    if (!silent) DrawRatingPanel(window.canvas, report.panel);
    ShowEstimatedTime(t, window.canvas);
    // Flushed before the message, so that the panel can be seen while the message waits for an
    // answer.
    window.canvas.Flush();
    window.host.SetClipboardText(t.RatingCode);
    if (mode == RatingMode::Interactive) {
        AnnounceLevel(window.host, report.rating.level);
        EraseRatingPanel(window.canvas);
        window.canvas.Flush();
    }
    return report.rating;
}

}  // namespace kz
