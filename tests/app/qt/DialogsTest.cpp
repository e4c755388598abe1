/*
 * Drives the dialogs of a started main window through their real controls. A test chooses a menu
 * command and passes a callback that works on the dialog while it is open; what the callback sees
 * is copied into locals and compared after the dialog has closed. The tests then read the tables,
 * the stored dialog choices and the drawn pixels to see what the dialog changed. Buttons and
 * groups are found by object name, and radio items by their visible text.
 */
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <array>

#include "StartedWindow.h"
#include "app/window/BoardGeometry.h"
#include "app/window/WireGeometry.h"
#include "model/BoardText.h"
#include "platform/qt/FontMap.h"
#include "platform/qt/QtCanvas.h"

namespace kz::qt {
namespace {

using DialogsTest = StartedWindow;

// Finds a control by type and object name at any depth below the dialog, and reports the name if
// there is none.
template <typename Control>
Control& Child(QWidget& dialog, const char* name) {
    auto* control = dialog.findChild<Control*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return *control;
}

// The group is needed as well as the text, because one text can stand in several groups of a
// dialog: 黄色 is an item of both RadioGroup2 and RadioGroup4 in the colouring dialog.
QRadioButton* RadioItem(QWidget& dialog, const char* group, const char* item) {
    for (QRadioButton* button : Child<QGroupBox>(dialog, group).findChildren<QRadioButton*>()) {
        if (button->text() == QString::fromUtf8(item)) return button;
    }
    ADD_FAILURE() << group << " has no item " << item;
    return nullptr;
}

void ChooseItem(QWidget& dialog, const char* group, const char* item) {
    // A click, unlike setChecked, also emits the clicked signal, so the dialog reacts as it would
    // to the user.
    RadioItem(dialog, group, item)->click();
}

bool ItemChosen(QWidget& dialog, const char* group, const char* item) {
    return RadioItem(dialog, group, item)->isChecked();
}

void Click(QWidget& dialog, const char* button) {
    Child<QPushButton>(dialog, button).click();
}

// Whether any pixel of `area` has this colour.
bool Shows(const QImage& image, const QRect& area, QRgb colour) {
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence the <=
    // in both loops.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) == colour) return true;
        }
    }
    return false;
}

// Where the dialogs go: their left edge at the main window's right edge unless
// that puts them past the screen's right edge, their top at the main window's.
QPoint BesideMainWindow(const QWidget& window, const QWidget& dialog) {
    const int screenWidth = window.screen()->geometry().width();
    const QRect main = window.frameGeometry();
    return {std::min(main.x() + main.width(), screenWidth - dialog.frameGeometry().width()),
            main.y()};
}

TEST_F(DialogsTest, OptionsDialogLoadsTheLiveOptionsBesideTheWindow) {
    QString caption;
    QSize size;
    QPoint place, expectedPlace;
    // Each flag starts as the opposite of what is expected, so the test fails if the callback
    // never runs.
    bool candidates = true, blockInfo = false, middleSize = false;
    QString links, niceLoopLinks;
    ChooseAnswering("Option1", [&](QWidget& d) {
        caption = d.windowTitle();
        size = d.size();
        place = d.pos();
        // Worked out while the dialog is open, because the place depends on the dialog's own frame
        // width.
        expectedPlace = BesideMainWindow(window, d);
        candidates = Child<QCheckBox>(d, "HyoujiSuu").isChecked();
        blockInfo = Child<QCheckBox>(d, "HyoujiBk").isChecked();
        middleSize = ItemChosen(d, "PanelSize", "中");
        links = Child<QLineEdit>(d, "LinkNo").text();
        niceLoopLinks = Child<QLineEdit>(d, "NLpLinkNo").text();
        d.close();
    });
    EXPECT_EQ(caption, QStringLiteral("オプション設定"));
    EXPECT_EQ(size, QSize(409, 496));
    EXPECT_EQ(place, expectedPlace);
    EXPECT_FALSE(candidates);
    EXPECT_TRUE(blockInfo);
    EXPECT_TRUE(middleSize);
    EXPECT_EQ(links, QStringLiteral("8"));
    EXPECT_EQ(niceLoopLinks, QStringLiteral("8")) << "the start-up value, as the X-cycle's";
}

