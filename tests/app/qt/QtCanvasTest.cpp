/*
 * Draws single shapes, lines and texts on a small Qt canvas and checks the resulting image pixel
 * by pixel. The tests fix the edge rules that drawing code depends on: boxes leave out their right
 * and bottom edges, lines leave out their end point, and pens have set widths and dash lengths.
 * All cases share one fixture, which holds the canvas and measures painted pixels as a count, a
 * bounding box or runs along a row. A test that draws several pictures clears the canvas between
 * them, since the measurements cover the whole image.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "platform/qt/QtCanvas.h"

namespace kz::qt {
namespace {

class QtCanvasPixels : public ::testing::Test {
  protected:
    // Back to an all-white image: the picture does not survive shrinking to nothing.
    void Clear() {
        canvas.Resize({0, 0});
        canvas.Resize({120, 80});
    }
    // Painted means not white, so drawing in white is invisible to every measurement built on
    // this.
    bool Painted(int x, int y) const {
        return canvas.Image().pixel(x, y) != qRgb(0xFF, 0xFF, 0xFF);
    }
    bool Is(int x, int y, Rgb c) const { return canvas.Image().pixel(x, y) == qRgb(c.r, c.g, c.b); }
    int CountPainted() const {
        int count = 0;
        for (int y = 0; y < canvas.Image().height(); ++y) {
            for (int x = 0; x < canvas.Image().width(); ++x) count += Painted(x, y) ? 1 : 0;
        }
        return count;
    }
    // The bounding box (left, top, right, bottom) of all painted pixels, right and bottom
    // exclusive.
    Rect PaintedBox() const {
        // Starts inside out, so that the first painted pixel sets all four edges: a lone pixel at
        // (4, 7) gives {4, 7, 5, 8}. On a blank image the box stays {120, 80, 0, 0}.
        Rect box{canvas.Image().width(), canvas.Image().height(), 0, 0};
        for (int y = 0; y < canvas.Image().height(); ++y) {
            for (int x = 0; x < canvas.Image().width(); ++x) {
                if (!Painted(x, y)) continue;
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                       std::max(box.bottom, y + 1)};
            }
        }
        return box;
    }
    // Lengths of the alternating painted and unpainted runs along row y from x = 0.
    std::vector<int> RunsAlongRow(int y, int count) const {
        std::vector<int> runs;
        bool painted = Painted(0, y);
        int length = 0;
        for (int x = 0; x < canvas.Image().width() && static_cast<int>(runs.size()) < count; ++x) {
            if (Painted(x, y) == painted) {
                ++length;
                continue;
            }
            // A run is recorded only when a pixel of the other kind follows it. The run that
            // reaches the right edge of the image is therefore missing, and a row of one kind
            // gives no runs at all.
            runs.push_back(length);
            painted = !painted;
            length = 1;
        }
        return runs;
    }

    QtCanvas canvas{QSize(120, 80)};
};

TEST_F(QtCanvasPixels, FillRectCoversLeftToRightMinusOne) {
    canvas.SetBrush({clRed});
    canvas.FillRect(2, 3, 6, 8);
    // Columns 2 to 5 and rows 3 to 7, 20 pixels in all.
    EXPECT_EQ(CountPainted(), 4 * 5);
    EXPECT_TRUE(Is(2, 3, clRed));
    EXPECT_TRUE(Is(5, 7, clRed));
    EXPECT_EQ(PaintedBox(), (Rect{2, 3, 6, 8}));
}

TEST_F(QtCanvasPixels, EmptyBoxesAndTheClearBrushFillNothing) {
    canvas.SetBrush({clRed});
    // The first box has no width and the second has its bottom above its top. The brush is still
    // solid red here, so only the shape of the boxes can keep them from painting.
    canvas.FillRect(5, 5, 5, 9);
    canvas.FillRect(5, 9, 8, 4);
    canvas.SetBrush({clRed, BrushStyle::Clear});
    canvas.FillRect(2, 3, 6, 8);
    EXPECT_EQ(CountPainted(), 0);
}

TEST_F(QtCanvasPixels, LinesLeaveOutTheirEndPoint) {
    struct Case {
        Point from, to;
    };
    // Rightwards, leftwards, downwards and diagonally: the point left out is the one the line ends
    // at, not the one furthest right or down.
    for (const Case c : {Case{{10, 10}, {30, 10}}, Case{{30, 12}, {10, 12}}, Case{{5, 5}, {5, 40}},
                         Case{{40, 5}, {60, 25}}}) {
        Clear();
        canvas.Line(c.from.x, c.from.y, c.to.x, c.to.y);
        // A line paints one pixel per step along its longer axis, so the diagonal from (40, 5) to
        // (60, 25) has 20.
        const int length = std::max(std::abs(c.to.x - c.from.x), std::abs(c.to.y - c.from.y));
        EXPECT_TRUE(Painted(c.from.x, c.from.y)) << c.from.x << "," << c.from.y;
        EXPECT_FALSE(Painted(c.to.x, c.to.y)) << c.to.x << "," << c.to.y;
        EXPECT_EQ(CountPainted(), length);
        EXPECT_EQ(canvas.PenPosition(), c.to);
    }
}

TEST_F(QtCanvasPixels, PenWidthIsTheLineThickness) {
    for (int width : {1, 2, 3, 5}) {
        Clear();
        canvas.SetPen({clBlack, width});
        canvas.Line(10, 40, 90, 40);
        int thickness = 0;
        // Column 50 lies 40 pixels from either end of the line, so the shape of the ends does not
        // affect the thickness.
        for (int y = 0; y < 80; ++y) thickness += Painted(50, y) ? 1 : 0;
        EXPECT_EQ(thickness, width);
        EXPECT_TRUE(Painted(50, 40)) << width;
    }
}

TEST_F(QtCanvasPixels, PenStylesHaveTheDesktopDashLengths) {
    struct Case {
        Pen pen;
        std::vector<int> runs;
    };
    // The FlatMitred patterns grow with the width: the dash of width 2 is 3 widths on and 1 off,
    // giving 6 and 2, and in the dash-dot of width 3 the dot is one width, 3 pixels. The solid
    // line gives a single run of 100, closed by the unpainted pixel at x = 100.
    const Case cases[] = {
        {{clBlack, 1, PenStyle::Dash}, {18, 6, 18, 6}},
        {{clBlack, 1, PenStyle::Dot}, {3, 3, 3, 3}},
        {{clBlack, 1, PenStyle::DashDot}, {9, 6, 3, 6, 9}},
        {{clBlack, 2, PenStyle::Dash, PenEnds::FlatMitred}, {6, 2, 6, 2}},
        {{clBlack, 3, PenStyle::DashDot, PenEnds::FlatMitred}, {9, 3, 3, 3, 9}},
        {{clBlack, 1, PenStyle::Solid}, {100}},
    };
    for (const Case& c : cases) {
        Clear();
        canvas.SetPen(c.pen);
        canvas.Line(0, 40, 100, 40);
        EXPECT_EQ(RunsAlongRow(40, static_cast<int>(c.runs.size())), c.runs)
            << "style " << static_cast<int>(c.pen.style) << " width " << c.pen.width;
    }
}

TEST_F(QtCanvasPixels, GeometricPenEndsFlatWhereTheRoundPenReachesBeyond) {
    canvas.SetPen({clBlack, 4, PenStyle::Solid, PenEnds::FlatMitred});
    canvas.Line(20, 30, 50, 30);
    EXPECT_EQ(PaintedBox().left, 20);
    EXPECT_EQ(PaintedBox().right, 50);

    Clear();
    canvas.SetPen({clBlack, 4});
    canvas.Line(20, 30, 50, 30);
    // No pen ends are named here, so the default ones apply. How far they reach is left open; they
    // only have to pass the end points.
    EXPECT_LT(PaintedBox().left, 20);
    EXPECT_GT(PaintedBox().right, 50);
}

TEST_F(QtCanvasPixels, EllipsesAndRectanglesFillTheirBoxExactly) {
    canvas.SetPen({clBlue});
    canvas.SetBrush({clYellow});
    canvas.Ellipse(10, 12, 30, 26);
    EXPECT_EQ(PaintedBox(), (Rect{10, 12, 30, 26}));
    EXPECT_TRUE(Is(20, 19, clYellow));
    EXPECT_TRUE(Is(10, 19, clBlue));

    Clear();
    // The pen and brush set before Clear() are still expected to apply, blue for the outline and
    // yellow inside.
    canvas.Rectangle(40, 10, 50, 20);
    EXPECT_EQ(PaintedBox(), (Rect{40, 10, 50, 20}));
    EXPECT_TRUE(Is(49, 19, clBlue));
    EXPECT_TRUE(Is(45, 15, clYellow));
}

TEST_F(QtCanvasPixels, ArcsRunCounterClockwiseFromTheStartRay) {
    // Circle of radius 20 around (30, 30); the rays point right and up.
    auto painted = [&](int xMin, int xMax, int yMin, int yMax) {
        for (int y = yMin; y < yMax; ++y) {
            for (int x = xMin; x < xMax; ++x) {
                if (Painted(x, y)) return true;
            }
        }
        return false;
    };
    // The box spans 10 to 50, as 51 is left out, which puts the centre at (30, 30). From the ray
    // to the right counterclockwise to the ray upwards is one quarter.
    canvas.Arc(10, 10, 51, 51, 60, 30, 30, 0);
    EXPECT_TRUE(painted(32, 52, 8, 28));    // upper right
    EXPECT_FALSE(painted(32, 52, 32, 52));  // lower right
    EXPECT_FALSE(painted(8, 28, 8, 52));    // left half

    Clear();
    // The same rays swapped give the other three quarters.
    canvas.Arc(10, 10, 51, 51, 30, 0, 60, 30);
    EXPECT_FALSE(painted(32, 52, 8, 28));
    EXPECT_TRUE(painted(32, 52, 32, 52));
    EXPECT_TRUE(painted(8, 28, 8, 52));
}

TEST_F(QtCanvasPixels, OpaqueTextFillsItsBoxAndClearTextOnlyDrawsGlyphs) {
    const int height = 24;
    canvas.SetFont({"Arial", height, clBlack});
    canvas.SetBrush({clYellow});
    canvas.TextOut(10, 10, "1");
    // Kept from the opaque drawing as the limit for the glyphs drawn below. Its right edge is not
    // compared with a number, because it depends on the font in use.
    const Rect box = PaintedBox();
    EXPECT_EQ(box.left, 10);
    EXPECT_EQ(box.top, 10);
    EXPECT_EQ(box.bottom, 10 + height);
    EXPECT_TRUE(Is(10, 10, clYellow));
    EXPECT_TRUE(Is(10, 10 + height - 1, clYellow));

    Clear();
    canvas.SetBrush({clYellow, BrushStyle::Clear});
    canvas.TextOut(10, 10, "1");
    EXPECT_GT(CountPainted(), 0);
    EXPECT_FALSE(Is(10, 10, clYellow));
    EXPECT_FALSE(Painted(10, 10));
    const Rect glyphs = PaintedBox();
    EXPECT_GE(glyphs.left, box.left);
    EXPECT_LE(glyphs.right, box.right);
    EXPECT_GE(glyphs.top, box.top);
    EXPECT_LE(glyphs.bottom, box.bottom);
}

TEST_F(QtCanvasPixels, ResizeKeepsThePictureAndWhitensNewPixels) {
    canvas.SetBrush({clRed});
    canvas.FillRect(0, 0, 120, 80);
    canvas.Resize({150, 90});
    // (119, 79) is the last pixel of the old picture; the two below lie in the first new column
    // and the first new row.
    EXPECT_TRUE(Is(119, 79, clRed));
    EXPECT_FALSE(Painted(120, 79));
    EXPECT_FALSE(Painted(119, 80));
}

}  // namespace
}  // namespace kz::qt
