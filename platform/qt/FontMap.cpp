#include "platform/qt/FontMap.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStringList>
#include <array>
#include <string_view>

namespace kz::qt {

namespace {

struct FaceSubstitute {
    std::string_view face;
    const char* family;
    QFont::StyleHint hint;
};

constexpr const char* DefaultFamily = "IPAPGothic";

// Monospaced gothic for the board texts, mincho for the serif face, the
// proportional gothic of the window font, and a sans face metric-compatible
// with Arial for the cell digits.
constexpr std::array<FaceSubstitute, 6> Substitutes{{
    {"ＭＳ ゴシック", "IPAGothic", QFont::TypeWriter},
    {"ＭＳ　ゴシック", "IPAGothic", QFont::TypeWriter},
    {"MS ゴシック", "IPAGothic", QFont::TypeWriter},
    {"MS 明朝", "IPAMincho", QFont::Serif},
    {"ＭＳ Ｐゴシック", DefaultFamily, QFont::SansSerif},
    {"Arial", "Liberation Sans", QFont::SansSerif},
}};

const FaceSubstitute* SubstituteFor(const std::string& face) {
    for (const FaceSubstitute& s : Substitutes) {
        if (s.face == face) return &s;
    }
    return nullptr;
}

// Whether the font's line height stays within `height` and, where a cell width
// is given, a half-width character's advance within `cellWidth`.
bool FitsCell(const QFont& font, int height, int cellWidth) {
    if (QFontMetrics(font).height() > height) return false;
    return cellWidth <= 0 || QFontMetricsF(font).horizontalAdvance(QLatin1Char('0')) <= cellWidth;
}

// The largest pixel size that fits the cell.
int PixelSizeForCell(QFont font, int height, int cellWidth) {
    int pixelSize = height;
    font.setPixelSize(pixelSize);
    while (pixelSize > 1 && !FitsCell(font, height, cellWidth)) {
        font.setPixelSize(--pixelSize);
    }
    return pixelSize;
}

}  // namespace

QString InstalledFamilyFor(const std::string& face) {
    const FaceSubstitute* substitute = SubstituteFor(face);
    return QString::fromLatin1(substitute ? substitute->family : DefaultFamily);
}

QFont QtFontFor(const Font& font) {
    const FaceSubstitute* substitute = SubstituteFor(font.face);
    QFont qfont;
    qfont.setFamilies(
        QStringList{InstalledFamilyFor(font.face), QString::fromLatin1(DefaultFamily)});
    qfont.setStyleHint(substitute ? substitute->hint : QFont::SansSerif, QFont::NoAntialias);
    qfont.setBold(font.bold);
    qfont.setPixelSize(PixelSizeForCell(qfont, font.height > 0 ? font.height : 1, font.cellWidth));
    return qfont;
}

}  // namespace kz::qt
