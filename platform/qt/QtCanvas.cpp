/*
 * Draws into an in-memory image with a short-lived painter for each operation, taking the pen,
 * brush and font current at that moment. Lines up to one pixel wide bypass the painter and are set
 * pixel by pixel, which fixes exactly which pixels they cover; wider lines and shapes go through
 * Qt. Text uses fonts cached with their metrics, because building one is slow. Drawing only
 * changes the image; Flush runs the presenter that shows it.
 */
#include "platform/qt/QtCanvas.h"

#include <QFontMetrics>
#include <QList>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "platform/qt/FontMap.h"

namespace kz::qt {

namespace {

QColor ToQColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

// Dash lengths in pixels of the thin pens, and in pen widths of the wide and
// geometric pens, as the desktop's standard pen styles have them.
QList<qreal> DashPattern(PenStyle style, bool thin) {
    // Lengths alternate between drawn and skipped, starting with drawn. An empty list means an
    // unbroken line.
    switch (style) {
        case PenStyle::Dash:
            return thin ? QList<qreal>{18, 6} : QList<qreal>{3, 1};
        case PenStyle::Dot:
            return thin ? QList<qreal>{3, 3} : QList<qreal>{1, 1};
        case PenStyle::DashDot:
            return thin ? QList<qreal>{9, 6, 3, 6} : QList<qreal>{3, 1, 1, 1};
        default:
            return {};
    }
}

// The thin pens keep the desktop's pixel patterns; wider and geometric pens
// scale theirs with the width.
QList<qreal> DashPatternOf(const Pen& pen) {
    return DashPattern(pen.style, pen.ends == PenEnds::Round && pen.width <= 1);
}

QPen ToQPen(const Pen& pen) {
    if (pen.style == PenStyle::None) return QPen(Qt::NoPen);
    // Qt measures dash patterns in pen widths, so a width of 1 makes the thin patterns' lengths
    // come out in pixels.
    const int width = pen.width < 1 ? 1 : pen.width;
    QPen qpen(ToQColor(pen.colour), width);
    // Round caps would lengthen each dash by half a pen width at both ends and close the one-width
    // gaps, so broken lines get flat caps.
    const bool roundEnds = pen.ends == PenEnds::Round && pen.style == PenStyle::Solid;
    qpen.setCapStyle(roundEnds ? Qt::RoundCap : Qt::FlatCap);
    qpen.setJoinStyle(pen.ends == PenEnds::FlatMitred ? Qt::MiterJoin : Qt::RoundJoin);
    if (pen.style != PenStyle::Solid) qpen.setDashPattern(DashPatternOf(pen));
    return qpen;
}

// The offset of step i of `steps` along a distance `delta`: i·delta/steps
// rounded to the nearest pixel, halves away from zero.
int StepOffset(int i, int delta, int steps) {
    // Works on the absolute distance, so both directions round alike. For i = 1, delta = -3, steps
    // = 6 it computes 12 / 12 = 1 and returns -1, the half rounded away from zero. The steps must
    // not be 0.
    const int scaled = 2 * i * std::abs(delta) + steps;
    const int offset = scaled / (2 * steps);
    return delta < 0 ? -offset : offset;
}

QBrush ToQBrush(const Brush& brush) {
    if (brush.style == BrushStyle::Clear) return QBrush(Qt::NoBrush);
    return QBrush(ToQColor(brush.colour));
}

// The rectangle whose one-pixel outline covers left..right-1 x top..bottom-1.
QRect OutlineBox(int left, int top, int right, int bottom) {
    // A one-pixel outline drawn by Qt covers one pixel more than the rectangle's width and height.
    // For left 2 and right 6 the width is 3, and the outline covers columns 2 to 5.
    return QRect(left, top, right - left - 1, bottom - top - 1);
}

// Qt's arc angle, in degrees counter-clockwise from three o'clock, of the
// point where the ray from the ellipse's centre through (x, y) meets it.
double ArcAngle(const QRectF& box, int x, int y) {
    // Dividing by the box's size turns the ellipse into a circle, on which Qt counts its angles,
    // and dy is flipped because y grows downwards. In a box 20 wide and 10 high, a point 10 right
    // of and 5 above the centre gives 45 degrees.
    const QPointF centre = box.center();
    const double dx = (x - centre.x()) / box.width();
    const double dy = (centre.y() - y) / box.height();
    return std::atan2(dy, dx) * 180.0 / std::numbers::pi;
}

}  // namespace

QtCanvas::QtCanvas(QSize size) : image_(size, QImage::Format_RGB32) {
    image_.fill(Qt::white);
}

void QtCanvas::Resize(QSize size) {
    if (size == image_.size()) return;
    QImage resized(size, QImage::Format_RGB32);
    resized.fill(Qt::white);
    // A null image cannot be painted on or copied from, so the copy is skipped then. The temporary
    // painter ends with this statement, before the image is moved.
    if (!image_.isNull() && !resized.isNull()) QPainter(&resized).drawImage(0, 0, image_);
    image_ = std::move(resized);
}

// The caller's painter must go out of scope before another one opens on the image, as Qt allows
// one painter at a time on it.
void QtCanvas::BeginPainting(QPainter& painter) {
    painter.begin(&image_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(ToQPen(CurrentPen()));
    painter.setBrush(ToQBrush(CurrentBrush()));
}

void QtCanvas::FillRect(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top || CurrentBrush().style == BrushStyle::Clear) return;
    QPainter painter(&image_);
    painter.fillRect(QRect(left, top, right - left, bottom - top), ToQColor(CurrentBrush().colour));
}

void QtCanvas::Rectangle(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) return;
    QPainter painter;
    BeginPainting(painter);
    // The fill is painted separately over the whole box, so it reaches the last row and column
    // even when the pen draws no outline. The outline then goes on top, with the brush off so that
    // it does not fill again.
    if (CurrentBrush().style == BrushStyle::Solid) {
        painter.fillRect(QRect(left, top, right - left, bottom - top),
                         ToQColor(CurrentBrush().colour));
    }
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(OutlineBox(left, top, right, bottom));
}

