/*
 * Drives the main window's menu bar the way a user does, by choosing items, pressing keys and
 * answering dialogs, then checks the outcome in the board tables, the radio images, the screen
 * pixels or the files written. The tests built on StartedWindow share one running window per test
 * and reach its state through t(), while the test of key captions builds its own window under a
 * Japanese Qt translator. Helper functions turn menus into plain strings or pixel columns so that
 * whole menus can be compared at once. Steps within a test build on each other, so their order
 * matters. Dialog answers have to be set up before the action that opens the dialog, because a
 * modal dialog holds up the code that opened it.
 */
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QScreen>
#include <QTranslator>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "FileDialogAnswer.h"
#include "StartedWindow.h"
#include "app/window/BoardRender.h"
#include "model/BoardText.h"
#include "support/Puzzles.h"

namespace kz::qt {
namespace {

// Adds to the started window a way to read the two radio groups of the View menu as one string, so
// that a test can check both modes in a single comparison.
class MainMenuTest : public StartedWindow {
  protected:
    // The marked items of the View menu's block and move groups, as
    // "block-item move-item"; every item of the groups shows one of the two images.
    std::string ModeMarks() {
        // A healthy menu gives one name per group, such as "BlockBase OneAnswer". Marked names are
        // joined without a separator, so two marks in a group give "NoBlockBlockBase" and no mark
        // gives an empty half; neither can equal an expected value.
        return Marked({"NoBlock", "BlockBase", "WazaBlock", "Manual"}) + " " +
               Marked({"NoAnswer", "OneAnswer", "AllAnswer"});
    }

  private:
    std::string Marked(std::initializer_list<const char*> group) {
        const MainMenu& menu = window.Menu();
        std::string marked;
        for (const char* component : group) {
            // Copies of one QIcon share a cache key, so equal keys mean that the item carries that
            // very image. No pixels are compared, and an icon built anew from the same picture
            // would not match.
            const qint64 icon = Item(component).icon().cacheKey();
            EXPECT_TRUE(icon == menu.RadioImage(0).cacheKey() ||
                        icon == menu.RadioImage(1).cacheKey())
                << component;
            // Image 1 is the marked state and image 0 the unmarked one.
            if (icon == menu.RadioImage(1).cacheKey()) marked += component;
        }
        return marked;
    }
};

// A menu's items as "caption component", "caption component (off)" for items
// shown but not available, and "-" for separators.
std::vector<std::string> Items(const QMenu& menu) {
    // Goes through one level: an item that opens a submenu is listed under its own caption, and
    // the submenu's items are not.
    std::vector<std::string> items;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator()) {
            items.emplace_back("-");
            continue;
        }
        // The key shown beside a caption follows a tab and is cut off here, so the Redo item gives
        // "リドゥ(&R) Redo" without its "Ctrl+Y". Other tests check the keys.
        const QString caption = action->text().section(QLatin1Char('\t'), 0, 0);
        std::string item = (caption + ' ' + action->objectName()).toStdString();
        if (!action->isEnabled()) item += " (off)";
        items.push_back(item);
    }
    return items;
}

