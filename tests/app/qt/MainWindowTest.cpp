/*
 * Exercises the main window as a whole: its fixed size, its one-time start, keyboard and mouse
 * input, painting, drag and drop, and long runs that poll for a stop. Most tests first call
 * StartWindow, then send Qt events to the window and read the result from the board tables or the
 * canvas image. Some work is queued and not done inside the event, so those tests let the queued
 * calls run before they look.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <chrono>

#include "ModalAnswer.h"
#include "QueuedCalls.h"
#include "StartedWindow.h"
#include "app/input/Startup.h"
#include "app/input/StartupArguments.h"
#include "app/qt/MainWindow.h"
#include "app/window/BoardGeometry.h"
#include "app/window/PanelSize.h"
#include "model/BoardText.h"
#include "support/Puzzles.h"

namespace kz::qt {
namespace {

// The window is built but neither shown nor started, so that a test can still prepare it, for
// example with a startup request.
class MainWindowTest : public ::testing::Test {
  protected:
    Tables& t() { return window.BoardTables(); }
    QPoint CellPoint(int x, int y) {
        // A point 10 pixels inside a cell of the 64-pixel grid, counted from 1: cell (3, 1) gives
        // BoardLeft + 138 and BoardTop + 10.
        return {BoardLeft + 64 * (x - 1) + 10, BoardTop + 64 * (y - 1) + 10};
    }

    // Stands before the window, so it is constructed first and destroyed last.
    CurrentTemporaryFolder folder;
    MainWindow window;
};

TEST_F(MainWindowTest, IsTheCaptionedFixedSizeMainWindow) {
    EXPECT_EQ(window.objectName(), QStringLiteral("TForm1"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("カズマド"));
    window.show();
    for (int panelSize : {3, 4, 5, 6}) {
        const Size client = ClientSizeFor(panelSize);
        window.DesktopHost().SetClientSize(client.width, client.height);
        EXPECT_EQ(window.Client().size(), QSize(client.width, client.height)) << panelSize;
        EXPECT_EQ(window.ClientCanvas().Image().size(), window.Client().size());
        // Equal minimum and maximum sizes are what fix the window's size. They have to move along
        // with each new client size, or the resize would be held back.
        EXPECT_EQ(window.minimumSize(), window.maximumSize());
        EXPECT_EQ(window.size(), window.minimumSize());
    }
}

TEST_F(MainWindowTest, StartsOnceOnTheFirstActivation) {
    StartWindow(window);
    EXPECT_EQ(window.Client().size(), QSize(768, 608));
    EXPECT_EQ(window.DesktopHost().WindowPosition(), (Point{0, 0}));
    EXPECT_EQ(t().CursorX, 5);

    // The start puts the cursor on column 5. A different value here would be overwritten if
    // activating the window again ran the start a second time.
    t().CursorX = 2;
    {
        // Set up before the message opens, as ShowPlainMessage does not return until the message
        // is closed.
        const ModalAnswer answered([](QWidget& message) { message.close(); });
        window.DesktopHost().ShowPlainMessage("閉じると元の窓に戻ります");
    }
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Lets anything the activation queued run before the cursor is checked.
    ASSERT_TRUE(RunQueuedCalls());
    EXPECT_EQ(t().CursorX, 2);
}

TEST_F(MainWindowTest, ABadCommandLineIsShownOnceTheWindowHasStarted) {
    window.SetStartupRequest(ParseStartupArguments({"--puzzle", "12345abc"}));
    QStringList shown;
    QTimer closer;
    // The message comes up while the window is starting, so a timer looks for it every 10 ms and
    // closes it. The timer also fires inside the dialog's own event loop. Text is collected from
    // all labels, so the test does not depend on which one holds the message.
    closer.callOnTimeout([&] {
        QWidget* message = QApplication::activeModalWidget();
        if (message == nullptr) return;
        for (const QLabel* label : message->findChildren<QLabel*>()) shown << label->text();
        message->close();
    });
    closer.start(10);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Started(); }));
    EXPECT_TRUE(shown.join('\n').contains(QStringLiteral("--puzzle 12345abc")))
        << shown.join('|').toStdString();
}

TEST_F(MainWindowTest, KeysAndClicksReachTheBoard) {
    StartWindow(window);
    QTest::keyClick(&window, Qt::Key_5);
    EXPECT_EQ(t().CellValue[5][5], 5);
    QTest::keyClick(&window, Qt::Key_Right);
    // The cursor started at (5, 5) and moved one to the right; a digit from the keypad must count
    // like one from the main keys.
    QTest::keyClick(&window, Qt::Key_7, Qt::KeypadModifier);
    EXPECT_EQ(t().CellValue[6][5], 7);

    QTest::mouseClick(&window.Client(), Qt::LeftButton, {}, CellPoint(3, 1));
    EXPECT_EQ(t().CursorX, 3);
    EXPECT_EQ(t().CursorY, 1);
    // The right button must leave the cursor where the left click put it.
    QTest::mouseClick(&window.Client(), Qt::RightButton, {}, CellPoint(8, 8));
    EXPECT_EQ(t().CursorX, 3);
    EXPECT_EQ(t().CursorY, 1);
}

TEST_F(MainWindowTest, TechniqueModePicture) {
    StartWindow(window);
    // Box 1 holds 1..8, so (3, 3) must be 9: a determined move.
    window.RunCommand([](Workbench& w) {
        // Three written rows and 54 dots make up the 81 cells.
        LoadGivens(w.t, "123......456......78......." + std::string(54, '.'));
        w.t.BlockMode = BlockMode::Technique;
        w.t.AnswerMode = AnswerMode::FirstMove;
        FormPaint(w);
    });
    const QImage& image = window.ClientCanvas().Image();
    auto at = [&](int x, int y) { return QColor(image.pixel(x, y)); };
    EXPECT_EQ(at(170, 300), QColor(0, 0, 255)) << "blue border";
    EXPECT_EQ(at(CellLeft(t(), 1) + 3, CellTop(t(), 1) + 60), QColor(0xF0, 0xF0, 0xF0))
        << "a given's background";
    // Offsets 1 and 2 from the cell's left edge are both red, so the frame is at least two pixels
    // wide there.
    EXPECT_EQ(at(CellLeft(t(), 5) + 1, CellTop(t(), 5) + 30), QColor(255, 0, 0)) << "cursor frame";
    EXPECT_EQ(at(CellLeft(t(), 5) + 2, CellTop(t(), 5) + 30), QColor(255, 0, 0));
    const Point bar = MarkOrigin(t(), 4, 1, 1);  // 1 blocked in row 1 by the basic rule
    EXPECT_EQ(at(bar.x + 2, bar.y + 2), QColor(0xA0, 0xA0, 0xA0)) << "rank-1 block bar";
    const Point dot = MarkOrigin(t(), 3, 3, 9);
    EXPECT_EQ(at(dot.x + 4, dot.y + 8), QColor(255, 0, 0)) << "determined-move dot";
    EXPECT_EQ(at(16 * 7 + 4, 137), QColor(0xFF, 0xA0, 0x00)) << "rank legend";
}

TEST_F(MainWindowTest, TypedDigitsAreTracedAndCtrlCCopiesTheBoard) {
    StartWindow(window);
    QTest::keyClick(&window, Qt::Key_4);
    QTest::keyClick(&window, Qt::Key_Delete);
    // Deleting is a traced move like typing, so Backspace takes back the deletion and the 4
    // returns.
    EXPECT_EQ(t().TraceLen, 2);
    QTest::keyClick(&window, Qt::Key_Backspace);
    EXPECT_EQ(t().CellValue[5][5], 4);
    QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
    std::string expected;
    // Nine cells are separated by eight tabs and each row ends in CR LF. The 4 in column 5 of row
    // 5 therefore has four tabs on either side.
    for (int y = 1; y <= 9; ++y)
        expected += y == 5 ? "\t\t\t\t4\t\t\t\t\r\n" : "\t\t\t\t\t\t\t\t\r\n";
    EXPECT_EQ(window.DesktopHost().ClipboardText(), expected);
}

TEST_F(MainWindowTest, CtrlKeysWorkAtOnceAfterAButtonWasReleasedOverAnotherWindow) {
    StartWindow(window);
    // A dialog that closes on a double click's second press: its release never
    // comes, and Qt counts the button as still held.
    QWidget dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Sent through the window handle so that Qt's application-wide button state records the press.
    QTest::mousePress(dialog.windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
    dialog.close();
    // Confirms the situation under test: without a button counted as held, the key press below
    // would prove nothing.
    ASSERT_TRUE(QGuiApplication::mouseButtons() & Qt::LeftButton);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const int gridDark = t().GridDark;
    QTest::keyClick(&window, Qt::Key_D, Qt::ControlModifier);
    EXPECT_NE(t().GridDark, gridDark) << "Ctrl+D switched the grid colour";
    // The button state belongs to the application and not to this window, so it is released here
    // to keep later tests unaffected.
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, QPoint(1, 1));
}

TEST_F(MainWindowTest, AWindowShownAgainIsRepaintedButUpdatesOnlyShowTheImage) {
    StartWindow(window);
    auto marked = [&] { return window.ClientCanvas().Image().pixel(100, 300) == qRgb(255, 0, 0); };
    // Paints a red spot straight into the canvas image as a marker. It survives as long as the
    // image is merely shown again and vanishes once the board is drawn anew.
    window.ClientCanvas().SetBrush({clRed});
    window.ClientCanvas().FillRect(100, 300, 101, 301);
    window.Client().repaint();
    ASSERT_TRUE(RunQueuedCalls());
    EXPECT_TRUE(marked());

    window.hide();
    window.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !marked(); }));
}

TEST_F(MainWindowTest, DroppedFilesOpenAndDroppedTextIsPasted) {
    StartWindow(window);
    QFile list(folder.filePath(QStringLiteral("list.txt")));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write(QByteArray::fromStdString(testing::ClassicPuzzle + "\n"));
    list.close();
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(list.fileName())});
    // The drag events hold plain pointers to this data and do not own it, so it has to live until
    // the loop ends.
    QMimeData text;
    text.setText(QString::fromStdString(testing::UniquePuzzle));

    struct Case {
        const QMimeData* data = nullptr;
        std::string board{};
        std::string nameShown{};
    };
    // Both cases run on the same window, so the dropped text also has to replace the board and the
    // name that the file left behind.
    const Case cases[] = {{&file, testing::ClassicPuzzle, "list.txt 1 / 1"},
                          {&text, testing::UniquePuzzle, ""}};
    for (const Case& c : cases) {
        QDragEnterEvent enter({10, 10}, Qt::CopyAction, c.data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, c.data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &drop);
        EXPECT_TRUE(drop.isAccepted());
        // The board is checked after the queued calls have run, because the drop event may return
        // before the puzzle is loaded.
        ASSERT_TRUE(RunQueuedCalls());
        EXPECT_EQ(BoardString(t()), c.board);
        EXPECT_EQ(t().CurrentFileName, c.nameShown);
    }
}

TEST_F(MainWindowTest, ALongRunIgnoresInputAndStopsOnEscOrTheCloseBox) {
    StartWindow(window);
    QtHost& host = window.DesktopHost();
    // With an interval of zero, each poll processes the window's events.
    host.SetServeInterval(std::chrono::milliseconds(0));
    // The user's input arrives while the run lets the window process its events.
    const auto serveWith = [&](std::function<void()> input) {
        // The input waits in the event queue until ServeDuringRun processes events, as a user's
        // key press would. The result tells whether the run should stop.
        QTimer::singleShot(0, &window, std::move(input));
        return host.ServeDuringRun();
    };
    const int gridDark = t().GridDark;
    EXPECT_FALSE(serveWith([&] {
        QTest::keyClick(&window, Qt::Key_5);
        QTest::keyClick(&window, Qt::Key_D, Qt::ControlModifier);
        QTest::mouseClick(&window.Client(), Qt::LeftButton, {}, CellPoint(3, 1));
    }));
    EXPECT_EQ(t().CellValue[5][5], 0) << "a digit key";
    EXPECT_EQ(t().GridDark, gridDark) << "a menu shortcut";
    EXPECT_EQ(t().CursorX, 5) << "a click on the board";

    EXPECT_TRUE(serveWith([&] { QTest::keyClick(&window, Qt::Key_Escape); }));
    // Reporting the stop also clears it, so an earlier Esc cannot end the next run.
    EXPECT_FALSE(serveWith([] {})) << "Esc is told once";
    EXPECT_TRUE(serveWith([&] { window.close(); }));
    EXPECT_TRUE(window.isVisible()) << "the close box only stops the run";

    // Within the hour a poll returns without processing events, so the queued Esc stays in the
    // queue. Setting the interval back to zero lets the next poll deliver it.
    host.SetServeInterval(std::chrono::hours(1));
    EXPECT_FALSE(serveWith([&] { QTest::keyClick(&window, Qt::Key_Escape); }))
        << "polls within the interval leave the window unserved";
    host.SetServeInterval(std::chrono::milliseconds(0));
    EXPECT_TRUE(host.ServeDuringRun()) << "the next poll serves the Esc that waited";

    QTest::keyClick(&window, Qt::Key_5);
    EXPECT_EQ(t().CellValue[5][5], 5) << "keys reach the board again after the run";
}

}  // namespace
}  // namespace kz::qt
