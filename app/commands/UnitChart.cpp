/*
 * Draws a chart of one unit of nine cells: the cells run across, the digits run down, and a box is
 * black where the digit is closed and yellow where it is open. UnitCells turns the chosen unit
 * into board cells, and DrawUnitChart reads the tables for them and counts the open boxes by cell
 * and by digit. Labels and grid are drawn first, as the boxes are painted over the grid. The
 * positions are fixed pixels shared by several functions, so moving one part means moving the
 * others.
 */
#include "app/commands/UnitChart.h"

#include <string>

#include "model/FieldReader.h"
#include "texts/Catalogue.h"

namespace kz {
namespace {

constexpr Rgb LightYellow{0xFF, 0xFF, 0x80};

// Each character of a UTF-8 text at (x, top + k·step), one below the other.
void DrawDownwards(Canvas& c, int x, int top, int step, const std::string& text) {
    // Counts characters and not bytes, since a Japanese character takes several bytes in UTF-8;
    // Characters is asked for positions from 1.
    for (int k = 0; k < CharacterCount(text); ++k)
        c.TextOut(x, top + k * step, std::string(Characters(text, k + 1, 1)));
}

// The labels written downwards beside the chart: "digit" on the left, "cells
// a digit can take" on the right. The Japanese glyphs keep their hand-set
// places; another language's letters stand one below the other.
void DrawColumnLabels(Canvas& c) {
    if (CurrentLanguage() == Language::Japanese) {
        struct Glyph {
            int x, y;
            const char* text;
        };
        for (const Glyph g :
             {Glyph{21, 259, "数"}, Glyph{21, 277, "字"}, Glyph{358, 225, "入"},
              Glyph{358, 240, "力"}, Glyph{358, 255, "可"}, Glyph{358, 270, "能"},
              Glyph{360, 285, "マ"}, Glyph{360, 300, "ス"}, Glyph{358, 315, "数"}}) {
            c.TextOut(g.x, g.y, g.text);
        }
        return;
    }
    DrawDownwards(c, 23, 250, 18, Tr("数字"));
    DrawDownwards(c, 360, 225, 15, Tr("入力可能マス数"));
}

void DrawLabels(Canvas& c) {
    c.SetFont({"ＭＳ　ゴシック", 15, clBlack, true});
    c.SetBrush({clMenu, BrushStyle::Solid});
    // Digit rows are 15 pixels apart and cell columns 32, the same steps the boxes and counts use
    // below.
    for (int d = 1; d <= 9; ++d) c.TextOut(42, 209 + 15 * (d - 1), std::to_string(d));
    for (int i = 1; i <= 9; ++i) c.TextOut(65 + 32 * (i - 1), 188, std::to_string(i));
    c.TextOut(166, 172, Tr("マス位置"));
    c.TextOut(129, 365, Tr("入力候補数字の個数"));
    DrawColumnLabels(c);
    c.SetFontBold(false);
}

void DrawGrid(Canvas& c) {
    c.SetBrush({clGray, BrushStyle::Solid});
    c.SetPen({clBlack, 1});
    c.FillRect(53, 205, 341, 349);
    for (int i = 0; i <= 9; ++i) c.Line(53 + 32 * i, 205, 53 + 32 * i, 349);
    c.SetPen({clBlack, 1, PenStyle::Dot});
    // The dotted lines part the digits into threes: 253 falls between the boxes of 3, which end at
    // 252, and those of 4, which start at 255; 298 does the same between 6 and 7.
    c.Line(53, 253, 341, 253);
    c.Line(53, 298, 341, 298);
    c.SetPen({clBlack, 1});
}

}  // namespace

// Kind 1 fixes y and lets x run, kind 2 fixes x and lets y run, and any other kind is taken as a
// 3×3 block. The index has to be 1..9, which is not checked here.
std::array<Cell, 9> UnitCells(int kind, int index) {
    std::array<Cell, 9> cells{};
    for (int k = 1; k <= 9; ++k) {
        Cell& c = cells[static_cast<std::size_t>(k - 1)];
        if (kind == 1) {
            c = {k, index};
        } else if (kind == 2) {
            c = {index, k};
        } else {
            // Blocks are numbered along x first, and so are the cells in them. Block 6 starts at x
            // = 3 * (5 % 3) + 1 = 7 and y = 3 * (5 / 3) + 1 = 4, so its fifth cell is (8, 5).
            c = {3 * ((index - 1) % 3) + 1 + (k - 1) % 3, 3 * ((index - 1) / 3) + 1 + (k - 1) / 3};
        }
    }
    return cells;
}

// Items run down the columns of a 3×3 arrangement whose units are numbered along the rows, so item
// 1 is unit 4. An item outside 0..8 gives 0, an index DrawUnitChart takes as no unit.
int UnitIndexOfItem(int item) {
    static constexpr std::array<int, 9> positions{1, 4, 7, 2, 5, 8, 3, 6, 9};
    return item >= 0 && item < 9 ? positions[static_cast<std::size_t>(item)] : 0;
}

void DrawUnitChart(const Tables& t, UnitChoice unit, Canvas& canvas) {
    DrawLabels(canvas);
    DrawGrid(canvas);
    // Without a valid unit the labels and the empty grid remain.
    if (unit.kind < 1 || unit.kind > 3 || unit.index < 1 || unit.index > 9) return;
    // Ten places let cells and digits index from 1; place 0 stays unused.
    std::array<int, 10> perCell{}, perDigit{};
    const auto cells = UnitCells(unit.kind, unit.index);
    for (int i = 1; i <= 9; ++i) {
        const Cell c = cells[static_cast<std::size_t>(i - 1)];
        for (int j = 1; j <= 9; ++j) {
            // A filled cell closes all nine digits, its own included, so its column counts 0.
            const bool closed = t.BaseBlockMap[j][c.x][c.y] > 0 || t.CellValue[c.x][c.y] != 0;
            canvas.SetBrush({closed ? clBlack : LightYellow, BrushStyle::Solid});
            // A box is 12 pixels wide, centred in its 32-pixel column: for cell 1 it spans 63 to
            // 75 between the grid lines at 53 and 85.
            canvas.FillRect(32 * i + 31, 15 * j + 195, 32 * i + 43, 15 * j + 207);
            if (!closed) {
                ++perCell[static_cast<std::size_t>(i)];
                ++perDigit[static_cast<std::size_t>(j)];
            }
        }
    }
    canvas.SetFont({"MS ゴシック", 15, clBlack, false});
    canvas.SetBrush({clMenu, BrushStyle::Solid});
    // Here i stands for a cell in the count below the chart and for a digit in the count at its
    // right.
    for (int i = 1; i <= 9; ++i) {
        canvas.TextOut(65 + 32 * (i - 1), 349,
                       std::to_string(perCell[static_cast<std::size_t>(i)]));
        canvas.TextOut(346, 209 + 15 * (i - 1),
                       std::to_string(perDigit[static_cast<std::size_t>(i)]));
    }
}

}  // namespace kz
