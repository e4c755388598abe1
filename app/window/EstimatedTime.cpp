#include "app/window/EstimatedTime.h"

#include <string>

namespace kz {

void ShowEstimatedTime(const Tables& t, Canvas& canvas) {
    canvas.SetFont({"ＭＳ ゴシック", 12, clBlue, false});
    canvas.SetBrush({clWhite, BrushStyle::Solid});
    canvas.SetPen({clBlack, 1});
    canvas.TextOut(16, 112, std::string(24, ' '));
    if (t.EstimatedMinutes == NoEstimate) return;
    canvas.TextOut(16, 112, "見積解法時間：" + std::to_string(t.EstimatedMinutes) + " 分");
}

}  // namespace kz
