// The canvas of the main window: draws pixel-exact, without antialiasing, into
// an image of the client area that the window shows.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QSize>
#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "platform/Canvas.h"

class QPainter;

namespace kz::qt {

class QtCanvas final : public Canvas {
  public:
    explicit QtCanvas(QSize size);

    // Changes the image size; the picture stays at the top-left, new pixels are white.
    void Resize(QSize size);
    const QImage& Image() const { return image_; }
    // What Flush runs to bring the image to the screen at once.
    void SetPresenter(std::function<void()> presenter) { presenter_ = std::move(presenter); }

    void FillRect(int left, int top, int right, int bottom) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
             int yEnd) override;
    void TextOut(int x, int y, const std::string& text) override;
    void Flush() override;

  protected:
    void DrawLine(Point from, Point to) override;

  private:
    // Starts painting on the image with the current pen and brush.
    void BeginPainting(QPainter& painter);
    // A one-pixel line pixel by pixel: the end point left out whatever the
    // direction, the dash pattern counted in pixels from the start.
    void DrawThinLine(Point from, Point to);
    // A font with its measurements, made once for each face, height, weight and cell width.
    struct PreparedFont {
        QFont font;
        QFontMetrics metrics;
    };
    const PreparedFont& CurrentQtFont();

    QImage image_;
    std::function<void()> presenter_;
    std::map<std::tuple<std::string, int, bool, int>, PreparedFont> fonts_;
};

}  // namespace kz::qt
