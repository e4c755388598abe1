// Shift+digit in the running program: the trial replay is on the screen while
// the question is asked, and No puts the board back.
#include <QColor>
#include <QImage>

#include "StartedWindow.h"
#include "app/input/Startup.h"
#include "app/window/BoardGeometry.h"
#include "model/BoardText.h"

namespace kz::qt {
namespace {

using ExplanationWindowTest = StartedWindow;

TEST_F(ExplanationWindowTest, TheTrialReplayIsShownWhileTheQuestionIsAsked) {
    // The block of 2 at (7, 3) is a rank-7 deep trial.
    window.RunCommand([](Workbench& w) {
        LoadGivens(
            w.t,
            "1......64...346.18.461.8.3.9.......6...695...62547.89...1...6..45..6..27.6.....8.");
        w.t.BlockMode = BlockMode::Technique;
        w.t.ShowBlockInfo = 1;
        w.t.HighSensitivity = 1;
        w.t.CursorX = 7;
        w.t.CursorY = 3;
        FormPaint(w);
    });
    ASSERT_EQ(t().BaseBlockMap[2][7][3], 7);
    const QImage& image = window.ClientCanvas().Image();
    const QPoint triedCell(CellLeft(t(), 7) + 3, CellTop(t(), 3) + 60);
    const QPoint panel(8, 430);
    QColor cellWhileAsked, panelWhileAsked;
    const ModalAnswer answered([&](QWidget& question) {
        cellWhileAsked = QColor(image.pixel(triedCell));
        panelWhileAsked = QColor(image.pixel(panel));
        question.close();
    });
    QTest::keyClick(&window, Qt::Key_At, Qt::ShiftModifier);
    EXPECT_EQ(cellWhileAsked, QColor(255, 255, 0)) << "the tried cell, mark 1";
    EXPECT_EQ(panelWhileAsked, QColor(128, 128, 128)) << "the item's panel";
    EXPECT_EQ(QColor(image.pixel(triedCell)), QColor(255, 255, 255)) << "No puts the board back";
    EXPECT_EQ(QColor(image.pixel(panel)), QColor(255, 255, 255));
    EXPECT_EQ(t().CellValue[7][3], 0);
}

}  // namespace
}  // namespace kz::qt