void QtCanvas::Ellipse(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) return;
    QPainter painter;
    BeginPainting(painter);
    painter.drawEllipse(OutlineBox(left, top, right, bottom));
}

void QtCanvas::Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
                   int yEnd) {
    // Below two pixels the outline box would have no width or height, and ArcAngle would divide by
    // zero.
    if (right - left < 2 || bottom - top < 2) return;
    const QRectF box = OutlineBox(left, top, right, bottom);
    const double start = ArcAngle(box, xStart, yStart);
    double span = ArcAngle(box, xEnd, yEnd) - start;
    // Counter-clockwise from start to end; equal rays give the whole ellipse.
    while (span <= 0) span += 360.0;
    QPainter painter;
    BeginPainting(painter);
    // Qt takes sixteenths of a degree. A start at 90 and an end at 0 degrees give a span of -90,
    // raised to 270 and passed as 4320.
    painter.drawArc(box, static_cast<int>(std::lround(start * 16)),
                    static_cast<int>(std::lround(span * 16)));
}

void QtCanvas::DrawLine(Point from, Point to) {
    const Pen& pen = CurrentPen();
    // DrawThinLine would take this style's empty dash pattern for a solid line, so it has to be
    // caught here.
    if (pen.style == PenStyle::None) return;
    if (pen.width <= 1) {
        DrawThinLine(from, to);
        return;
    }
    QPainter painter;
    BeginPainting(painter);
    painter.drawLine(from.x, from.y, to.x, to.y);
}

void QtCanvas::DrawThinLine(Point from, Point to) {
    const Pen& pen = CurrentPen();
    const QRgb colour = qRgb(pen.colour.r, pen.colour.g, pen.colour.b);
    const QList<qreal> pattern = DashPatternOf(pen);
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    // One pixel is set per step along the longer axis. From (0, 0) to (4, 2) these are (0, 0), (1,
    // 1), (2, 1) and (3, 2). Equal points give no steps, so StepOffset is not called with 0.
    const int steps = std::max(std::abs(dx), std::abs(dy));
    qsizetype segment = 0;
    int inSegment = 0;
    for (int i = 0; i < steps; ++i) {
        const int x = from.x + StepOffset(i, dx, steps);
        const int y = from.y + StepOffset(i, dy, steps);
        const bool on = pattern.isEmpty() || segment % 2 == 0;
        // Pixels outside the image are skipped but still counted below, so clipping does not shift
        // the dashes.
        if (on && image_.rect().contains(x, y)) image_.setPixel(x, y, colour);
        if (!pattern.isEmpty() && ++inSegment >= pattern[segment]) {
            inSegment = 0;
            segment = (segment + 1) % pattern.size();
        }
    }
}

const QtCanvas::PreparedFont& QtCanvas::CurrentQtFont() {
    const Font& font = CurrentFont();
    // The key holds everything QtFontFor reads. The colour is left out because TextOut sets it on
    // the painter. Map entries stay in place when others are added, so the returned reference
    // remains valid.
    const auto key = std::make_tuple(font.face, font.height, font.bold, font.cellWidth);
    auto it = fonts_.find(key);
    if (it == fonts_.end()) {
        QFont qfont = QtFontFor(font);
        it = fonts_.emplace(key, PreparedFont{qfont, QFontMetrics(qfont)}).first;
    }
    return it->second;
}

void QtCanvas::TextOut(int x, int y, const std::string& text) {
    if (text.empty()) return;
    const auto& [font, metrics] = CurrentQtFont();
    const QString qtext = QString::fromStdString(text);
    QPainter painter(&image_);
    if (CurrentBrush().style == BrushStyle::Solid) {
        // The background takes the requested height, not the font's own line height, which may be
        // smaller.
        painter.fillRect(QRect(x, y, metrics.horizontalAdvance(qtext), CurrentFont().height),
                         ToQColor(CurrentBrush().colour));
    }
    painter.setFont(font);
    painter.setPen(ToQColor(CurrentFont().colour));
    // Qt places text by its baseline, so the ascent is added to make y the top of the line.
    painter.drawText(QPoint(x, y + metrics.ascent()), qtext);
}

void QtCanvas::Flush() {
    if (presenter_) presenter_();
}

}  // namespace kz::qt
