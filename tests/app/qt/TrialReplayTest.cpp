// The window's Shift+digit replay of rank 6 and 7 blocks against the
// walkthrough's trial of the same block: the same tried cell and passes in the
// same colour marks, and the same contradictions on the panel.
#include <QColor>
#include <QDialog>
#include <QImage>
#include <QTimer>
#include <set>
#include <tuple>

#include "StartedWindow.h"
#include "app/input/Startup.h"
#include "app/results/RatingDisplay.h"
#include "app/window/BoardGeometry.h"
#include "model/BoardText.h"
#include "platform/BlockColours.h"
#include "platform/ScriptedHost.h"
#include "platform/qt/QtCanvas.h"
#include "support/PuzzleFiles.h"
#include "texts/ExplanationTexts.h"
#include "walkthrough/Walkthrough.h"

namespace kz::qt {
namespace {

// Holds both parts by value, so a case stays usable after the walkthrough it was taken from is
// gone.
struct TrialCase {
    std::string board;
    TrialReplay trial;
};

// Distinct rank 6 and 7 blocks of each step, up to `wanted`.
std::vector<TrialCase> TrialCases(std::size_t wanted) {
    // Collects in list order, then puzzle, step, move and block order. If the lists run out first,
    // fewer than `wanted` cases come back, so the caller has to check the size.
    std::vector<TrialCase> cases;
    for (const char* list : {"hard/magictour_top95.txt", "hard/forum_hardest_1106.txt"}) {
        for (const auto& record : testing::ReadPuzzles(list)) {
            Board board;
            LoadGivens(board, record.puzzle);
            for (const WalkStep& step : WalkThrough(board, false).steps) {
                // Started afresh for each step: a block that several moves of one step name gives
                // one case, while the same cell and digit in a later step counts again because the
                // board there differs.
                std::set<std::tuple<int, int, int>> seen;
                for (const WalkMove& m : step.moves) {
                    for (const ClosedPlace& p : m.blocks) {
                        // The trial is tested first, so a place without one does not enter `seen`
                        // and cannot hide a later place for the same cell and digit that has one.
                        if (!p.trial || !seen.emplace(p.x, p.y, p.digit).second) continue;
                        cases.push_back({step.board, *p.trial});
                        if (cases.size() == wanted) return cases;
                    }
                }
            }
        }
    }
    return cases;
}

// The replay's colour mark of each cell, read from its bottom-left corner:
// 1 yellow, 2 light blue, 3 pink.
Grid<int> MarksOnScreen(const QImage& image, const Tables& t) {
    // Zero-filled, so a cell showing none of the three mark colours reads 0, the same value
    // MarksOfTrial leaves in an untouched cell.
    Grid<int> marks{};
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            // Three pixels in from the left edge and three rows above the cell's last row: with a
            // CellSize of 40 that is row CellTop + 36, where the last row is CellTop + 39.
            const QRgb pixel = image.pixel(CellLeft(t, x) + 3, CellTop(t, y) + t.CellSize - 4);
            for (int mark = 1; mark <= 3; ++mark) {
                const Rgb c = MarkColour(mark);
                // The match is exact, and qRgb fills in an alpha of 255; a pixel blended with a
                // neighbouring colour would count as no mark.
                if (pixel == qRgb(c.r, c.g, c.b)) marks[x][y] = mark;
            }
        }
    }
    return marks;
}

// The marks a trial should leave: 1 on the tried cell, 2 on the digits of pass 0 and 3 on those of
// pass 1. A third pass would give 4, which MarksOnScreen cannot return, so the comparison would
// fail.
Grid<int> MarksOfTrial(const TrialReplay& trial) {
    Grid<int> marks{};
    marks[trial.x][trial.y] = 1;
    for (std::size_t pass = 0; pass < trial.passes.size(); ++pass) {
        for (const PlacedDigit& p : trial.passes[pass])
            marks[p.x][p.y] = 2 + static_cast<int>(pass);
    }
    return marks;
}

// QImage::copy takes a width and a height, hence the differences; the right and bottom edges
// themselves lie outside the cut.
QImage PanelOf(const QImage& image) {
    return image.copy(RatingPanel.left, RatingPanel.top, RatingPanel.right - RatingPanel.left,
                      RatingPanel.bottom - RatingPanel.top);
}

