// Painting the main window: frame, title, cells, marks, cursor and legend.
#include <string>

#include "analysis/TechniqueDriver.h"
#include "app/window/BoardGeometry.h"
#include "app/window/BoardRender.h"
#include "app/window/EngineOptions.h"
#include "app/window/EstimatedTime.h"
#include "app/window/PanelSize.h"
#include "app/window/TextFit.h"
#include "app/window/WireDrawing.h"
#include "chains/Wires.h"
#include "packaging/Version.h"
#include "platform/BlockColours.h"
#include "texts/Catalogue.h"

namespace kz {
namespace {

constexpr int FileNameWidth = 18;

void Fill(Canvas& c, Rgb colour, int l, int t, int r, int b) {
    c.SetBrush({colour, BrushStyle::Solid});
    c.FillRect(l, t, r, b);
}

// Four lines each way, the outer ones framing the board. PaintBoard repeats them after the cells
// because they are two pixels wide and the cell fills start one pixel in, which can cut into them.
void DrawBoxLines(Workbench& w) {
    const int s = w.t.CellSize;
    w.canvas.SetPen({clBlack, 2});
    for (int i = 0; i <= 3; ++i) {
        w.canvas.Line(BoardLeft, BoardTop + 3 * s * i, BoardLeft + 9 * s, BoardTop + 3 * s * i);
    }
    for (int i = 0; i <= 3; ++i) {
        w.canvas.Line(BoardLeft + 3 * s * i, BoardTop, BoardLeft + 3 * s * i, BoardTop + 9 * s);
    }
}

// Each cell draws only its left and top edge; the right and bottom edges of the board come from
// DrawBoxLines.
void DrawGridLines(Workbench& w) {
    const int s = w.t.CellSize;
    w.canvas.SetPen({w.t.GridDark == 1 ? clGray : clSilver, 1});
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            const int l = CellLeft(w.t, x), t = CellTop(w.t, y);
            w.canvas.Line(l, t, l, t + s);
            w.canvas.Line(l, t, l + s, t);
        }
    }
}

// The gray dash of digit d in cell (x, y), standing for an unshown digit.
void DrawDash(Workbench& w, int x, int y, int d) {
    // With PanelSize 4 the dash runs from 2 to 7 pixels right of the mark's origin, 8 pixels below
    // it.
    const int p = w.t.PanelSize;
    const Point m = MarkOrigin(w.t, x, y, d);
    w.canvas.SetPen({clGray, 1});
    w.canvas.Line(m.x + 2, m.y + 2 * p, m.x + 3 * p - 5, m.y + 2 * p);
}

void DrawMoveDot(Workbench& w, int x, int y, int d) {
    const int p = w.t.PanelSize;
    const Point m = MarkOrigin(w.t, x, y, d);
    w.canvas.SetPen({clRed, 1});
    w.canvas.SetBrush({clRed, BrushStyle::Solid});
    w.canvas.Ellipse(m.x - 1, m.y + p, m.x + 3 * p - 3, m.y + 3 * p + 1);
}

// The dashes (when asked for) and the red dot of one determined move.
void DrawMoveMarks(Workbench& w, int x, int y, int digit, bool withDashes) {
    if (x < 1 || x > 9 || y < 1 || y > 9) return;
    for (int d = 1; d <= 9; ++d) {
        if (withDashes) DrawDash(w, x, y, d);
        if (d == digit) DrawMoveDot(w, x, y, d);
    }
}

// Two nested outlines, one and two pixels inside the cell, so drawing or erasing them leaves the
// grid lines alone.
void CursorOutlines(Workbench& w, Rgb colour) {
    const int s = w.t.CellSize;
    const int l = CellLeft(w.t, w.t.CursorX), t = CellTop(w.t, w.t.CursorY);
    w.canvas.SetPen({colour, 1});
    for (int i = 1; i <= 2; ++i) {
        w.canvas.MoveTo(l + i, t + i);
        w.canvas.LineTo(l + s - i, t + i);
        w.canvas.LineTo(l + s - i, t + s - i);
        w.canvas.LineTo(l + i, t + s - i);
        w.canvas.LineTo(l + i, t + i);
    }
}

void DrawFileName(Workbench& w) {
    w.canvas.SetFont({"ＭＳ ゴシック", 12, clBlue, false});
    w.canvas.SetBrush({clWhite, BrushStyle::Solid});
    // Blanks the whole line first, so a shorter name leaves no rest of a longer one.
    w.canvas.TextOut(16, 96, std::string(24, ' '));
    w.canvas.TextOut(16, 96, FitToWidth(w.t.CurrentFileName, FileNameWidth));
}

}  // namespace

