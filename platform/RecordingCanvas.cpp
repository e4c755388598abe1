/*
 * Stores drawing calls as a list of DrawOp entries in ops_ instead of painting them. Record copies
 * the current pen, brush and font into a new entry, so later tool changes leave it untouched, and
 * the calling override adds geometry or text. The queries scan the list and return copies in
 * drawing order.
 */
#include "platform/RecordingCanvas.h"

#include <utility>

namespace kz {

DrawOp& RecordingCanvas::Record(DrawKind kind) {
    DrawOp op;
    op.kind = kind;
    op.pen = CurrentPen();
    op.brush = CurrentBrush();
    op.font = CurrentFont();
    // Callers fill in the returned entry before anything else is recorded, so growth of ops_
    // cannot disturb a reference in use.
    return ops_.emplace_back(std::move(op));
}

void RecordingCanvas::FillRect(int left, int top, int right, int bottom) {
    Record(DrawKind::FillRect).box = {left, top, right, bottom};
}

void RecordingCanvas::Rectangle(int left, int top, int right, int bottom) {
    Record(DrawKind::Rectangle).box = {left, top, right, bottom};
}

void RecordingCanvas::Ellipse(int left, int top, int right, int bottom) {
    Record(DrawKind::Ellipse).box = {left, top, right, bottom};
}

void RecordingCanvas::Arc(int left, int top, int right, int bottom, int xStart, int yStart,
                          int xEnd, int yEnd) {
    DrawOp& op = Record(DrawKind::Arc);
    op.box = {left, top, right, bottom};
    // These are the points that give the ray directions, which need not lie on the arc itself.
    op.from = {xStart, yStart};
    op.to = {xEnd, yEnd};
}

void RecordingCanvas::TextOut(int x, int y, const std::string& text) {
    DrawOp& op = Record(DrawKind::Text);
    op.from = {x, y};
    op.text = text;
}

void RecordingCanvas::Flush() {
    // Recorded in sequence with the drawing, so the list shows what had been drawn before each
    // flush.
    Record(DrawKind::Flush);
}

// Reached through LineTo, so a call of Line leaves one entry and MoveTo leaves none.
void RecordingCanvas::DrawLine(Point from, Point to) {
    DrawOp& op = Record(DrawKind::Line);
    op.from = from;
    op.to = to;
}

std::vector<DrawOp> RecordingCanvas::OpsOfKind(DrawKind kind) const {
    std::vector<DrawOp> found;
    for (const DrawOp& op : ops_) {
        if (op.kind == kind) found.push_back(op);
    }
    return found;
}

std::vector<std::string> RecordingCanvas::Texts() const {
    std::vector<std::string> texts;
    for (const DrawOp& op : ops_) {
        if (op.kind == DrawKind::Text) texts.push_back(op.text);
    }
    return texts;
}

std::vector<std::string> RecordingCanvas::TextsAt(int x, int y) const {
    std::vector<std::string> texts;
    for (const DrawOp& op : ops_) {
        if (op.kind == DrawKind::Text && op.from == Point{x, y}) texts.push_back(op.text);
    }
    return texts;
}

std::vector<Rect> RecordingCanvas::FilledRects(Rgb colour) const {
    std::vector<Rect> rects;
    for (const DrawOp& op : ops_) {
        // Fills with a clear brush are left out even when the colour matches, and so are Rectangle
        // entries.
        if (op.kind == DrawKind::FillRect && op.brush.style == BrushStyle::Solid &&
            op.brush.colour == colour) {
            rects.push_back(op.box);
        }
    }
    return rects;
}

}  // namespace kz
