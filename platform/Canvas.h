// The immediate-mode drawing surface of a window: a current pen, brush and font
// and the drawing operations that use them. Coordinates are pixels of the
// window's client area; texts are UTF-8.
#pragma once

#include <string>

#include "model/Geometry.h"
#include "platform/Colour.h"

namespace kz {

enum class PenStyle { Solid, Dash, Dot, DashDot, None };

// How the lines of a pen end and join. Round is the ordinary pen; FlatMitred is
// the geometric pen that keeps its dash pattern at every width.
enum class PenEnds { Round, FlatMitred };

struct Pen {
    Rgb colour = clBlack;
    int width = 1;
    PenStyle style = PenStyle::Solid;
    PenEnds ends = PenEnds::Round;

    friend bool operator==(const Pen&, const Pen&) = default;
};

enum class BrushStyle { Solid, Clear };

struct Brush {
    Rgb colour = clWhite;
    BrushStyle style = BrushStyle::Solid;

    friend bool operator==(const Brush&, const Brush&) = default;
};

struct Font {
    // The face as the drawing code names it, e.g. "ＭＳ ゴシック" or "Arial"; the
    // implementation substitutes an installed face of the same kind.
    std::string face = "ＭＳ Ｐゴシック";
    // Pixel height of a line, internal leading included.
    int height = 12;
    Rgb colour = clBlack;
    bool bold = false;
    // Width of a half-width character cell, in pixels, where the text's layout
    // assumes a fixed-pitch face (full-width characters take two cells); the
    // substitute face is made small enough to keep to it. 0: the height alone
    // sets the size.
    int cellWidth = 0;

    friend bool operator==(const Font&, const Font&) = default;
};

class Canvas {
  public:
    virtual ~Canvas() = default;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void SetPen(const Pen& pen) { pen_ = pen; }
    void SetBrush(const Brush& brush) { brush_ = brush; }
    void SetFont(const Font& font) { font_ = font; }
    void SetFontColour(Rgb colour) { font_.colour = colour; }
    void SetFontBold(bool bold) { font_.bold = bold; }
    const Pen& CurrentPen() const { return pen_; }
    const Brush& CurrentBrush() const { return brush_; }
    const Font& CurrentFont() const { return font_; }
    Point PenPosition() const { return penPosition_; }

    // Moves the pen to (x, y) without drawing.
    void MoveTo(int x, int y);
    // Draws a line with the pen from the pen position to (x, y), the end point
    // excluded, and leaves the pen at (x, y).
    void LineTo(int x, int y);
    // MoveTo(x1, y1), then LineTo(x2, y2).
    void Line(int x1, int y1, int x2, int y2);

    // Fills the pixels left..right-1 x top..bottom-1 with the brush; no outline.
    virtual void FillRect(int left, int top, int right, int bottom) = 0;
    // Outlines the same pixels with the pen and fills the inside with the brush.
    virtual void Rectangle(int left, int top, int right, int bottom) = 0;
    // The ellipse inscribed in that box: outline with the pen, inside with the brush.
    virtual void Ellipse(int left, int top, int right, int bottom) = 0;
    // An arc of the ellipse inscribed in the box, drawn with the pen
    // counter-clockwise from where the ray from the centre through
    // (xStart, yStart) meets the ellipse to where the ray through (xEnd, yEnd) does.
    virtual void Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
                     int yEnd) = 0;
    // Writes text in the font with its box's top-left corner at (x, y). With a
    // solid brush the box behind the text is filled with the brush colour
    // (opaque text); with a clear brush only the glyphs are drawn.
    virtual void TextOut(int x, int y, const std::string& text) = 0;
    // Shows everything drawn so far at once, so that progress drawn during a
    // long operation reaches the screen before the operation ends.
    virtual void Flush() = 0;

  protected:
    Canvas() = default;
    // Draws one pen line from `from` to `to`, the end point excluded.
    virtual void DrawLine(Point from, Point to) = 0;

  private:
    Pen pen_;
    Brush brush_;
    Font font_;
    Point penPosition_;
};

}  // namespace kz
