/*
 * Collects the digits of every column, row and box as bit masks and shows the verdict as a banner.
 * CheckAnswer records the code and the shown flag before drawing; ShowAnswerBanner depends only on
 * the code it is given and the panel size.
 */
#include "app/commands/AnswerCheck.h"

#include "app/window/BoardGeometry.h"
#include "model/DigitBits.h"

namespace kz {
namespace {

// The banner's text is placed in the 8-pixel half-width cells of a fixed-pitch face.
constexpr int BannerCellWidth = 8;

bool EveryUnitComplete(const Tables& t) {
    std::array<unsigned, 10> column{}, row{}, box{};
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            const int d = t.CellValue[x][y];
            // An empty cell adds no bit, so an unfinished board fails just as a wrong one does.
            if (d < 1 || d > 9) continue;
            column[x] |= DigitBit(d);
            row[y] |= DigitBit(d);
            box[static_cast<std::size_t>(BoxNumber(x, y))] |= DigitBit(d);
        }
    }
    for (std::size_t i = 1; i <= 9; ++i) {
        // Nine cells can fill the mask only without a repeat: a row with two 5s must lack another
        // digit.
        if (column[i] != AllDigits || row[i] != AllDigits || box[i] != AllDigits) return false;
    }
    return true;
}

}  // namespace

void CheckAnswer(Workbench& w) {
    w.t.ReasonCode = EveryUnitComplete(w.t) ? 0 : 1;
    w.t.AnswerCheckShown = 1;
    ShowAnswerBanner(w, w.t.ReasonCode);
}

void ShowAnswerBanner(Workbench& w, int code) {
    const int p = w.t.PanelSize;
    const int h = p / 2;
    const Rgb colour = code == 0 ? clBlue : clRed;
    const int left = BoardLeft + (8 * p * CellUnit) / 2 - 64;
    const int top = BoardTop + 4 * p * CellUnit + h * CellUnit - 10;
    w.canvas.SetBrush({colour, BrushStyle::Solid});
    w.canvas.FillRect(left, top, left + 180, top + 40);
    w.canvas.SetBrush({clMenu, BrushStyle::Solid});
    // The inner fill leaves a coloured border, 5 pixels at the sides and 3 above and below.
    w.canvas.FillRect(left + 5, top + 3, left + 180 - 5, top + 40 - 3);
    w.canvas.SetFont({"MS 明朝", 20, colour, false, BannerCellWidth});
    w.canvas.TextOut((8 * p + DigitColumnBase - 5) * BannerCellWidth,
                     (4 * p + BannerRowBase + h) * 16,
                     code == 0 ? "Congratulations!!" : "Error Detected !!");
}

}  // namespace kz
