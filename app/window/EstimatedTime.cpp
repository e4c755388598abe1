/*
 * Writes the estimated minutes into the information panel, setting font, brush and pen itself so
 * earlier drawing has no influence.
 */
#include "app/window/EstimatedTime.h"

#include <string>

#include "texts/Catalogue.h"
#include "texts/TextTemplate.h"

namespace kz {

void ShowEstimatedTime(const Tables& t, Canvas& canvas) {
    canvas.SetFont({"ＭＳ ゴシック", 12, clBlue, false});
    canvas.SetBrush({clWhite, BrushStyle::Solid});
    canvas.SetPen({clBlack, 1});
    // Done before the check, so an old estimate disappears too.
    canvas.TextOut(16, 112, std::string(24, ' '));
    if (t.EstimatedMinutes == NoEstimate) return;
    canvas.TextOut(16, 112,
                   FillTemplate(Tr("見積解法時間：{minutes} 分"),
                                {{"minutes", std::to_string(t.EstimatedMinutes)}}));
}

}  // namespace kz
