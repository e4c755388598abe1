#include "app/results/ExplanationPanel.h"

#include "app/results/RatingDisplay.h"
#include "app/window/BoardRender.h"
#include "app/window/WindowMessages.h"
#include "texts/ExplanationTexts.h"

namespace kz {
namespace {

constexpr int HeaderRow = 352;
constexpr int CellRow = 368;
constexpr int TitleRow = 384;
constexpr int Line2Row = 400;
constexpr int Line3Row = 416;
// The question stands below the usual row, clear of the panel's lines.
constexpr int QuestionTop = 220;

bool ShowLines(Workbench& w, int x, int y, int d, const ExplanationLines& lines) {
    Canvas& c = w.canvas;
    FillRatingPanel(c, clGray);
    c.SetFont({"ＭＳ　ゴシック", 14, clWhite, false, PanelLineCellWidth});
    c.TextOut(PanelLineLeft, HeaderRow, "◇分析対象");
    c.TextOut(PanelLineLeft, CellRow, "    " + CellText(x, y) + " : 数 " + std::to_string(d));
    c.SetFontColour(clYellow);
    c.TextOut(PanelLineLeft, TitleRow, lines.title);
    c.TextOut(PanelLineLeft, Line2Row, lines.line2);
    c.TextOut(PanelLineLeft, Line3Row, lines.line3);
    c.SetFontColour(clWhite);
    c.Flush();
    const Point window = w.host.WindowPosition();
    const bool yes = w.host.ShowPositionedMessage(MessageKindYesNo, window.x + QuestionLeft,
                                                  window.y + QuestionTop,
                                                  "内容表示を継続しますか？") == MessageYes;
    if (yes) FillRatingPanel(c, clGray);
    return yes;
}

// The replayed trial drawn as it stands, without the determined moves; the
// board itself comes back, to be drawn again at the next redraw.
void ShowReplay(Workbench& w, const Board& replay) {
    Tables& t = w.t;
    const Board board = t;
    const AnswerMode answerMode = t.AnswerMode;
    static_cast<Board&>(t) = replay;
    t.BlockMode = BlockMode::ShownAsIs;
    if (t.AnswerMode >= AnswerMode::FirstMove) t.AnswerMode = AnswerMode::None;
    RedrawBoard(w);
    t.AnswerMode = answerMode;
    static_cast<Board&>(t) = board;
}

}  // namespace

bool ShowTechniqueExplanation(Workbench& w, int x, int y, int d, const ExplanationItem& item) {
    return ShowLines(w, x, y, d, TechniqueExplanationLines(item));
}

bool ShowTrialExplanation(Workbench& w, int x, int y, int d, const ExplanationItem& item) {
    return ShowLines(w, x, y, d, TrialExplanationLines(item));
}

void ExplainBlockAtCursor(Workbench& w, int d) {
    Tables& t = w.t;
    const int x = t.CursorX, y = t.CursorY;
    const int b = t.BaseBlockMap[d][x][y];
    if (b > 1 && b <= 5) {
        ExplainTechniqueBlock(t, {{x, y}, d}, [&](const ExplanationItem& item, const Board&) {
            return ShowTechniqueExplanation(w, x, y, d, item);
        });
    } else if (b == 6 || b == 7) {
        ExplainTrialBlock(
            t, {{x, y}, d}, b, t.HighSensitivity == 1,
            [&](const Board& replay) { ShowReplay(w, replay); },
            [&](const ExplanationItem& item, const Board&) {
                return ShowTrialExplanation(w, x, y, d, item);
            });
    } else {
        return;
    }
    FillRatingPanel(w.canvas, clWhite);
}

}  // namespace kz
