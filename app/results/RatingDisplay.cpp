/*
 * Paints a difficulty rating into its panel and words the closing message. The background is
 * filled first and the text goes over it: the number of givens is written on each call, the level
 * and the result lines only when their flags in RatingPanelLines are set. Drawing and erasing
 * share one fill routine, which leaves its pen and brush selected on the canvas. Nothing is
 * flushed here, so that is left to the caller.
 */
#include "app/results/RatingDisplay.h"

#include "solve/RatingScore.h"
#include "texts/Catalogue.h"
#include "texts/LevelNames.h"
#include "texts/TextTemplate.h"

namespace kz {
namespace {

// Rows of the panel lines.
constexpr int LevelRow = 352;
// Rows lie 16 pixels apart; the last one, 416 plus the font height of 14, ends at 430, above the
// panel's bottom edge at 438.
constexpr int TimeRow = 368;
constexpr int RankRow = 384;
constexpr int AverageRow = 400;
constexpr int GivensRow = 416;

void DrawResultLines(Canvas& canvas, const RatingPanelLines& lines) {
    canvas.TextOut(
        PanelLineLeft, TimeRow,
        FillTemplate(Tr("見積時間 ： {minutes}分"), {{"minutes", std::to_string(lines.minutes)}}));
    canvas.TextOut(PanelLineLeft, RankRow,
                   FillTemplate(Tr("技ランク   ： {rank} ({sweeps})"),
                                {{"rank", std::to_string(lines.rank)},
                                 {"sweeps", std::to_string(lines.techSweeps)}}));
    if (lines.showAverage) {
        canvas.TextOut(
            PanelLineLeft, AverageRow,
            FillTemplate(Tr("確定数    ： {average}/面"), {{"average", lines.averageText}}));
    }
}

}  // namespace

void DrawRatingPanel(Canvas& canvas, const RatingPanelLines& lines) {
    // The fill must precede the text, which it would otherwise cover.
    FillRatingPanel(canvas, clGray);
    canvas.SetFont({"MS ゴシック", 14, clWhite, false, PanelLineCellWidth});
    canvas.TextOut(
        PanelLineLeft, GivensRow,
        FillTemplate(Tr("設問数    ： {givens}"), {{"givens", std::to_string(lines.givens)}}));
    if (lines.showLevel) {
        canvas.TextOut(
            PanelLineLeft, LevelRow,
            FillTemplate(Tr("難易度    ：  {level}"), {{"level", std::to_string(lines.level)}}));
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
    // Handled before the template, so LevelName is not asked for this code.
    if (level == LevelNotUnique) return Tr("  唯一の解が  \r  存在しません");
    // The three-character name of the hardest level starts one space earlier.
    const std::string indent(level == LevelHardest ? 3 : 4, ' ');
    return FillTemplate(Tr("  設問レベル判定  \r\r{indent}{level}レベル"),
                        {{"indent", indent}, {"level", LevelName(level)}});
}

}  // namespace kz
