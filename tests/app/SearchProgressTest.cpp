/*
 * Checks ShowSearchProgress against a canvas that records its drawing operations. Mode 1 draws two
 * blue lines of text, mode 0 fills the area with white, and mode 2 leaves the canvas alone.
 */
#include <gtest/gtest.h>

#include "app/results/SearchProgressDisplay.h"
#include "platform/RecordingCanvas.h"

namespace kz {
namespace {

TEST(ShowSearchProgress, DrawsCaptionAndPercentInBlueThenTurnsTheFontWhite) {
    RecordingCanvas canvas;
    ShowSearchProgress(canvas, 42, 1);
    const auto texts = canvas.OpsOfKind(DrawKind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].from, (Point{16, 368}));
    EXPECT_EQ(texts[0].text, "  解析状況");
    EXPECT_EQ(texts[1].from, (Point{16, 384}));
    EXPECT_EQ(texts[1].text, "    42%    ");
    for (const DrawOp& op : texts) {
        EXPECT_EQ(op.font.face, "ＭＳ ゴシック");
        EXPECT_EQ(op.font.height, 12);
        EXPECT_EQ(op.font.colour, clBlue);
    }
    // The call leaves the font white, so text drawn afterwards without setting a font would come
    // out white.
    EXPECT_EQ(canvas.CurrentFont().colour, clWhite);
}

TEST(ShowSearchProgress, ModeZeroErasesTheAreaOtherModesDrawNothing) {
    RecordingCanvas canvas;
    ShowSearchProgress(canvas, 42, 0);
    EXPECT_EQ(canvas.FilledRects(clWhite), (std::vector<Rect>{{4, 344, 139, 406}}));
    EXPECT_EQ(canvas.CurrentPen().colour, clWhite);
    // Drops the erase of mode 0, so the empty list below speaks for mode 2 alone.
    canvas.ClearOps();
    ShowSearchProgress(canvas, 42, 2);
    EXPECT_TRUE(canvas.Ops().empty());
}

}  // namespace
}  // namespace kz