void DrawBoardFrame(Workbench& w) {
    const int p = w.t.PanelSize;
    // CellLeft, CellTop and the fills read CellSize, so it must be set before anything is placed
    // on the board. With PanelSize 4 a cell is 64 pixels, the board 576 and the client area 768 by
    // 608.
    w.t.CellSize = CellUnit * p;
    const int b = 144 * p;
    w.host.SetClientSize(b + 192, b + 32);
    Fill(w.canvas, clWhite, 0, 0, b + 192, b + 32);
    // The blue square is larger than the board, and the white one over it leaves a blue rim.
    Fill(w.canvas, clBlue, BoardLeft - 7, BoardTop - 7, BoardLeft + b + 8, BoardTop + b + 8);
    Fill(w.canvas, clWhite, BoardLeft, BoardTop, BoardLeft + b, BoardTop + b);
    DrawGridLines(w);
    DrawBoxLines(w);
    DrawTitle(w);
}

void DrawTitle(Workbench& w) {
    constexpr Rgb colours[] = {clRed, clGreen, clBlue, clAqua, clYellow};
    // Each ellipse is smaller than the one before, with half-widths from 78 down to 66, so the
    // earlier colours remain as rings around a yellow centre.
    for (int i = 0; i <= 4; ++i) {
        const int r = 78 - 3 * i;
        w.canvas.SetPen({colours[i], 1});
        w.canvas.SetBrush({colours[i], BrushStyle::Solid});
        w.canvas.Ellipse(84 - r, 40 - r / 2, 84 + r, 52 + r / 2);
    }
    w.canvas.SetFont({"ＭＳ ゴシック", 18, clBlue, true});
    w.canvas.TextOut(28, 32, Tr("カズマド"));
    w.canvas.TextOut(49, 54, "Ver " + std::string(ShortVersion));
    w.canvas.SetFontBold(false);
}

// The analysis must come first: painting reads the tables it fills and the redraw request it sets.
void RedrawBoard(Workbench& w) {
    AnalyseForRedraw(w.t);
    PaintBoard(w);
}

void BannerOff(Workbench& w) {
    // The flag must still be set when RedrawBoard runs, because AnalyseForRedraw turns it into the
    // RedrawAll request that repaints the frame.
    if (w.t.AnswerCheckShown == 1) {
        RedrawBoard(w);
        w.t.AnswerCheckShown = 0;
    }
    w.t.RedrawRequest = RedrawRequest::None;
}

void AnalyseForRedraw(Tables& t) {
    t.RedrawRequest = RedrawRequest::Redraw;
    if (t.AnswerCheckShown == 1) {
        t.AnswerCheckShown = 0;
        t.RedrawRequest = RedrawRequest::RedrawAll;
    }
    // Read before the mode is changed below. ShownAsIs lasts for one redraw: the block tables are
    // painted as they stand, and as the mode is Technique again afterwards, the next redraw
    // computes them anew.
    const bool asIs = t.BlockMode == BlockMode::ShownAsIs;
    const bool showsAnalysis =
        t.BlockMode <= BlockMode::Technique || t.AnswerMode >= AnswerMode::FirstMove;
    if (!asIs && showsAnalysis) RunTechniques(t, ViewTechniqueOptions(t));
    if (asIs) t.BlockMode = BlockMode::Technique;
}

void PaintBoard(Workbench& w) {
    const Tables& t = w.t;
    // Comes before the rest, since it sets CellSize and paints over the whole client area.
    if (t.RedrawRequest == RedrawRequest::RedrawAll) ApplyPanelSize(w);
    DrawRankLegend(w);
    for (int y = 1; y <= 9; ++y) {
        for (int x = 1; x <= 9; ++x) {
            // The background fill wipes the cell, so the digit and the marks have to follow it.
            FillCellBackground(w, x, y);
            DrawCellDigit(w, x, y, t.CellValue[x][y]);
            DrawCellMarks(w, x, y);
        }
    }
    // Next-move dots and the cursor lie inside cells, so they are drawn once the loop has filled
    // them.
    DrawNextMoveMarks(w);
    DrawCursor(w);
    DrawBoxLines(w);
    DrawWires(t, w.canvas);
    DrawFileName(w);
    ShowEstimatedTime(t, w.canvas);
}

void FillCellBackground(Workbench& w, int x, int y) {
    const Tables& t = w.t;
    // A colour mark of 1..4 takes precedence over the background of a given.
    Rgb colour = t.InitialSet[x][y] > 0 ? clMenu : clWhite;
    const int mark = t.CheckMark[x][y];
    if (mark >= 1 && mark <= 4) colour = MarkColour(mark);
    const int l = CellLeft(t, x), top = CellTop(t, y);
    // Starts one pixel in, which keeps the grid lines on the cell's left and top edges.
    Fill(w.canvas, colour, l + 1, top + 1, l + t.CellSize, top + t.CellSize);
}

