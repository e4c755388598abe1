#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>

#include "platform/qt/FontMap.h"

namespace kz::qt {
namespace {

TEST(FontMap, FaceNamesResolveToInstalledFaces) {
    struct Case {
        const char* face;
        const char* family;
    };
    for (const Case c : {Case{"ＭＳ ゴシック", "IPAGothic"}, Case{"ＭＳ　ゴシック", "IPAGothic"},
                         Case{"MS ゴシック", "IPAGothic"}, Case{"MS 明朝", "IPAMincho"},
                         Case{"ＭＳ Ｐゴシック", "IPAPGothic"}, Case{"Arial", "Liberation Sans"},
                         Case{"Tahoma", "IPAPGothic"}}) {
        const QFont font = QtFontFor(Font{c.face, 12});
        EXPECT_EQ(QFontInfo(font).family().toStdString(), c.family) << c.face;
    }
}

TEST(FontMap, LineHeightIsThePixelHeightAsked) {
    for (const char* face : {"ＭＳ ゴシック", "MS 明朝", "ＭＳ Ｐゴシック", "Arial"}) {
        for (int height : {10, 12, 14, 18, 48, 72}) {
            const int line = QFontMetrics(QtFontFor(Font{face, height})).height();
            EXPECT_LE(line, height) << face << " " << height;
            EXPECT_GE(line, height - 1) << face << " " << height;
        }
    }
}

TEST(FontMap, TextIsDrawnWithoutAntialiasing) {
    EXPECT_TRUE(QtFontFor(Font{"Arial", 48}).styleStrategy() & QFont::NoAntialias);
}

}  // namespace
}  // namespace kz::qt
