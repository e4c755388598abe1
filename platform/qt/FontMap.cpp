#include "platform/qt/FontMap.h"

#include <QFontMetrics>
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

// The largest pixel size whose line height does not exceed `height`.
int PixelSizeForHeight(QFont font, int height) {
    int pixelSize = height;
    font.setPixelSize(pixelSize);
    while (pixelSize > 1 && QFontMetrics(font).height() > height) {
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
    qfont.setPixelSize(PixelSizeForHeight(qfont, font.height > 0 ? font.height : 1));
    return qfont;
}

}  // namespace kz::qt
