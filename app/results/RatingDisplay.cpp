#include "app/results/RatingDisplay.h"

#include "solve/RatingScore.h"
#include "texts/LevelNames.h"

namespace kz {
namespace {

// Rows of the panel lines.
constexpr int LevelRow = 352;
constexpr int TimeRow = 368;
constexpr int RankRow = 384;
constexpr int AverageRow = 400;
constexpr int GivensRow = 416;

void DrawResultLines(Canvas& canvas, const RatingPanelLines& lines) {
    canvas.TextOut(PanelLineLeft, TimeRow, "見積時間 ： " + std::to_string(lines.minutes) + "分");
    canvas.TextOut(PanelLineLeft, RankRow,
                   "技ランク   ： " + std::to_string(lines.rank) + " (" +
                       std::to_string(lines.techSweeps) + ")");
    if (lines.showAverage) {
        canvas.TextOut(PanelLineLeft, AverageRow, "確定数    ： " + lines.averageText + "/面");
    }
}

}  // namespace

void DrawRatingPanel(Canvas& canvas, const RatingPanelLines& lines) {
    FillRatingPanel(canvas, clGray);
    canvas.SetFont({"MS ゴシック", 14, clWhite, false, PanelLineCellWidth});
    canvas.TextOut(PanelLineLeft, GivensRow, "設問数    ： " + std::to_string(lines.givens));
    if (lines.showLevel) {
        canvas.TextOut(PanelLineLeft, LevelRow, "難易度    ：  " + std::to_string(lines.level));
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
