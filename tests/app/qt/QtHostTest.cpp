/*
 * Runs the desktop host of a real main window through its messages, file dialogs, clipboard,
 * printing and pointer position. A call that shows a dialog blocks until the dialog closes, so its
 * answer has to be prepared first, by a ModalAnswer or through Answering, and then runs inside the
 * dialog's own event loop. Such answers copy what they need out of the dialog before closing it,
 * and the test compares the copies once the call has returned. Files go into temporary folders
 * that each test makes for itself.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <optional>
#include <string>

#include "FileDialogAnswer.h"
#include "ModalAnswer.h"
#include "app/qt/FileDialogs.h"
#include "app/qt/MainWindow.h"

namespace kz::qt {
namespace {

// The text must match exactly, including the & that marks the shortcut key; without a match the
// result is nullptr.
QPushButton* Button(QWidget& dialog, const char* text) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == QString::fromUtf8(text)) return button;
    }
    return nullptr;
}

// GoogleTest builds a new fixture for each test, so each one starts with a window and host of its
// own.
class QtHostTest : public ::testing::Test {
  protected:
    QtHost& host() { return window.DesktopHost(); }

    MainWindow window;
};

TEST_F(QtHostTest, YesNoMessageAnswersYesOnlyForYes) {
    struct Case {
        const char* how;
        std::function<void(QWidget&)> answer;
        int expected;
    };
    const Case cases[] = {
        {"Yes", [](QWidget& d) { Button(d, "はい(&Y)")->click(); }, MessageYes},
        {"No", [](QWidget& d) { Button(d, "いいえ(&N)")->click(); }, MessageNo},
        {"Return", [](QWidget& d) { QTest::keyClick(&d, Qt::Key_Return); }, MessageYes},
        {"Escape", [](QWidget& d) { QTest::keyClick(&d, Qt::Key_Escape); }, MessageNo},
        {"Y", [](QWidget& d) { QTest::keyClick(d.focusWidget(), Qt::Key_Y); }, MessageYes},
        {"N", [](QWidget& d) { QTest::keyClick(d.focusWidget(), Qt::Key_N); }, MessageNo},
        {"Ctrl+Y",
         [](QWidget& d) {
             // This key press must not answer the message. If it did count as Y, the call would
             // return MessageYes; as it does not, the close() that follows yields MessageNo.
             QTest::keyClick(d.focusWidget(), Qt::Key_Y, Qt::ControlModifier);
             d.close();
         },
         MessageNo},
        {"close box", [](QWidget& d) { d.close(); }, MessageNo},
    };
    for (const Case& c : cases) {
        // Made anew for each case, before the call that blocks. Its destructor runs at the end of
        // the pass and reports a message that never showed.
        const ModalAnswer answered(c.answer);
        EXPECT_EQ(host().ShowPositionedMessage(MessageKindYesNo, 30, 40, "続けますか"), c.expected)
            << c.how;
    }
}

TEST_F(QtHostTest, PositionedMessageHasNoCaptionAndYesComesFirst) {
    QString caption;
    QPoint position;
    // Both start at the same value, so the order check below fails if the answer never ran.
    int yesX = -1;
    int noX = -1;
    QString text;
    const ModalAnswer answered([&](QWidget& d) {
        caption = d.windowTitle();
        position = d.pos();
        // mapTo gives both positions in the dialog's coordinates, whichever inner widget holds the
        // buttons, so the two can be compared.
        yesX = Button(d, "はい(&Y)")->mapTo(&d, QPoint(0, 0)).x();
        noX = Button(d, "いいえ(&N)")->mapTo(&d, QPoint(0, 0)).x();
        text = d.findChild<QLabel*>()->text();
        d.close();
    });
    // A lone \r and the pair \r\n must each become one line break; treating the pair as two would
    // leave an empty line before the third.
    host().ShowPositionedMessage(MessageKindYesNo, 123, 45, "一行目\r二行目\r\n三行目");
    EXPECT_TRUE(caption.trimmed().isEmpty());
    EXPECT_EQ(position, QPoint(123, 45));
    EXPECT_LT(yesX, noX);
    EXPECT_EQ(text, QStringLiteral("一行目\n二行目\n三行目"));
}

TEST_F(QtHostTest, OkMessagesCarryTheirCaptionAndPlace) {
    struct Seen {
        QString caption;
        QPoint position;
        int buttons = 0;
    };
    // The returned answer holds a reference to `seen`, which must outlive the dialog. Everything
    // is read before the click, as that closes the message.
    auto watch = [](Seen& seen) {
        return [&seen](QWidget& d) {
            seen = {d.windowTitle(), d.pos(),
                    static_cast<int>(d.findChildren<QPushButton*>().size())};
            Button(d, "OK")->click();
        };
    };
    Seen positioned, captioned, plain;
    EXPECT_EQ(Answering(watch(positioned),
                        [&] { return host().ShowPositionedMessage(MessageKindOk, 7, 9, "完了"); }),
              0);
    // This call and the next return nothing, and neither does Answering then, so only what was
    // seen can be checked.
    Answering(watch(captioned),
              [&] { host().ShowCaptionedMessage(60, 70, "適正なファイルでは ありません！"); });
    Answering(watch(plain), [&] { host().ShowPlainMessage("Init file オープンに失敗"); });

    EXPECT_EQ(positioned.position, QPoint(7, 9));
    EXPECT_EQ(positioned.buttons, 1);
    EXPECT_EQ(captioned.caption, QStringLiteral("カズマド"));
    EXPECT_EQ(captioned.position, QPoint(60, 70));
    EXPECT_EQ(captioned.buttons, 1);
    EXPECT_EQ(plain.caption, QStringLiteral("カズマド"));
    EXPECT_EQ(plain.buttons, 1);
}

TEST_F(QtHostTest, MessagesStayWhollyOnTheScreenMovedTheLeastDistance) {
    const QRect area = window.screen()->availableGeometry();
    struct Case {
        QPoint wanted;
        bool captioned;
        // Where the message stands, given its size.
        std::function<QPoint(QSize)> expected;
    };
    // In turn: a place that fits is kept, one too far left moves sideways only and keeps its 185,
    // one past the corner moves both ways, and one near the bottom right is pushed back by the
    // message's size.
    const Case cases[] = {
        {{30, 40}, false, [](QSize) { return QPoint(30, 40); }},
        {{-46, 185}, false, [&](QSize) { return QPoint(area.left(), 185); }},
        {{-18, -5}, true, [&](QSize) { return area.topLeft(); }},
        {{area.right() - 5, area.bottom() - 5},
         false,
         [&](QSize s) {
             // QRect's bottomRight() is the last pixel inside, hence the added (1, 1). With an
             // area of 1920 by 1080 at the origin and a message of 300 by 100, the message stands
             // at (1620, 980) and ends on pixel (1919, 1079).
             return area.bottomRight() + QPoint(1, 1) - QPoint(s.width(), s.height());
         }},
    };
    for (const Case& c : cases) {
        QPoint position;
        QSize size;
        const auto seePlace = [&](QWidget& d) {
            position = d.pos();
            size = d.size();
            d.close();
        };
        Answering(seePlace, [&] {
            if (c.captioned) {
                host().ShowCaptionedMessage(c.wanted.x(), c.wanted.y(),
                                            "適正なファイルでは ありません！");
            } else {
                host().ShowPositionedMessage(MessageKindYesNo, c.wanted.x(), c.wanted.y(),
                                             "２個以上の解が存在します\r解を表示しますか？");
            }
        });
        // The expected place can only be worked out now, since the size is known only after the
        // message was laid out.
        EXPECT_EQ(position, c.expected(size)) << c.wanted.x() << "," << c.wanted.y();
    }
}

// A line as wide as the screen wraps between words, so that the message stays
// on the screen whole; a short line keeps the message as wide as it is.
TEST_F(QtHostTest, AMessageLineWiderThanTheScreenWraps) {
    const int screenWidth = window.screen()->availableGeometry().width();
    std::string longLine;
    while (longLine.size() < 800) longLine += "The puzzle on the clipboard is not one. ";
    // The long text is 20 copies of a 40-character sentence, 800 in all, and a short second line.
    for (const std::string& text : {std::string("Too few givens!"), longLine + "\rShort line"}) {
        int width = 0;
        bool wraps = false;
        Answering(
            [&](QWidget& message) {
                width = message.width();
                wraps = message.findChild<QLabel*>()->wordWrap();
                message.close();
            },
            [&] { host().ShowPlainMessage(text); });
        EXPECT_LE(width, screenWidth) << text.size();
        // The limit of 100 merely tells the two texts apart: 15 characters must not wrap and 811
        // must.
        EXPECT_EQ(wraps, text.size() > 100) << text.size();
    }
}

TEST(FileDialogFilters, PairsBecomeQtNameFilters) {
    // The text alternates between a description and its pattern, and each pair becomes one filter
    // with the pattern in brackets.
    EXPECT_EQ(NameFilters("数独データ|*.dat|全て|*.*"),
              (QStringList{"数独データ (*.dat)", "全て (*.*)"}));
    // A description that already ends with its pattern does not get it twice. Below, semicolons
    // between patterns become spaces, and an empty description leaves the brackets alone, without
    // a space before them.
    EXPECT_EQ(NameFilters("Data files (*.dat)|*.dat"), QStringList{"Data files (*.dat)"});
    EXPECT_EQ(NameFilters("Texts|*.txt;*.csv"), QStringList{"Texts (*.txt *.csv)"});
    EXPECT_EQ(NameFilters("|*.daw"), QStringList{"(*.daw)"});
    EXPECT_TRUE(NameFilters("").isEmpty());
}

TEST_F(QtHostTest, FileDialogsReturnTheChosenPathOrNothing) {
    QTemporaryDir folder;
    const QString existing = folder.filePath("q1.dat");
    // Opening for writing creates the empty file, and the temporary QFile closes it at the end of
    // the statement. The file has to exist for the case that opens it.
    QFile(existing).open(QIODevice::WriteOnly);
    const FileDialogSetup setup{"数独データ|*.dat", folder.path().toStdString(), "dat"};
    FileDialogSetup named = setup;
    // With a name offered, accepting the dialog untouched is enough to save.
    named.initialName = "offered.dat";
    struct Case {
        const char* how;
        std::function<std::optional<std::string>()> choose;
        std::function<void(QWidget&)> answer;
        std::optional<std::string> expected;
    };
    // Saving as "new" must return "new.dat", the suffix coming from the setup. Cancelling returns
    // nullopt for both kinds of dialog.
    const Case cases[] = {
        {"open a file", [&] { return host().ChooseFileToOpen(setup); },
         [&](QWidget& d) { ChooseInFileDialog(d, existing); }, existing.toStdString()},
        {"cancel opening", [&] { return host().ChooseFileToOpen(setup); },
         [](QWidget& d) { static_cast<QDialog&>(d).reject(); }, std::nullopt},
        {"save under a new name", [&] { return host().ChooseFileToSave(setup); },
         [&](QWidget& d) { ChooseInFileDialog(d, folder.filePath("new")); },
         folder.filePath("new.dat").toStdString()},
        {"save under the offered name", [&] { return host().ChooseFileToSave(named); },
         [](QWidget& d) { static_cast<QDialog&>(d).accept(); },
         folder.filePath("offered.dat").toStdString()},
        {"cancel saving", [&] { return host().ChooseFileToSave(setup); },
         [](QWidget& d) { static_cast<QDialog&>(d).reject(); }, std::nullopt},
    };
    for (const Case& c : cases) {
        QStringList filtersShown;
        const auto answer = [&](QWidget& d) {
            // Read before the case's own answer closes the dialog. The cast relies on the modal
            // widget being Qt's own file dialog.
            filtersShown = static_cast<QFileDialog&>(d).nameFilters();
            c.answer(d);
        };
        EXPECT_EQ(Answering(answer, c.choose), c.expected) << c.how;
        EXPECT_EQ(filtersShown, QStringList{"数独データ (*.dat)"}) << c.how;
    }
}

TEST_F(QtHostTest, ClipboardKeepsTextExactly) {
    // Tabs, empty cells and \r\n line ends must all come back unchanged.
    const std::string board = "1\t\t3\r\n\t5\t\r\n";
    host().SetClipboardText(board);
    EXPECT_EQ(host().ClipboardText(), board);
    host().SetClipboardText("");
    EXPECT_EQ(host().ClipboardText(), "");
}

TEST_F(QtHostTest, OpeningAMissingDocumentFails) {
    QTemporaryDir folder;
    EXPECT_FALSE(host().OpenWithDefaultProgram(folder.filePath("Manual/TopM1.htm").toStdString()));
    // The folder does exist, but a folder is not a document and must be refused as well.
    EXPECT_FALSE(host().OpenWithDefaultProgram(folder.path().toStdString()));
}

TEST_F(QtHostTest, PrintingToAFileWritesAPdfOfTheClientArea) {
    QTemporaryDir folder;
    const QString path = folder.filePath("board.pdf");
    // Set before printing, so that the output goes to this file.
    host().Printing().SetOutputFile(path);
    host().PrintClientArea();
    QFile pdf(path);
    // An ASSERT, because reading from a file that did not open would tell nothing about its
    // content.
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF-"));
}

TEST_F(QtHostTest, WithoutAPrinterPrintingGoesIntoTheOfferedFile) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is set up";
    QTemporaryDir folder;
    const QString offered = folder.filePath("data/kazumado.pdf");
    // Only the folder is made beforehand; the file in it must come from printing.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("data")));
    host().Printing().OfferFile(offered);
    host().PrintClientArea();
    EXPECT_TRUE(QFile::exists(offered));
}

TEST_F(QtHostTest, PointerPositionIsTheEventsUntilThePointerMoves) {
    host().SetEventPointer(QPoint(200, 100));
    EXPECT_EQ(host().MousePositionInClient(), (Point{200, 100}));
    // MoveMousePointer takes screen coordinates while the host reports client ones, so the target
    // is converted first and must come back as (30, 40).
    const QPoint target = window.Client().mapToGlobal(QPoint(30, 40));
    host().MoveMousePointer(target.x(), target.y());
    EXPECT_EQ(host().MousePositionInClient(), (Point{30, 40}));
}

}  // namespace
}  // namespace kz::qt