TEST_F(DialogsTest, OptionsOkClampsTheLinkCounts) {
    struct Case {
        const char* typed;
        int stored;
    };
    for (const Case c :
         {Case{"25", 18}, Case{"abc", 4}, Case{"", 4}, Case{"3", 4}, Case{"12", 12}}) {
        ChooseAnswering("Option1", [&](QWidget& d) {
            Child<QLineEdit>(d, "LinkNo").setText(QString::fromUtf8(c.typed));
            Child<QLineEdit>(d, "NLpLinkNo").setText(QString::fromUtf8(c.typed));
            Click(d, "OK");
        });
        EXPECT_EQ(t().XcycleMaxLinks, c.stored) << c.typed;
        EXPECT_EQ(t().NiceLoopMaxLinks, c.stored) << c.typed;
    }
}

TEST_F(DialogsTest, OptionsOkTakesANewPanelSizeAndTheCloseBoxDiscards) {
    // Changes three controls and then leaves by the close box; the tables must keep all their
    // start-up values.
    ChooseAnswering("Option1", [&](QWidget& d) {
        Child<QCheckBox>(d, "HyoujiSuu").setChecked(true);
        ChooseItem(d, "PanelSize", "特大");
        Child<QLineEdit>(d, "LinkNo").setText(QStringLiteral("12"));
        d.close();
    });
    EXPECT_EQ(t().ShowCandidates, 0);
    EXPECT_EQ(t().PanelSize, 4);
    EXPECT_EQ(t().XcycleMaxLinks, 8);
    EXPECT_EQ(window.Client().size(), QSize(768, 608));

    ChooseAnswering("Option1", [&](QWidget& d) {
        Child<QCheckBox>(d, "HyoujiSuu").setChecked(true);
        ChooseItem(d, "PanelSize", "大");
        Click(d, "OK");
    });
    EXPECT_EQ(t().ShowCandidates, 1);
    EXPECT_EQ(t().PanelSize, 5);
    // One step of panel size makes a cell 16 pixels larger, so nine cells add 144 to both sides:
    // 768 + 144 = 912 and 608 + 144 = 752. The canvas image has to grow with the window, or part
    // of the board would have nowhere to be drawn.
    EXPECT_EQ(window.Client().size(), QSize(912, 752));
    EXPECT_EQ(window.ClientCanvas().Image().size(), QSize(912, 752));
}

class BoardDialogsTest : public StartedWindow {
  protected:
    // Row 1 holds 1..7, leaving (8, 1) and (9, 1) with the candidates 8 and 9.
    void SetUp() override {
        // This SetUp replaces the inherited one, so that must be called by name, before t() and
        // Choose are used.
        StartedWindow::SetUp();
        for (int x = 1; x <= 7; ++x) t().CellValue[x][1] = x;
        // The digits were written straight into the tables; this command brings the candidate map
        // up to date with them.
        Choose("NoBlock");
        // The map is indexed by digit, column and row, and 0 means that the digit is still
        // possible. At (8, 1) the 8 is open and the 1 is blocked by the row.
        ASSERT_EQ(t().BaseBlockMap[8][8][1], 0);
        ASSERT_GT(t().BaseBlockMap[1][8][1], 0);
    }
};

