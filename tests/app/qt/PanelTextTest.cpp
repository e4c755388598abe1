// The texts of the rating panel, the explanation panel and the answer banner
// drawn by the Qt canvas: they stay inside their boxes, so that erasing the box
// erases them.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "analysis/ReasonCodes.h"
#include "app/commands/AnswerCheck.h"
#include "app/results/ExplanationPanel.h"
#include "app/results/RatingDisplay.h"
#include "app/window/BoardGeometry.h"
#include "platform/ScriptedHost.h"
#include "platform/qt/QtCanvas.h"
#include "support/InLanguage.h"
#include "support/NumberMasks.h"

namespace kz::qt {
namespace {

// qRgb sets the alpha to 0xFF, so the result compares equal to what QImage::pixel gives for an
// opaque pixel of the same colour.
QRgb ToQRgb(Rgb c) {
    return qRgb(c.r, c.g, c.b);
}

// The right and bottom edges are outside, as for every box here; a box with equal edges therefore
// holds no pixel.
bool Inside(const Rect& box, int x, int y) {
    return x >= box.left && x < box.right && y >= box.top && y < box.bottom;
}

// The pixels outside `box` that are not white: how many and the first one, or
// "" when there are none.
std::string StrayPixels(const QImage& image, const Rect& box) {
    int count = 0;
    std::string first;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (Inside(box, x, y) || image.pixel(x, y) == qRgb(0xFF, 0xFF, 0xFF)) continue;
            // The scan goes row by row, so the position kept is the topmost stray pixel, the
            // leftmost one in its row.
            if (count++ == 0) first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
    }
    return count == 0 ? "" : std::to_string(count) + " pixels from " + first;
}

// Only exact matches count, not the blended pixels at the edge of a glyph. The box has to lie
// within the image, since pixel() is not defined for positions outside it.
int CountColour(const QImage& image, const Rect& box, Rgb colour) {
    int count = 0;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) count += image.pixel(x, y) == ToQRgb(colour);
    }
    return count;
}

// An empty box: every painted pixel is outside it.
const Rect NoBox{0, 0, 0, 0};

TEST(PanelText, RatingLinesStayInThePanelAndGoWithIt) {
    RatingPanelLines shown{.givens = 26,
                           .showLevel = true,
                           .level = 4,
                           .showResult = true,
                           .minutes = 11,
                           .rank = 2,
                           .techSweeps = 0,
                           .showAverage = true,
                           .averageText = "2.6"};
    // Against `shown`, the level grows to two digits, the minutes to five and the sweeps to two,
    // to press the lines against the panel's right edge.
    RatingPanelLines widest{.givens = 81,
                            .showLevel = true,
                            .level = 10,
                            .showResult = true,
                            .minutes = 99999,
                            .rank = 7,
                            .techSweeps = 64,
                            .showAverage = true,
                            .averageText = "10."};
    for (const Language language : {Language::Japanese, Language::English}) {
        const testing::InLanguage chosen(language);
        for (const RatingPanelLines& lines : {shown, widest}) {
            // A new canvas for each set of lines keeps the pixels of one pass out of the next. It
            // is larger than the panel, because text that runs over can only be seen where there
            // is image to hold it.
            QtCanvas canvas(QSize(180, 460));
            DrawRatingPanel(canvas, lines);
            EXPECT_EQ(StrayPixels(canvas.Image(), RatingPanel), "")
                << LanguageCode(language) << ", rank " << lines.rank;
            EXPECT_GT(CountColour(canvas.Image(), RatingPanel, clWhite), 0) << "lines drawn";
            EraseRatingPanel(canvas);
            // With NoBox nothing is exempt: after erasing, a single pixel left anywhere on the
            // canvas fails the test.
            EXPECT_EQ(StrayPixels(canvas.Image(), NoBox), "")
                << LanguageCode(language) << ", rank " << lines.rank;
        }
    }
}

TEST(PanelText, ExplanationLinesStayInThePanel) {
    Tables t;
    QtCanvas canvas(QSize(180, 460));
    ScriptedHost host;
    host.QueueAnswer(false);
    // The workbench is built from the three objects above, so it is declared last and destroyed
    // first.
    Workbench w{t, canvas, host};
    // The widest subset texts: "◆裏４国同盟：Box", "Box 9", "同盟数： 1, 2, 3, 4".
    const SubsetFinding widest{4, true, UnitKind::Box, 9, testing::MaskOf("1234")};
    ExplanationItem item{.code = ReasonSubsetBox, .technique = {ReasonSubsetBox, widest}};
    ShowTechniqueExplanation(w, 9, 9, 9, item);
    // The explanation is held to the same box as the rating lines.
    EXPECT_EQ(StrayPixels(canvas.Image(), RatingPanel), "");
    EXPECT_GT(CountColour(canvas.Image(), RatingPanel, clYellow), 0) << "the item is drawn";
}

