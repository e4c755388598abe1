/*
 * These tests check how a font request, given as a face name, a height and an optional cell width,
 * becomes a Qt font through QtFontFor. They measure the result with Qt's font metrics, so they
 * depend on the fonts installed where they run.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>

#include "platform/qt/FontMap.h"

namespace kz::qt {
namespace {

TEST(FontMap, FaceNamesResolveToInstalledFaces) {
    struct Case {
        const char* face;
        const char* family;
    };
    // The same face is asked for with full-width and half-width letters and spaces, and each
    // spelling must lead to one family. QFontInfo reports the font really used, so a family that
    // is not installed fails here.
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
            // One pixel of slack downwards, none upwards: for height 12 a line of 11 or 12 passes,
            // 13 does not.
            EXPECT_GE(line, height - 1) << face << " " << height;
        }
    }
}

TEST(FontMap, ACellWidthSizesTheFixedPitchFaceToIt) {
    struct Case {
        const char* face;
        int height;
        int cellWidth;
    };
    for (const Case c :
         {Case{"MS ゴシック", 14, 6}, Case{"ＭＳ　ゴシック", 14, 6}, Case{"MS 明朝", 20, 8}}) {
        const QFontMetricsF metrics(QtFontFor(Font{c.face, c.height, clBlack, false, c.cellWidth}));
        EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("0")), c.cellWidth) << c.face;
        // A kanji takes two cells and a digit one: with cell width 6 the advances must be exactly
        // 12 and 6.
        EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("技")), 2 * c.cellWidth) << c.face;
        EXPECT_LE(metrics.height(), c.height) << c.face;
    }
    EXPECT_EQ(QtFontFor(Font{"MS ゴシック", 14, clBlack, false, 9}),
              QtFontFor(Font{"MS ゴシック", 14, clBlack, false}))
        << "a cell wider than the face's own leaves the size to the height";
}

TEST(FontMap, TextIsDrawnWithoutAntialiasing) {
    EXPECT_TRUE(QtFontFor(Font{"Arial", 48}).styleStrategy() & QFont::NoAntialias);
}

}  // namespace
}  // namespace kz::qt
