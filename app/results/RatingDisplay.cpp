#include "app/results/RatingDisplay.h"

#include "solve/RatingScore.h"
#include "texts/LevelNames.h"

namespace kz {
namespace {

// Left edge and rows of the panel lines.
constexpr int LineLeft = 16;
constexpr int LevelRow = 352;
constexpr int TimeRow = 368;
constexpr int RankRow = 384;
constexpr int AverageRow = 400;
constexpr int GivensRow = 416;
// The lines are laid out for a fixed-pitch face of 6-pixel half-width cells:
// the longest, 20 cells from LineLeft, ends inside the panel.
constexpr int LineCellWidth = 6;

void DrawResultLines(Canvas& canvas, const RatingPanelLines& lines) {
    canvas.TextOut(LineLeft, TimeRow, "見積時間 ： " + std::to_string(lines.minutes) + "分");
    canvas.TextOut(LineLeft, RankRow,
                   "技ランク   ： " + std::to_string(lines.rank) + " (" +
                       std::to_string(lines.techSweeps) + ")");
    if (lines.showAverage) {
        canvas.TextOut(LineLeft, AverageRow, "確定数    ： " + lines.averageText + "/面");
    }
}

}  // namespace

void DrawRatingPanel(Canvas& canvas, const RatingPanelLines& lines) {
    FillRatingPanel(canvas, clGray);
    canvas.SetFont({"MS ゴシック", 14, clWhite, false, LineCellWidth});
    canvas.TextOut(LineLeft, GivensRow, "設問数    ： " + std::to_string(lines.givens));
    if (lines.showLevel) {
        canvas.TextOut(LineLeft, LevelRow, "難易度    ：  " + std::to_string(lines.level));
    }
    if (lines.showResult) DrawResultLines(canvas, lines);
}

void FillRatingPanel(Canvas& canvas, Rgb colour) {
    canvas.SetPen({colour, 1, PenStyle::Solid});
    canvas.SetBrush({colour, BrushStyle::Solid});
    canvas.FillRect(RatingPanel.left, RatingPanel.top, RatingPanel.right, RatingPanel.bottom);
}

void EraseRatingPanel(Canvas& canvas) {
    FillRatingPanel(canvas, clWhite);
}

std::string RatingMessage(int level) {
    if (level == LevelNotUnique) return "  唯一の解が  \r  存在しません";
    // The three-character name of the hardest level starts one space earlier.
    const std::string indent(level == LevelHardest ? 3 : 4, ' ');
    return "  設問レベル判定  \r\r" + indent + LevelName(level) + "レベル";
}

}  // namespace kz