TEST_F(BoardDialogsTest, ColouringMarksTheChosenDigitAndTheTwoCandidateCells) {
    // Old marks on a filled cell and on an empty one, to show that colouring replaces both.
    t().CheckMark[1][1] = 2;
    t().CheckMark[5][5] = 4;
    bool defaults = false;
    QString caption;
    ChooseAnswering("Coloring", [&](QWidget& d) {
        caption = d.windowTitle();
        defaults = ItemChosen(d, "RadioGroup1", "１") && ItemChosen(d, "RadioGroup2", "[非選択]") &&
                   ItemChosen(d, "RadioGroup3", "[非選択]") && ItemChosen(d, "RadioGroup4", "黄色");
        ChooseItem(d, "RadioGroup1", "８");
        ChooseItem(d, "RadioGroup2", "黄色");
        ChooseItem(d, "RadioGroup3", "水色");
        ChooseItem(d, "RadioGroup4", "ピンク");
        Click(d, "OK1");
    });
    EXPECT_EQ(caption, QStringLiteral("マスの着色"));
    EXPECT_TRUE(defaults);
    // Cells (8, 1) and (9, 1) have just the candidates 8 and 9 and end with mark 3, although the
    // chosen digit 8 is open there too: the mark for two candidates wins. Cell (5, 5) has 8 among
    // many candidates and gets 1 in place of its old 4. Cell (1, 1) is filled and loses its mark.
    EXPECT_EQ(t().CheckMark[8][1], 3);
    EXPECT_EQ(t().CheckMark[9][1], 3);
    EXPECT_EQ(t().CheckMark[5][5], 1);
    EXPECT_EQ(t().CheckMark[1][1], 0);
}

TEST_F(BoardDialogsTest, ColouringBackChangesNeitherMarksNorChoices) {
    ChooseAnswering("Coloring", [&](QWidget& d) {
        ChooseItem(d, "RadioGroup1", "８");
        ChooseItem(d, "RadioGroup3", "水色");
        Click(d, "OK1");
    });
    // A copy, so the comparisons after the cancelled dialog are made against the marks as they
    // were.
    const auto marks = t().CheckMark;
    ChooseAnswering("Coloring", [&](QWidget& d) {
        ChooseItem(d, "RadioGroup1", "３");
        ChooseItem(d, "RadioGroup2", "ピンク");
        Click(d, "Cancel1");
    });
    EXPECT_EQ(t().CheckMark, marks);
    bool kept = false;
    ChooseAnswering("Coloring", [&](QWidget& d) {
        // These are the choices confirmed with OK1; the 3 and ピンク picked before Cancel1 must be
        // gone.
        kept = ItemChosen(d, "RadioGroup1", "８") && ItemChosen(d, "RadioGroup2", "[非選択]") &&
               ItemChosen(d, "RadioGroup3", "水色");
        d.close();
    });
    EXPECT_TRUE(kept);
    EXPECT_EQ(t().CheckMark, marks);
}