// The client area as the screen shows it.
QImage ClientOnScreen(MainWindow& window) {
    // grabWindow counts from the window's corner, and the client area lies below the menu bar, so
    // its origin has to be mapped into the window first. Both sides of a comparison are brought to
    // Format_RGB32 because QImage treats images of different formats as unequal.
    const QPoint at = window.Client().mapTo(&window, QPoint(0, 0));
    const QSize size = window.Client().size();
    return window.screen()
        ->grabWindow(window.winId(), at.x(), at.y(), size.width(), size.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Compares the screen with the canvas at the moment the second dialog is open, which shows that
// the new solution was really brought to the screen and not merely drawn into the image.
TEST_F(MainMenuTest, TheSecondSolutionIsOnTheScreenWhileTheNextQuestionIsAsked) {
    LoadGivens(t(), testing::TwoSolutionPuzzle);
    window.RunCommand([](Workbench& w) { RedrawBoard(w); });
    const auto onScreen = [&] {
        return ClientOnScreen(window) ==
               window.ClientCanvas().Image().convertToFormat(QImage::Format_RGB32);
    };
    // The window system shows the picture with some delay. Waiting for a match here makes sure
    // that a later difference comes from the search and not from a window that was not yet
    // displayed.
    ASSERT_TRUE(QTest::qWaitFor(onScreen)) << "the puzzle is on the screen";
    QImage shown, drawn;
    // Kept outside the handler so that it outlives it: the second question may still be open, or
    // yet to come, when the handler for the first one returns.
    std::optional<ModalAnswer> anotherAnswered;
    ChooseAnswering("FindAnswer0", [&](QWidget& several) {
        // The answer to the second question is in place before Return is pressed, since that key
        // press leads to the question and may not return until it has been closed.
        anotherAnswered.emplace([&](QWidget& another) {
            shown = ClientOnScreen(window);
            drawn = window.ClientCanvas().Image().convertToFormat(QImage::Format_RGB32);
            another.close();
        });
        QTest::keyClick(&several, Qt::Key_Return);
    });
    // Two null images compare equal, so without this check the test would pass even if the second
    // question never appeared.
    ASSERT_FALSE(drawn.isNull());
    EXPECT_NE(t().CellValue[1][1], 0) << "the board holds the second solution";
    EXPECT_TRUE(shown == drawn);
}

// The key stands in the caption as plain text and the action has no shortcut, so the key press
// goes on to the window's own key handling. If both reacted, one press would act twice.
TEST_F(MainMenuTest, ItemsShowTheirKeysWhichStillReachTheBoardOnce) {
    const std::pair<const char*, const char*> keys[] = {
        {"Xcycle0", "Ctrl+X"}, {"NiceLoopM", "Ctrl+N"}, {"Trace", "Backspace"}};
    for (const auto& [component, key] : keys) {
        EXPECT_EQ(Item(component).text().section(QLatin1Char('\t'), 1).toStdString(), key)
            << component;
        EXPECT_TRUE(Item(component).shortcut().isEmpty()) << component;
    }
    t().CursorX = 1;
    t().CursorY = 1;
    // Enters 4 at (1, 1) and 5 at (2, 1), which makes two traced moves. One Backspace leaves a
    // trace of 1 and the 4 in place; a Backspace that acted twice would leave 0 and an empty cell.
    QTest::keyClick(&window, Qt::Key_4);
    QTest::keyClick(&window, Qt::Key_Right);
    QTest::keyClick(&window, Qt::Key_5);
    QTest::keyClick(&window, Qt::Key_Backspace);
    EXPECT_EQ(t().TraceLen, 1) << "one move undone";
    EXPECT_EQ(t().CellValue[1][1], 4);
}

// The access key of a caption: the character after "&", upper-cased; none for
// a caption without one.
std::optional<QChar> AccessKey(const QString& caption) {
    // "ファイル(&F)" gives F. An "&" at the very end has no character after it and counts as no access
    // key. Upper-casing makes "&b" and "&B" collide, as they answer to the same key.
    const qsizetype at = caption.indexOf(QLatin1Char('&'));
    if (at < 0 || at + 1 >= caption.size()) return std::nullopt;
    return caption.at(at + 1).toUpper();
}

TEST(MainMenuKeys, EveryKeyIsShownInFullAndNoTwoItemsOfAMenuShareALetter) {
    // The program shows Qt's own texts in Japanese, whose key names are not
    // all written out ("Backspae", "PgDown").
    QTranslator japanese;
    // If Qt's Japanese texts are not installed, the load fails and the test goes on with the
    // built-in names, which makes it weaker but not wrong.
    if (japanese.load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&japanese);
    }
    // Declared before the window, so the folder is there when the window is built and goes away
    // after it.
    CurrentTemporaryFolder folder;
    // Built while the translator is installed, so that a key name taken from Qt's translated texts
    // would end up in the captions compared below.
    MainWindow window;
    QApplication::removeTranslator(&japanese);
    const std::pair<const char*, const char*> keys[] = {
        {"PasteQuestion", "Ctrl+V"},
        {"CopyBoard", "Ctrl+C"},
        {"CopyQuestionLine", "Ctrl+Shift+C"},
        {"NextPuzzle", "Ctrl+PageDown"},
        {"PreviousPuzzle", "Ctrl+PageUp"},
        {"OpenContinuation", "Ctrl+L"},
        {"SaveContinuation", "Ctrl+S"},
        {"GridColour", "Ctrl+D"},
        {"Xcycle0", "Ctrl+X"},
        {"NiceLoopM", "Ctrl+N"},
        {"ClearLinks", "Ctrl+W"},
        {"Trace", "Backspace"},
        {"Redo", "Ctrl+Y"},
        {"PlaceSingles", "Ctrl+T"},
        {"OpenAllBlocks", "Ctrl+A"},
        {"RankCorrection0", "Ctrl+0"},
        {"RankCorrection5", "Ctrl+5"},
    };
    for (const auto& [component, key] : keys) {
        // findChild searches all levels below the menu bar, which is how it reaches items of a
        // submenu such as RankCorrection0.
        const QAction* action =
            window.menuBar()->findChild<QAction*>(QString::fromLatin1(component));
        ASSERT_NE(action, nullptr) << component;
        EXPECT_EQ(action->text().section(QLatin1Char('\t'), 1).toStdString(), key) << component;
        EXPECT_TRUE(action->shortcut().isEmpty()) << component << ": shown, not registered";
    }
    for (const QAction* menuAction : window.menuBar()->actions()) {
        // A fresh map for each menu, because letters need to differ just within one menu: B is
        // used in both the View and the generation menu.
        std::map<QChar, QString> taken;
        for (const QAction* item : menuAction->menu()->actions()) {
            const QString caption = item->text().section(QLatin1Char('\t'), 0, 0);
            const std::optional<QChar> letter = AccessKey(caption);
            if (!letter) continue;
            // emplace leaves an existing entry alone and returns it, so on a clash "first" holds
            // the caption that took the letter earlier and the message can name both.
            const auto [first, added] = taken.emplace(*letter, caption);
            EXPECT_TRUE(added) << caption.toStdString() << " and " << first->second.toStdString()
                               << " in " << menuAction->text().toStdString();
        }
    }
}

TEST_F(MainMenuTest, ItemsOfKeysDoWhatTheKeyDoesOnce) {
    const int grid = t().GridDark;
    Choose("GridColour");
    // The setting has to differ from its start value; a toggle that ran twice would bring it back.
    EXPECT_NE(t().GridDark, grid) << "toggled once, not twice";
    t().CursorX = 1;
    t().CursorY = 1;
    QTest::keyClick(&window, Qt::Key_4);
    // Backspace takes the 4 back so that there is a move to redo. The same is done twice, once for
    // the menu item and once for Ctrl+Y.
    QTest::keyClick(&window, Qt::Key_Backspace);
    Choose("Redo");
    EXPECT_EQ(t().CellValue[1][1], 4);
    QTest::keyClick(&window, Qt::Key_Backspace);
    QTest::keyClick(&window, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(t().CellValue[1][1], 4) << "Ctrl+Y redoes";
    // Ctrl+Y must bring back the digit without also leaving a mark in the cursor cell.
    EXPECT_EQ(t().CheckMark[1][1], 0);
}

TEST_F(MainMenuTest, RankCorrectionItemsAskAsTheirKeysDoAndKeepTheCursorCell) {
    // An action knows the objects it was added to, and the first of them is the submenu itself.
    // The cast gives null if it is something else.
    auto* ranks = qobject_cast<QMenu*>(Item("RankCorrection0").associatedObjects().constFirst());
    ASSERT_NE(ranks, nullptr);
    EXPECT_EQ(Items(*ranks),
              (std::vector<std::string>{"&0 RankCorrection0", "&1 RankCorrection1",
                                        "&2 RankCorrection2", "&3 RankCorrection3",
                                        "&4 RankCorrection4", "&5 RankCorrection5"}));
    t().CursorX = 1;
    t().CursorY = 1;
    // A digit other than the 3 chosen below, so that a 3 entered in the cursor cell would show.
    t().CellValue[1][1] = 6;
    std::string asked;
    // Y accepts the question. Its text is picked up first, while the dialog still exists.
    ChooseAnswering("RankCorrection3", [&](QWidget& question) {
        asked = question.findChild<QLabel*>()->text().toStdString();
        QTest::keyClick(&question, Qt::Key_Y);
    });
    EXPECT_EQ(asked, "ブロック上位ランク修正数を\n                3\n         に変更します");
    EXPECT_EQ(t().RankCorrection, 3);
    EXPECT_EQ(t().CellValue[1][1], 6);
}

TEST_F(MainMenuTest, OpenAllBlocksItemOpensEveryDigitInManualMode) {
    Choose("Manual");
    // This sample entry must be 1 beforehand, or the 0 expected after opening would prove nothing.
    ASSERT_EQ(t().BaseBlockMap[5][5][5], 1) << "manual mode from no blocks starts all blocked";
    Choose("OpenAllBlocks");
    EXPECT_EQ(t().BaseBlockMap[5][5][5], 0);
}

// Where an item's caption starts: the first column right of the radio image that
// holds a dark pixel in the item's row.
int CaptionLeft(QMenu& menu, const QImage& image, QAction& action) {
    const QRect row = menu.actionGeometry(&action);
    // The first 24 pixels of the row hold the radio image and are skipped. Columns form the outer
    // loop, so the first dark pixel found is the leftmost one. A grey value under 100 counts as
    // dark, and -1 means that the row has none.
    for (int x = row.left() + 24; x < row.right(); ++x) {
        for (int y = row.top(); y <= row.bottom(); ++y) {
            if (qGray(image.pixel(x, y)) < 100) return x;
        }
    }
    return -1;
}

TEST_F(MainMenuTest, IndentedViewItemsLineUp) {
    auto* view = qobject_cast<QMenu*>(Item("Manual").associatedObjects().constFirst());
    ASSERT_NE(view, nullptr);
    // The menu is never opened here, so it needs its size set before it is drawn into an image.
    view->adjustSize();
    const QImage image = view->grab().toImage();
    const int left = CaptionLeft(*view, image, Item("NoBlock"));
    // "    １手表示(&1)" is left out: its full-width digit starts with blank space.
    for (const char* component : {"BlockBase", "WazaBlock", "Manual", "NoAnswer", "AllAnswer"}) {
        // One pixel of play, because characters begin at slightly different distances from their
        // left edge.
        EXPECT_NEAR(CaptionLeft(*view, image, Item(component)), left, 1) << component;
    }
}

TEST_F(MainMenuTest, MenuBarHoldsEveryItemInOrder) {
    using Menu = std::pair<std::string, std::vector<std::string>>;
    // The complete menu bar in order, without the keys. Adding, moving, renaming or disabling an
    // item, or changing its component name, has to be repeated here. RankCorrection appears as one
    // entry because its six items sit in a submenu.
    const std::vector<Menu> expected{
        {"ファイル(&F)",
         {"全て新規(&N) AllReset",
          "解答クリア(&C) Reset1",
          "-",
          "設問の設定(&F) AnsSet",
          "設問の解除(&R) AnsReset",
          "問題の貼り付け(&V) PasteQuestion",
          "盤面のコピー(&K) CopyBoard",
          "問題の1行コピー(&L) CopyQuestionLine",
          "-",
          "開く(&O) Open1",
          "問題集を開く(&B)… OpenCollection",
          "問題集の次の問題(&J) NextPuzzle",
          "問題集の前の問題(&U) PreviousPuzzle",
          "名前を付けて保存(&A) SaveAs1",
          "-",
          "継続ファイルを開く(&I) OpenContinuation",
          "継続ファイルの保存(&W) SaveContinuation",
          "解説の書き出し(&E)… ExportWalkthrough",
          "-",
          "印刷(&P) PrintG",
          "-",
          "継続終了(&S) TempEnd",
          "終了(&X) Exit1"}},
        {"表示(&V)",
         {"ブロック N9 (off)",
          "    非表示(&Z) NoBlock",
          "    表示(基本)(&B) BlockBase",
          "    表示(技)(&T) WazaBlock",
          "    マニュアル(&M) Manual",
          "-",
          "次の確定手 N13 (off)",
          "    非表示(&0) NoAnswer",
          "    １手表示(&1) OneAnswer",
          "    全て表示(&A) AllAnswer",
          "-",
          "条件着色(&C) Coloring",
          "-",
          "ユニット内分析(&U) UnitAnalysis",
          "罫線の色切替(&G) GridColour",
          "-",
          "B/B Plot(&P) BBPlot1",
          "-",
          "X-cycle検出(&X) Xcycle0",
          "-",
          "Nice Loop検出(&N) NiceLoopM",
          "全リンク消去(&W) ClearLinks"}},
        {"オプション(&O)",
         {"解のチェック(&A) AnsCheck", "-", "難易度チェック(&D) Difficulty", "-",
          "解存在チェック(&Q) FindAnswer0", "-", "バックトレース(&T) Trace", "リドゥ(&R) Redo",
          "確定手の一括配置(&K) PlaceSingles", "マニュアルの全数字を開く(&M) OpenAllBlocks",
          "ブロック上位ランク修正数(&B) RankCorrection", "-", "シャッフル(&S) shaflle", "-",
          "オプション(&O) Option1", "-", "言語 / Language Language"}},
        {"設問生成(&G)",
         {"生成(基本)(&B) GenBase", "生成(技Ｌ)(&L) GenL1", "生成(技Ｈ)(&H) GenH1",
          "技指定生成(&T)… GenTechnique", "-", "初期配置90(&S) QHaichi",
          "初期配置180(&R) QHaichi18", "初期配置L4(&Q) L4Q1", "初期配置L2(&D) L2D1", "-",
          "生成 消去法(&E) GenElimi", "-", "数値交換(&C) ChangeNum"}},
        {"ヘルプ(&H)",
         {"ヘルプ(&H) help", "ヘルプ(技)(&T) HelpWaza", "解法の手引き(&K) Kaihou", "-",
          "バージョン(&V) version"}},
    };
    std::vector<Menu> shown;
    for (const QAction* action : window.menuBar()->actions()) {
        shown.emplace_back(action->text().toStdString(), Items(*action->menu()));
    }
    EXPECT_EQ(shown, expected);
}

TEST_F(MainMenuTest, RadioMarksFollowTheChosenModes) {
    EXPECT_EQ(ModeMarks(), "NoBlock NoAnswer");

    struct Step {
        const char* choose;
        const char* marks;
    };
    // Each step starts from the modes the previous one left. Manual turns the move display off, so
    // "BlockBase OneAnswer" becomes "Manual NoAnswer", and leaving manual mode does not bring it
    // back. AnsSet and AllReset clear both groups.
    const Step steps[] = {
        {"BlockBase", "BlockBase NoAnswer"},
        {"OneAnswer", "BlockBase OneAnswer"},
        {"Manual", "Manual NoAnswer"},
        // Move display is refused in manual mode.
        {"OneAnswer", "Manual NoAnswer"},
        {"AllAnswer", "Manual NoAnswer"},
        {"WazaBlock", "WazaBlock NoAnswer"},
        {"AllAnswer", "WazaBlock AllAnswer"},
        {"AnsSet", "NoBlock NoAnswer"},
        {"BlockBase", "BlockBase NoAnswer"},
        {"AllReset", "NoBlock NoAnswer"},
    };
    for (const Step& step : steps) {
        Choose(step.choose);
        EXPECT_EQ(ModeMarks(), step.marks) << "after " << step.choose;
    }
}

TEST_F(MainMenuTest, SavedBoardOpensAgainWithTheModesReset) {
    const QString path = folder.filePath("q.dat");
    // Answers both the save and the open dialog with the same path.
    auto chooseFile = [&](QWidget& dialog) { ChooseInFileDialog(dialog, path); };
    t().CellValue[2][7] = 4;
    ChooseAnswering("SaveAs1", chooseFile);
    ASSERT_TRUE(QFile::exists(path));

    // The cell is emptied and both modes are changed after saving, so the 4 can come only from the
    // file and the reset modes only from opening it.
    t().CellValue[2][7] = 0;
    Choose("BlockBase");
    Choose("AllAnswer");
    ASSERT_EQ(ModeMarks(), "BlockBase AllAnswer");
    ChooseAnswering("Open1", chooseFile);
    EXPECT_EQ(t().CellValue[2][7], 4);
    EXPECT_EQ(ModeMarks(), "NoBlock NoAnswer");
}

TEST_F(MainMenuTest, AltAndAMenusLetterOpensThatMenuWhileTheWindowIsNotActive) {
    // Right after a dialog the key can come before the window is active again:
    // the menu bar's access keys do not answer then, and the key reaches the
    // window itself.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // Puts the cursor on a known cell, where a mark set by mistake would be found below.
    t().CursorX = 5;
    t().CursorY = 5;
    // Sent straight to the window although another one is active, which is the situation described
    // above.
    QTest::keyClick(&window, Qt::Key_G, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no menu opened";
    EXPECT_EQ(menu->title(), QStringLiteral("設問生成(&G)"));
    menu->close();
    EXPECT_EQ(t().CheckMark[5][5], 0) << "Alt+G is no colour mark";
}

// Opens the File menu with Alt+F and presses an item's access key in it.
void PressInFileMenu(MainWindow& window, Qt::Key key) {
    // Goes to the window handle, so Qt routes the key like one from the platform and the menu bar
    // can take it. The popup it opens then gets the second key directly.
    QTest::keyClick(window.windowHandle(), Qt::Key_F, Qt::AltModifier);
    auto* fileMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_NE(fileMenu, nullptr);
    EXPECT_EQ(fileMenu->title(), QStringLiteral("ファイル(&F)"));
    QTest::keyClick(fileMenu, key);
}

TEST_F(MainMenuTest, ContinueAndEndByKeyboardWritesTheSettingsTheNextStartReads) {
    t().CellValue[3][4] = 9;
    t().CheckMark[6][2] = 4;
    Choose("WazaBlock");
    Choose("AllAnswer");
    PressInFileMenu(window, Qt::Key_S);
    // The window may close some time after the key press, and the file is read once it is gone.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }));
    QFile settings(folder.filePath("KazumadoWK.INI"));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QByteArray written = settings.readAll();
    settings.close();

    // A second window in the same folder plays the part of the next program start.
    MainWindow next;
    StartWindow(next);
    EXPECT_EQ(next.BoardTables().CellValue[3][4], 9);
    PressInFileMenu(next, Qt::Key_S);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !next.isVisible(); }));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    // The second window was not edited, so ending it must write the same bytes. This also covers
    // saved settings that have no check of their own, because a value lost on reading would change
    // the file.
    EXPECT_EQ(settings.readAll(), written);
}

TEST_F(MainMenuTest, EndByKeyboardWritesNothing) {
    PressInFileMenu(window, Qt::Key_X);
    // Waits for the end first, since an empty folder before that would say nothing.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }));
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(MainMenuTest, PrintingWithoutAPrinterWritesAPdfAfterTheSetupDialog) {
    const QString path = folder.filePath("board.pdf");
    // Sends the print job to a file, so no printer is needed.
    window.DesktopHost().Printing().SetOutputFile(path);
    // Without this flag the test could not tell a closed setup dialog from one that never opened.
    bool setupShown = false;
    ChooseAnswering("PrintG", [&](QWidget& setup) {
        setupShown = true;
        setup.close();
    });
    EXPECT_TRUE(setupShown);
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF-"));
    EXPECT_GT(pdf.size(), 1000);
}

}  // namespace
}  // namespace kz::qt
