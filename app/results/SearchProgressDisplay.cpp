/*
 * Draws or erases the percentage of a running search, and wraps both actions as callbacks for the
 * search to call. The callbacks hold the canvas by reference, so it must outlive the
 * SearchProgress returned.
 */
#include "app/results/SearchProgressDisplay.h"

#include <string>

#include "texts/Catalogue.h"

namespace kz {

void ShowSearchProgress(Canvas& canvas, int percent, int mode) {
    if (mode == ProgressDraw) {
        Font font = canvas.CurrentFont();
        font.face = "ＭＳ ゴシック";
        font.height = 12;
        font.colour = clBlue;
        canvas.SetFont(font);
        canvas.TextOut(16, 368, Tr("  解析状況"));
        // The spaces around the number overwrite what the previous percentage left.
        canvas.TextOut(16, 384, "    " + std::to_string(percent) + "%    ");
        canvas.SetFontColour(clWhite);
        canvas.Flush();
    } else if (mode == ProgressErase) {
        Pen pen = canvas.CurrentPen();
        pen.colour = clWhite;
        canvas.SetPen(pen);
        canvas.SetBrush({clWhite, BrushStyle::Solid});
        // Reaches down to 406, below the second text row, which ends at 396.
        canvas.FillRect(4, 344, 139, 406);
        canvas.Flush();
    }
}

SearchProgress ProgressOnCanvas(Canvas& canvas) {
    SearchProgress progress;
    progress.advanced = [&canvas](int percent) {
        ShowSearchProgress(canvas, percent, ProgressDraw);
    };
    progress.ended = [&canvas] { ShowSearchProgress(canvas, 0, ProgressErase); };
    return progress;
}

}  // namespace kz