// The panel as the window draws an item: the analysed cell and digit in
// white, the item's three lines in yellow, on grey.
QImage PanelShowing(const TrialReplay& trial, const WordedItem& item) {
    // Drawn at the window's own coordinates, so that PanelOf cuts the same rectangle out of this
    // image and out of the window's.
    QtCanvas canvas(QSize(200, 460));
    FillRatingPanel(canvas, clGray);
    canvas.SetFont({"ＭＳ　ゴシック", 14, clWhite, false, 6});
    canvas.TextOut(16, 352, "◇分析対象");
    canvas.TextOut(16, 368,
                   "    " + CellText(trial.x, trial.y) + " : 数 " + std::to_string(trial.digit));
    canvas.SetFontColour(clYellow);
    canvas.TextOut(16, 384, item.lines.title);
    canvas.TextOut(16, 400, item.lines.line2);
    canvas.TextOut(16, 416, item.lines.line3);
    return PanelOf(canvas.Image());
}

// Answers Yes to every question while it exists, handing the screen to
// `seen` first.
class EveryQuestion {
  public:
    explicit EveryQuestion(std::function<void()> seen) : seen_(std::move(seen)) {
        // The ticks arrive through whichever event loop is running, so they still come while a
        // modal dialog holds up the key press that opened it.
        timer_.callOnTimeout([this] {
            auto* question = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // Between questions there is no modal dialog, or one not yet on screen; such a tick
            // does nothing and the next one looks again.
            if (question == nullptr || !question->isVisible()) return;
            // Must come before accept(), which closes the question and lets the replay go on to
            // change the screen.
            seen_();
            question->accept();
        });
        timer_.start(1);
    }

  private:
    // Declared before the timer, and so destroyed after it: the timer is gone before the function
    // its ticks call.
    std::function<void()> seen_;
    QTimer timer_;
};

using TrialReplayTest = StartedWindow;

TEST_F(TrialReplayTest, TheWindowReplaysEachTrialAsTheWalkthroughHasIt) {
    const std::vector<TrialCase> cases = TrialCases(200);
    // An exact count, so that a shortage of cases fails here and does not quietly shrink the loop
    // below.
    ASSERT_EQ(cases.size(), 200u);
    // Kept as a reference because the callback reads it again at each question and needs the
    // pixels of that moment.
    const QImage& image = window.ClientCanvas().Image();
    // Indexed by digit - 1, with the characters Shift gives on a US keyboard: digit 3 takes index
    // 2, the number sign.
    const Qt::Key shiftedDigits[] = {Qt::Key_Exclam,    Qt::Key_At,       Qt::Key_NumberSign,
                                     Qt::Key_Dollar,    Qt::Key_Percent,  Qt::Key_AsciiCircum,
                                     Qt::Key_Ampersand, Qt::Key_Asterisk, Qt::Key_ParenLeft};
    for (const TrialCase& c : cases) {
        const TrialReplay& trial = c.trial;
        window.RunCommand([&](Workbench& w) {
            LoadGivens(w.t, c.board);
            w.t.BlockMode = BlockMode::Technique;
            w.t.ShowBlockInfo = 1;
            w.t.HighSensitivity = 0;
            w.t.CursorX = trial.x;
            w.t.CursorY = trial.y;
            FormPaint(w);
        });
        // The replay is only comparable if the window ranks this block as the walkthrough did, so
        // a difference ends the test before the key is pressed.
        ASSERT_EQ(t().BaseBlockMap[trial.digit][trial.x][trial.y], trial.rank) << c.board;
        std::vector<Grid<int>> marks;
        std::vector<QImage> panels;
        {
            // Lives only as long as the inner block, so the timer has stopped before the
            // comparisons begin.
            const EveryQuestion answers([&] {
                marks.push_back(MarksOnScreen(image, t()));
                panels.push_back(PanelOf(image));
            });
            QTest::keyClick(&window, shiftedDigits[trial.digit - 1], Qt::ShiftModifier);
        }
        const std::string where =
            c.board + " " + CellText(trial.x, trial.y) + " " + std::to_string(trial.digit);
        // One question is expected per contradiction. This has to be fatal, because the loop below
        // uses the index of a panel to reach into the contradictions.
        ASSERT_EQ(panels.size(), trial.contradictions.size()) << where;
        for (std::size_t i = 0; i < panels.size(); ++i) {
            // The marks belong to the trial as a whole, so the same grid is expected at each
            // question; only the panel changes with the item.
            EXPECT_EQ(marks[i], MarksOfTrial(trial)) << where;
            EXPECT_EQ(panels[i], PanelShowing(trial, trial.contradictions[i].item))
                << where << " item " << i;
        }
    }
}

}  // namespace
}  // namespace kz::qt