// English lines are longer than the panel is wide: they wrap, and the panel
// grows upwards into the empty left column, its foot and sides where they were.
// Closing the explanation clears all of it.
TEST(PanelText, EnglishExplanationLinesWrapInsideThePanel) {
    // Declared before anything is drawn and alive to the end of the test, so that all three items
    // are shown in English.
    const testing::InLanguage english(Language::English);
    const SubsetFinding subset{4, true, UnitKind::Column, 9, testing::MaskOf("1234")};
    const FishFinding jellyFish{FishKind::JellyFish, true, testing::MaskOf("1234"),
                                testing::MaskOf("5678"), 0};
    const FishFinding finned{FishKind::FinnedSwordFish, false, testing::MaskOf("245"),
                             testing::MaskOf("236"), 7};
    const ExplanationItem items[] = {
        {.code = ReasonSubsetColumn, .technique = {ReasonSubsetColumn, subset}},
        {.code = ReasonFishColumns, .technique = {ReasonFishColumns, jellyFish}},
        {.code = ReasonFinnedFishRows, .technique = {ReasonFinnedFishRows, finned}},
    };
    // Only the top differs from RatingPanel: the box may start at row 150, while a pixel past the
    // old sides or foot still counts as stray.
    const Rect grown{RatingPanel.left, 150, RatingPanel.right, RatingPanel.bottom};
    for (const ExplanationItem& item : items) {
        Tables t;
        QtCanvas canvas(QSize(180, 460));
        ScriptedHost host;
        host.QueueAnswer(false);
        Workbench w{t, canvas, host};
        ShowTechniqueExplanation(w, 9, 9, 9, item);
        EXPECT_EQ(StrayPixels(canvas.Image(), grown), "") << "code " << item.code;
        // The strip that only a grown panel reaches, from row 150 down to the panel's usual top.
        // Grey pixels here show that the panel did grow; without this check an explanation that
        // kept its usual height would pass too.
        const Rect aboveThePanel{RatingPanel.left, grown.top, RatingPanel.right, RatingPanel.top};
        EXPECT_GT(CountColour(canvas.Image(), aboveThePanel, clGray), 0) << "code " << item.code;
    }
}

TEST(PanelText, AnswerBannerTextStaysInsideItsFrame) {
    for (int p = 3; p <= 6; ++p) {
        for (int code : {0, 1}) {
            Tables t;
            t.PanelSize = p;
            QtCanvas canvas(QSize(1000, 1000));
            ScriptedHost host;
            Workbench w{t, canvas, host};
            ShowAnswerBanner(w, code);
            // The expected place follows from the panel size. For p = 3 the left edge is BoardLeft
            // + 12 * CellUnit - 64 and the top is BoardTop + 13 * CellUnit - 10, as p / 2 is cut
            // down to 1.
            const int left = BoardLeft + (8 * p * CellUnit) / 2 - 64;
            const int top = BoardTop + 4 * p * CellUnit + (p / 2) * CellUnit - 10;
            const Rect outer{left, top, left + 180, top + 40};
            // The frame is 5 pixels wide at the left and right and 3 at the top and bottom, which
            // leaves 170 by 34 pixels for the text.
            const Rect inner{left + 5, top + 3, left + 175, top + 37};
            const Rgb colour = code == 0 ? clBlue : clRed;
            const QImage& image = canvas.Image();
            EXPECT_EQ(StrayPixels(image, outer), "") << "P " << p << ", code " << code;
            int frame = 0;
            for (int y = outer.top; y < outer.bottom; ++y) {
                for (int x = outer.left; x < outer.right; ++x) {
                    if (!Inside(inner, x, y)) frame += image.pixel(x, y) == ToQRgb(colour);
                }
            }
            // 7200 pixels of the outer box less 5780 of the inner one leave 1420 for the frame. A
            // text background that ran over the frame would replace some of them and lower the
            // count.
            EXPECT_EQ(frame, 180 * 40 - 170 * 34)
                << "the frame is whole, P " << p << ", code " << code;
            EXPECT_GT(CountColour(image, inner, colour), 0) << "the text is drawn";
        }
    }
}

}  // namespace
}  // namespace kz::qt
