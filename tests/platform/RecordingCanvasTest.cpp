/*
 * Checks the canvas that records drawing calls so that tests can look at them afterwards. Setting
 * a pen, brush, font or position adds no operation, but changes the state that later operations
 * take with them. Lines depend on a running pen position, and queries filter the recorded list by
 * kind, colour or place.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/RecordingCanvas.h"

namespace kz {
namespace {

// Ten calls leave only four operations: the rectangle, two texts and the arc. Each must hold its
// own copy of pen, brush and font, or the later setters would alter what was recorded before.
TEST(RecordingCanvas, EachOperationKeepsTheStateInEffectWhenItRan) {
    RecordingCanvas canvas;
    canvas.SetPen({.colour = clGray, .width = 1});
    canvas.SetBrush({.colour = clGray});
    canvas.FillRect(4, 344, 139, 438);
    canvas.SetFont({.face = "ＭＳ　ゴシック", .height = 14, .colour = clWhite});
    canvas.TextOut(16, 352, "◇分析対象");
    canvas.SetFontColour(clYellow);
    canvas.TextOut(16, 384, "◆全数ブロック");
    canvas.SetPen(
        {.colour = clBlue, .width = 3, .style = PenStyle::DashDot, .ends = PenEnds::FlatMitred});
    // The first four numbers are the bounding box, the next two the start point and the last two
    // the end point. The box may reach outside the canvas, here up to -285.
    canvas.Arc(99, -285, 443, 59, 207, 47, 335, 47);

    const std::vector<DrawOp>& ops = canvas.Ops();
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[0].box, (Rect{4, 344, 139, 438}));
    EXPECT_EQ(ops[0].brush.colour, clGray);
    EXPECT_EQ(ops[1].font.colour, clWhite) << "a later font change must not reach an earlier op";
    EXPECT_EQ(ops[2].font.colour, clYellow);
    EXPECT_EQ(ops[2].font.face, "ＭＳ　ゴシック") << "a colour change keeps the face";
    EXPECT_EQ(ops[2].font.height, 14);
    // The blue pen is set only after this text was drawn, so the grey one from the start is still
    // in effect.
    EXPECT_EQ(ops[2].pen.colour, clGray);
    EXPECT_EQ(ops[3].kind, DrawKind::Arc);
    EXPECT_EQ(ops[3].from, (Point{207, 47}));
    EXPECT_EQ(ops[3].to, (Point{335, 47}));
    EXPECT_EQ(ops[3].pen.style, PenStyle::DashDot);
    EXPECT_EQ(ops[3].pen.ends, PenEnds::FlatMitred);
    EXPECT_EQ(ops[3].pen.width, 3);
}

TEST(RecordingCanvas, LinesRunFromThePenPosition) {
    RecordingCanvas canvas;
    canvas.MoveTo(240, 80);
    canvas.LineTo(302, 80);
    canvas.LineTo(302, 142);
    // Line also moves the pen, to its own end point. The LineTo after it therefore starts at
    // (175,591) and not at (302,142), where the previous LineTo stopped.
    canvas.Line(175, 15, 175, 591);
    canvas.LineTo(750, 591);

    // MoveTo leaves no line behind, so five calls give four lines.
    const std::vector<DrawOp> lines = canvas.OpsOfKind(DrawKind::Line);
    ASSERT_EQ(lines.size(), 4u);
    const std::vector<std::pair<Point, Point>> expected = {
        {{240, 80}, {302, 80}},
        {{302, 80}, {302, 142}},
        {{175, 15}, {175, 591}},
        {{175, 591}, {750, 591}},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(lines[i].from, expected[i].first) << "line " << i;
        EXPECT_EQ(lines[i].to, expected[i].second) << "line " << i;
    }
    EXPECT_EQ(canvas.PenPosition(), (Point{750, 591}));
}

TEST(RecordingCanvas, QueriesPickTheMatchingOperations) {
    RecordingCanvas canvas;
    canvas.SetBrush({.colour = clWhite});
    canvas.FillRect(0, 0, 768, 608);
    canvas.SetBrush({.colour = clBlue});
    canvas.FillRect(168, 8, 759, 599);
    // The colour is white again but the style is Clear, so a query that looked at the colour alone
    // would wrongly return this rectangle as well.
    canvas.SetBrush({.colour = clWhite, .style = BrushStyle::Clear});
    canvas.FillRect(1, 1, 2, 2);
    // The blanks and the name go to the same place. Both are kept in the order drawn, since the
    // later text does not replace the earlier one in the record.
    canvas.TextOut(16, 96, std::string(24, ' '));
    canvas.TextOut(16, 112, "見積解法時間：12 分");
    canvas.TextOut(16, 96, "sample.dat");
    canvas.Flush();

    EXPECT_EQ(canvas.FilledRects(clWhite), (std::vector<Rect>{{0, 0, 768, 608}}))
        << "a clear brush paints nothing";
    EXPECT_EQ(canvas.FilledRects(clBlue), (std::vector<Rect>{{168, 8, 759, 599}}));
    EXPECT_EQ(canvas.TextsAt(16, 96),
              (std::vector<std::string>{std::string(24, ' '), "sample.dat"}));
    EXPECT_EQ(canvas.Texts().size(), 3u);
    // Flush is recorded as an operation of its own, which lets a test see where it falls among the
    // drawing calls.
    EXPECT_EQ(canvas.Ops().back().kind, DrawKind::Flush);
}

}  // namespace
}  // namespace kz