TEST_F(DialogsTest, DoubleClickOpensTheLinkDialogThatJoinsTheTwoCells) {
    Choose("BlockBase");
    // Turns a column and row from 1 to 9 into a point 10 pixels inside that cell's top left
    // corner, using the current cell size.
    const auto cellPoint = [&](int x, int y) {
        return QPoint(BoardLeft + t().CellSize * (x - 1) + 10,
                      BoardTop + t().CellSize * (y - 1) + 10);
    };
    // This first selected cell becomes the anchor, the far end of the link.
    QTest::mouseClick(&window.Client(), Qt::LeftButton, {}, cellPoint(2, 3));
    QString caption;
    bool defaults = false;
    std::array<bool, 6> enabled{};
    // Set up before the double click is sent, because the dialog opens while that event is handled
    // and the checks right after it read what this callback stored.
    const ModalAnswer linkDialog([&](QWidget& d) {
        caption = d.windowTitle();
        defaults = ItemChosen(d, "RadioGroup1", "１") && ItemChosen(d, "RadioGroup2", "赤色") &&
                   ItemChosen(d, "RadioGroup3", "実線") && ItemChosen(d, "RadioGroup4", "中") &&
                   ItemChosen(d, "RadioGroup5", "直線");
        int i = 0;
        for (const char* name :
             {"Tuika", "Shusei", "Shoukyo", "Modoru", "PShoukyo", "AllShoukyo"}) {
            enabled[static_cast<std::size_t>(i++)] = Child<QPushButton>(d, name).isEnabled();
        }
        ChooseItem(d, "RadioGroup1", "５");
        ChooseItem(d, "RadioGroup2", "青緑");
        ChooseItem(d, "RadioGroup5", "左弧");
        Click(d, "Tuika");
    });
    // The first click of the double click selects (7, 3); its second press
    // arrives as the double click.
    QTest::mouseClick(&window.Client(), Qt::LeftButton, {}, cellPoint(7, 3));
    const QPointF at = cellPoint(7, 3);
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, at, window.Client().mapToGlobal(at),
                            Qt::LeftButton, Qt::LeftButton, {});
    // Delivers the event directly, so the call returns once the window has handled it.
    QCoreApplication::sendEvent(&window.Client(), &doubleClick);
    EXPECT_EQ(caption, QStringLiteral("リンク配線設定"));
    EXPECT_TRUE(defaults);
    // In the order of the names above: Tuika, Modoru and AllShoukyo can be pressed, the other
    // three cannot.
    EXPECT_EQ(enabled, (std::array{true, false, false, true, false, true}));
    // The slot holds the digit of the link, here the chosen 5, where 0 would mean a free slot.
    ASSERT_EQ(t().WireUsed[1], 5);
    const WireRecord& r = t().WireRec[1];
    EXPECT_EQ((std::array{r.FromX, r.FromY, r.ToX, r.ToY, r.Colour, r.Shape}),
              (std::array<std::int8_t, 6>{7, 3, 2, 3, 9, 2}))
        << "a left arc runs from the cursor to the anchor";
    const WireGeometry link = WireGeometryOf(t(), 1);
    const int radius = t().PanelSize + 2;
    // The square around the From end that just holds its circle: at panel size 4 the radius is 6
    // and the side 13.
    const QRect end(link.X1 - radius, link.Y1 - radius, 2 * radius + 1, 2 * radius + 1);
    EXPECT_TRUE(Shows(window.ClientCanvas().Image(), end, qRgb(0x00, 0xB0, 0xE0)))
        << "the main window drew the new link's end in its colour (青緑)";
}

// Whether the chart shows `text` in the count font with its top-left at (x, y).
bool ShowsCount(const QImage& chart, int x, int y, const std::string& text) {
    const Font font{"MS ゴシック", 15, clBlack, false};
    // Draws the same text on a small canvas of its own and compares pixels, so the result does not
    // depend on how the machine's font renders it. The comparison covers the measured text width
    // and 15 rows; font and background must match the chart's, or no count would ever be found.
    QtCanvas expected(QSize(40, 20));
    expected.SetFont(font);
    expected.SetBrush({clMenu});
    expected.TextOut(0, 0, text);
    const int width = QFontMetrics(QtFontFor(font)).horizontalAdvance(QString::fromStdString(text));
    return chart.copy(x, y, width, 15) == expected.Image().copy(0, 0, width, 15);
}

