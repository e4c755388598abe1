#include "app/results/ExplanationPanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/results/RatingDisplay.h"
#include "app/window/BoardRender.h"
#include "app/window/TextFit.h"
#include "app/window/WindowMessages.h"
#include "texts/Catalogue.h"
#include "texts/ExplanationTexts.h"
#include "texts/TextTemplate.h"

namespace kz {
namespace {

constexpr int HeaderRow = 352;
constexpr int RowHeight = 16;
// The rows the Japanese lines take: header, cell, title and two lines.
constexpr std::size_t StandardRows = 5;
// The cells of the widest line that ends inside the panel.
constexpr int PanelLineCells = 20;
// The question stands below the usual row, clear of the panel's lines.
constexpr int QuestionTop = 220;

// The panel's rows: the lines that fit stand in the five usual rows; a longer
// line wraps, and the panel grows upwards by the rows it adds, into the empty
// part of the left column, so that its foot stays where it is.
struct PanelRows {
    std::vector<std::string> white;   // header and cell
    std::vector<std::string> yellow;  // the item's title and lines

    std::size_t Extra() const {
        const std::size_t rows = white.size() + yellow.size();
        return rows > StandardRows ? rows - StandardRows : 0;
    }
    int Top() const { return RatingPanel.top - RowHeight * static_cast<int>(Extra()); }
};

// The Japanese panel keeps the fixed rows it has always had, a long fish line
// running to the panel's edge; the lines of other languages wrap.
void AddWrapped(std::vector<std::string>& rows, const std::string& text) {
    if (CurrentLanguage() == Language::Japanese) {
        rows.push_back(text);
        return;
    }
    for (std::string& line : WrapToCells(text, PanelLineCells)) rows.push_back(std::move(line));
}

PanelRows RowsOf(int x, int y, int d, const ExplanationLines& lines) {
    PanelRows rows;
    AddWrapped(rows.white, Tr("◇分析対象"));
    AddWrapped(rows.white, FillTemplate(Tr("    {cell} : 数 {digit}"),
                                        {{"cell", CellText(x, y)}, {"digit", std::to_string(d)}}));
    for (const std::string* line : {&lines.title, &lines.line2, &lines.line3})
        AddWrapped(rows.yellow, *line);
    return rows;
}

void FillPanelFrom(Canvas& c, int top, Rgb colour) {
    FillRatingPanel(c, colour);
    if (top >= RatingPanel.top) return;
    c.SetPen({colour, 1, PenStyle::Solid});
    c.SetBrush({colour, BrushStyle::Solid});
    c.FillRect(RatingPanel.left, top, RatingPanel.right, RatingPanel.top);
}

// Draws the item and asks whether to go on; `top` becomes the highest edge the
// panel has reached, for the caller to clear.
bool ShowLines(Workbench& w, int x, int y, int d, const ExplanationLines& lines, int& top) {
    Canvas& c = w.canvas;
    const PanelRows rows = RowsOf(x, y, d, lines);
    top = std::min(top, rows.Top());
    FillPanelFrom(c, rows.Top(), clGray);
    c.SetFont({"ＭＳ　ゴシック", 14, clWhite, false, PanelLineCellWidth});
    int row = HeaderRow - RowHeight * static_cast<int>(rows.Extra());
    for (const std::string& line : rows.white) {
        c.TextOut(PanelLineLeft, row, line);
        row += RowHeight;
    }
    c.SetFontColour(clYellow);
    for (const std::string& line : rows.yellow) {
        c.TextOut(PanelLineLeft, row, line);
        row += RowHeight;
    }
    c.SetFontColour(clWhite);
    c.Flush();
    const Point window = w.host.WindowPosition();
    const bool yes = w.host.ShowPositionedMessage(MessageKindYesNo, window.x + QuestionLeft,
                                                  window.y + QuestionTop,
                                                  Tr("内容表示を継続しますか？")) == MessageYes;
    if (yes) FillPanelFrom(c, rows.Top(), clGray);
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
    int top = RatingPanel.top;
    return ShowLines(w, x, y, d, TechniqueExplanationLines(item), top);
}

bool ShowTrialExplanation(Workbench& w, int x, int y, int d, const ExplanationItem& item) {
    int top = RatingPanel.top;
    return ShowLines(w, x, y, d, TrialExplanationLines(item), top);
}

void ExplainBlockAtCursor(Workbench& w, int d) {
    Tables& t = w.t;
    const int x = t.CursorX, y = t.CursorY;
    const int b = t.BaseBlockMap[d][x][y];
    int top = RatingPanel.top;
    if (b > 1 && b <= 5) {
        ExplainTechniqueBlock(t, {{x, y}, d}, [&](const ExplanationItem& item, const Board&) {
            return ShowLines(w, x, y, d, TechniqueExplanationLines(item), top);
        });
    } else if (b == 6 || b == 7) {
        ExplainTrialBlock(
            t, {{x, y}, d}, b, t.HighSensitivity == 1,
            [&](const Board& replay) { ShowReplay(w, replay); },
            [&](const ExplanationItem& item, const Board&) {
                return ShowLines(w, x, y, d, TrialExplanationLines(item), top);
            });
    } else {
        return;
    }
    FillPanelFrom(w.canvas, top, clWhite);
}

}  // namespace kz
