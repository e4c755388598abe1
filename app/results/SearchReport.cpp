/*
 * Turns the result code of a finished search into a message placed relative to the main window.
 * The two results with a solution ask whether to show it, and the answer decides whether the board
 * takes a found grid or goes back to its snapshots. The other messages are plain notices that
 * leave the board alone.
 */
#include "app/results/SearchReport.h"

#include <string>

#include "app/window/WindowMessages.h"
#include "texts/Catalogue.h"
#include "texts/TextTemplate.h"

namespace kz {
namespace {

// Questions sit further left than plain notices.
constexpr int QuestionShift = 59;
// Subtracted from the notice's x, so this question opens 13 pixels to the right of the first one,
// shifted by 59.
constexpr int SecondQuestionShift = 46;

std::string RuleViolationText(Cell cell) {
    return FillTemplate(
        Tr("初期設定数値に\rルール違反があります!\r重複マス：({row}行, {column}列)"),
        {{"row", std::to_string(cell.y)}, {"column", std::to_string(cell.x)}});
}

bool AskYes(Host& host, int x, int y, const std::string& text) {
    return host.ShowPositionedMessage(MessageKindYesNo, x, y, text) == MessageYes;
}

// The board changes on either answer, to the solution or back to the snapshots, so the redraw
// follows both.
void ReportUnique(Tables& t, SearchWindow& w, const SearchRun& run, Point at) {
    if (AskYes(w.host, at.x - QuestionShift, at.y,
               Tr("唯一の解が存在します\r解を表示しますか？"))) {
        t.CellValue = run.firstSolution;
    } else {
        RestoreSnapshots(t, run);
    }
    w.redrawBoard();
}

// The board holds the second grid found; the first one is offered next.
void ReportSeveral(Tables& t, SearchWindow& w, const SearchRun& run, Point at) {
    if (!AskYes(w.host, at.x - QuestionShift, at.y,
                Tr("２個以上の解が存在します\r解を表示しますか？"))) {
        RestoreSnapshots(t, run);
        w.redrawBoard();
        return;
    }
    // Paints the second grid before asking about the other one, so the user sees it while
    // deciding. Answering No leaves this grid on the board.
    w.redrawBoard();
    if (AskYes(w.host, at.x - SecondQuestionShift, at.y, Tr("別の解を表示しますか？"))) {
        t.CellValue = run.firstSolution;
        w.redrawBoard();
    }
}

void Notify(Host& host, Point at, const std::string& text) {
    host.ShowPositionedMessage(MessageKindOk, at.x, at.y, text);
}

}  // namespace

void ReportSearch(Tables& t, SearchWindow& window, const SearchRun& run) {
    const Point corner = window.host.WindowPosition();
    const Point at{corner.x + NoticeLeft, corner.y + MessageRow};
    switch (run.result) {
        case SearchUnique:
            ReportUnique(t, window, run, at);
            break;
        case SearchTooFewGivens:
            Notify(window.host, at, Tr("初期設定数が足りません!"));
            break;
        case SearchRuleViolation:
            Notify(window.host, at, RuleViolationText(run.repeated));
            break;
        case SearchTooFewAndViolation:
            Notify(window.host, at, Tr("初期設定数が足りず、\rルール違反があります!"));
            break;
        case SearchNoSolution:
            Notify(window.host, at, Tr("解が存在しません!"));
            break;
        case SearchSeveral:
            ReportSeveral(t, window, run, at);
            break;
        // SearchStopped and SearchLimitReached have no message and end here.
        default:
            break;
    }
}

}  // namespace kz