TEST_F(BoardDialogsTest, UnitChartShowsTheChosenUnitsSquaresAndCounts) {
    // Held by reference, so that reads after each closing see the chart as last drawn.
    const QImage& chart = window.Menu().UnitAnalysisForm().ChartImage();
    const QRgb black = qRgb(0, 0, 0), open = qRgb(0xFF, 0xFF, 0x80), grid = qRgb(0x80, 0x80, 0x80);
    // The square of cell position i and digit j.
    auto square = [&](int i, int j) { return chart.pixel(32 * i + 35, 15 * j + 200); };

    QString caption;
    ChooseAnswering("UnitAnalysis", [&](QWidget& d) {
        caption = d.windowTitle();
        ChooseItem(d, "RadioGroup1", "行");
        Click(d, "Close1");
    });
    EXPECT_EQ(caption, QStringLiteral("ユニット内分析"));
    EXPECT_EQ(square(8, 8), grid) << "no squares before a position is chosen";

    bool kindKept = false;
    ChooseAnswering("UnitAnalysis", [&](QWidget& d) {
        // The second opening must still have the row chosen by the first, so only the position
        // remains to be picked.
        kindKept = ItemChosen(d, "RadioGroup1", "行");
        ChooseItem(d, "RadioGroup2", "１");
        Click(d, "Close1");
    });
    EXPECT_TRUE(kindKept);
    EXPECT_EQ(window.Bench().dialogs.unit.kind, 1);
    EXPECT_EQ(window.Bench().dialogs.unit.index, 1);
    // Black marks a digit that is not possible at a position: position 1 is filled, and at
    // position 8 the 1 is ruled out by the row.
    EXPECT_EQ(square(1, 1), black);
    EXPECT_EQ(square(8, 1), black);
    EXPECT_EQ(square(8, 8), open);
    EXPECT_EQ(square(9, 9), open);
    // The counts under the columns tell how many candidates a position has; those at the right
    // tell how many positions a digit has left.
    EXPECT_TRUE(ShowsCount(chart, 65 + 32 * 7, 349, "2"));   // position 8: candidates 8 and 9
    EXPECT_TRUE(ShowsCount(chart, 65, 349, "0"));            // position 1 is filled
    EXPECT_TRUE(ShowsCount(chart, 346, 209 + 15 * 7, "2"));  // digit 8: positions 8 and 9
    EXPECT_TRUE(ShowsCount(chart, 346, 209, "0"));           // digit 1 is placed
    // Shows that ShowsCount can also fail, without which the matches above would prove little.
    EXPECT_FALSE(ShowsCount(chart, 346, 209, "2"));
}

// The run of a chosen technique is long (a hidden quad, from a seed whose
// first question takes thousands of tries): Esc, once the dialog has closed,
// ends it with the board as it was.
TEST_F(DialogsTest, TechniqueDialogStartsARunThatEscStopsLeavingTheBoard) {
    const std::string givens =
        "1.......2.9.4...5...6...7...5.9.3.......7.......85..4.7.....6...3...9.8...2.....1";
    LoadGivens(t(), givens);
    // A full copy of the tables, kept to compare the givens after the run.
    const Tables before = t();
    FixRandomSeed(window.Bench().random, 11);
    dialogs::TechniqueDialog& dialog = window.Menu().TechniqueForm();
    bool escSent = false;
    QTimer escOnceRunning;
    // Fires every 10 ms while events are handled, which includes the run itself. It waits until
    // the dialog is hidden, as Esc would otherwise go out too early, and the flag keeps it to one
    // key press.
    escOnceRunning.callOnTimeout([&] {
        if (escSent || dialog.isVisible()) return;
        escSent = true;
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    escOnceRunning.start(10);
    ChooseAnswering("GenTechnique", [](QWidget& shown) {
        auto& list = Child<QListWidget>(shown, "TechniqueList");
        // An exact match, so that the list must contain this technique once and similar names do
        // not count.
        const QList<QListWidgetItem*> quads =
            list.findItems(QString::fromUtf8("裏４国同盟"), Qt::MatchExactly);
        ASSERT_EQ(quads.size(), 1);
        list.setCurrentItem(quads.front());
        Child<QDialogButtonBox>(shown, "TechniqueButtons").button(QDialogButtonBox::Ok)->click();
    });
    // Without this the unchanged board could also mean that the run ended before Esc was sent.
    EXPECT_TRUE(escSent);
    EXPECT_EQ(BoardString(t()), givens);
    EXPECT_TRUE(t().InitialSet == before.InitialSet);
    EXPECT_EQ(window.Bench().dialogs.practiceTechnique, PracticeTechnique::HiddenQuad)
        << "the choice stays for the next opening";
}

}  // namespace
}  // namespace kz::qt