void DrawCellDigit(Workbench& w, int x, int y, int value) {
    if (value == 0) return;
    const Tables& t = w.t;
    const int p = t.PanelSize;
    Rgb background = MarkColour(t.CheckMark[x][y]);
    if (t.InitialSet[x][y] > 0) background = clMenu;
    w.canvas.SetFont({"Arial", 12 * p, clBlack, false});
    w.canvas.SetBrush({background, BrushStyle::Solid});
    // With PanelSize 4 and x = 1 this gives 8 * 25 - 8 + 3 = 195, 20 pixels inside the cell's left
    // edge at 175; each further column adds 64, one cell width.
    const int left = 8 * (2 * p * (x - 1) + DigitColumnBase + p - 1) - 2 * p + 3;
    const int top = 16 * p * (y - 1) + BoardTop + 2 * p + 2;
    w.canvas.TextOut(left, top, std::to_string(value));
}

void DrawCellMarks(Workbench& w, int x, int y) {
    const Tables& t = w.t;
    // Only empty cells carry marks, and only in a block mode above None.
    if (t.CellValue[x][y] != 0 || t.BlockMode <= BlockMode::None) return;
    const int p = t.PanelSize;
    w.canvas.SetFont({"ＭＳ　ゴシック", 4 * p + 2, clGray, true});
    for (int d = 1; d <= 9; ++d) {
        const Point m = MarkOrigin(t, x, y, d);
        const int b = t.BaseBlockMap[d][x][y];
        // A dash stands where the digit itself is not written: for all digits when candidates are
        // hidden, otherwise for blocked digits whose block colour is off. With candidates hidden
        // and block colours on, a blocked digit gets its dash first and the fill below then covers
        // it.
        if (t.ShowCandidates == 0 || (t.ShowBlockInfo == 0 && b != 0)) DrawDash(w, x, y, d);
        if (t.ShowCandidates == 1 && b == 0) {
            // The clear brush keeps the cell's colour visible behind the digit.
            w.canvas.SetBrush({clWhite, BrushStyle::Clear});
            w.canvas.TextOut(m.x, m.y - 1, std::to_string(d));
        }
        if (t.ShowBlockInfo == 1 && b > 0)
            Fill(w.canvas, BlockColour(b), m.x, m.y, m.x + 3 * p - 3, m.y + 4 * p);
    }
    w.canvas.SetFontBold(false);
}

void DrawNextMoveMarks(Workbench& w) {
    const Tables& t = w.t;
    // In mode None DrawCellMarks draws nothing, so the dashes are added here to show which of the
    // nine positions the dot takes.
    const bool dashes = t.BlockMode == BlockMode::None && t.FixedMoveValue[1] > 0;
    const bool firstMove = t.AnswerMode == AnswerMode::FirstMove;
    // The move lists start at index 1, and a zero column or digit there means no move to show.
    if (t.FixedMoveX[1] != 0 && t.FixedMoveValue[1] != 0 && firstMove) {
        DrawMoveMarks(w, t.FixedMoveX[1], t.FixedMoveY[1], t.FixedMoveValue[1], dashes);
    }
    if (t.AnswerMode == AnswerMode::AllMoves && t.FixedMoveCount >= 1) {
        for (int i = 1; i <= t.FixedMoveCount; ++i) {
            DrawMoveMarks(w, t.FixedMoveX[i], t.FixedMoveY[i], t.FixedMoveValue[i], dashes);
        }
    }
}

void DrawCursor(Workbench& w) {
    if (w.t.CursorX == 0) return;
    CursorOutlines(w, clRed);
}

// Paints the outlines in the colour FillCellBackground would choose. It works on the current
// cursor cell, so it must run before CursorX and CursorY change.
void EraseCursor(Workbench& w) {
    const Tables& t = w.t;
    if (t.CursorX == 0) return;
    const int mark = t.CheckMark[t.CursorX][t.CursorY];
    Rgb colour = t.InitialSet[t.CursorX][t.CursorY] > 0 ? clMenu : clWhite;
    if (mark >= 1 && mark <= 4) colour = MarkColour(mark);
    CursorOutlines(w, colour);
}

void DrawRankLegend(Workbench& w) {
    if (w.t.BlockMode == BlockMode::Technique) {
        for (int a = 1; a <= 7; ++a) Fill(w.canvas, BlockColour(a), 16 * a, 129, 16 * a + 8, 145);
    } else {
        // The seven swatches end at x = 120, so this strip up to 128 removes them completely.
        Fill(w.canvas, clWhite, 16, 129, 128, 145);
    }
}

}  // namespace kz
