// A canvas for tests: draws nothing and records every operation together with
// the pen, brush and font in effect when it ran.
#pragma once

#include <string>
#include <vector>

#include "platform/Canvas.h"

namespace kz {

enum class DrawKind { FillRect, Rectangle, Line, Ellipse, Arc, Text, Flush };

struct DrawOp {
    DrawKind kind = DrawKind::Flush;
    // The rectangle of FillRect and Rectangle; the bounding box of Ellipse and Arc.
    Rect box;
    // Line: start and end point. Arc: the start and end points as passed.
    // Text: `from` is the position.
    Point from;
    Point to;
    std::string text;
    Pen pen;
    Brush brush;
    Font font;
};

class RecordingCanvas final : public Canvas {
  public:
    void FillRect(int left, int top, int right, int bottom) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
             int yEnd) override;
    void TextOut(int x, int y, const std::string& text) override;
    void Flush() override;

    // Every operation so far, in the order drawn.
    const std::vector<DrawOp>& Ops() const { return ops_; }
    std::vector<DrawOp> OpsOfKind(DrawKind kind) const;
    // The texts written, in order.
    std::vector<std::string> Texts() const;
    // The texts written at (x, y), in order; the last one is the one left visible.
    std::vector<std::string> TextsAt(int x, int y) const;
    // The rectangles FillRect painted with a solid brush of this colour, in order.
    std::vector<Rect> FilledRects(Rgb colour) const;
    // Forgets the operations; the current pen, brush and font stay.
    void ClearOps() { ops_.clear(); }

  protected:
    void DrawLine(Point from, Point to) override;

  private:
    DrawOp& Record(DrawKind kind);

    std::vector<DrawOp> ops_;
};

}  // namespace kz
