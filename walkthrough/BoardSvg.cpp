#include "walkthrough/BoardSvg.h"

#include <cstdio>

#include "model/DigitBits.h"
#include "model/MarkLayout.h"
#include "platform/BlockColours.h"
#include "texts/NumberList.h"

namespace kz {
namespace {

// The window's layout at panel size 3: a cell of 48 pixels, the marks on a
// 12 by 15 pixel grid inside it, the board in a 7-pixel blue frame.
constexpr int Cell = 48;
constexpr int Frame = 7;
constexpr int Side = 9 * Cell + 2 * Frame;
constexpr Rgb GivenBackground{0xF0, 0xF0, 0xF0};

std::string Hex(Rgb c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
    return text;
}

int CellLeft(int x) {
    return Frame + Cell * (x - 1);
}

int CellTop(int y) {
    return Frame + Cell * (y - 1);
}

struct MarkPoint {
    int x;
    int y;
};

// Top-left corner of digit d's mark in cell (x, y), as the window places it.
MarkPoint MarkOf(int x, int y, int d) {
    const MarkSlot m = MarkSlotOf(d, 0);
    return {CellLeft(x) + 12 * m.u + 9, CellTop(y) + 15 * m.v + 3};
}

char CellChar(const std::string& board, int x, int y) {
    return board[static_cast<std::size_t>(9 * (y - 1) + x - 1)];
}

bool IsDigit(char c) {
    return c >= '1' && c <= '9';
}

void AddFrameAndGivens(const std::string& puzzle, std::string& svg) {
    svg += "<rect width=\"" + Str(Side) + "\" height=\"" + Str(Side) + "\" fill=\"" + Hex(clBlue) +
           "\"/><rect x=\"" + Str(Frame) + "\" y=\"" + Str(Frame) + "\" width=\"" + Str(9 * Cell) +
           "\" height=\"" + Str(9 * Cell) + "\" fill=\"" + Hex(clWhite) + "\"/>";
    svg += "<g fill=\"" + Hex(GivenBackground) + "\">";
    for (int y = 1; y <= 9; ++y) {
        for (int x = 1; x <= 9; ++x) {
            if (!IsDigit(CellChar(puzzle, x, y))) continue;
            svg += "<rect x=\"" + Str(CellLeft(x) + 1) + "\" y=\"" + Str(CellTop(y) + 1) +
                   "\" width=\"" + Str(Cell - 1) + "\" height=\"" + Str(Cell - 1) + "\"/>";
        }
    }
    svg += "</g>";
}

void AddBlockBars(const WalkStep& step, std::string& svg) {
    for (const WalkMove& move : step.moves) {
        for (const ClosedPlace& p : move.blocks) {
            const MarkPoint m = MarkOf(p.x, p.y, p.digit);
            svg += "<rect x=\"" + Str(m.x) + "\" y=\"" + Str(m.y) +
                   "\" width=\"6\" height=\"12\" " + "fill=\"" + Hex(BlockColour(p.rank)) + "\"/>";
        }
    }
}

// The thin lines of every cell, then the thick lines of the boxes.
void AddLines(std::string& svg) {
    std::string thin, thick;
    for (int i = 0; i <= 9; ++i) {
        const std::string at = Str(Frame + Cell * i);
        std::string& path = i % 3 == 0 ? thick : thin;
        path += "M" + at + " " + Str(Frame) + "V" + Str(Frame + 9 * Cell);
        path += "M" + Str(Frame) + " " + at + "H" + Str(Frame + 9 * Cell);
    }
    svg += "<path d=\"" + thin + "\" stroke=\"" + Hex(clGray) + "\" stroke-width=\"1\"/>";
    svg += "<path d=\"" + thick + "\" stroke=\"" + Hex(clBlack) + "\" stroke-width=\"2\"/>";
}

void AddDigits(const std::string& board, std::string& svg) {
    svg +=
        "<g font-family=\"Arial, 'Liberation Sans', sans-serif\" font-size=\"32\" "
        "text-anchor=\"middle\" fill=\"" +
        Hex(clBlack) + "\">";
    for (int y = 1; y <= 9; ++y) {
        for (int x = 1; x <= 9; ++x) {
            const char c = CellChar(board, x, y);
            if (!IsDigit(c)) continue;
            svg += "<text x=\"" + Str(CellLeft(x) + Cell / 2) + "\" y=\"" + Str(CellTop(y) + 36) +
                   "\">" + c + "</text>";
        }
    }
    svg += "</g>";
}

// One text per row of marks in a cell, each digit at its own place.
void AddCandidates(const WalkStep& step, std::string& svg) {
    svg +=
        "<g font-family=\"'IPAGothic', monospace\" font-size=\"13\" font-weight=\"bold\" "
        "fill=\"" +
        Hex(clGray) + "\">";
    for (int y = 1; y <= 9; ++y) {
        for (int x = 1; x <= 9; ++x) {
            for (int v = 0; v < 3; ++v) {
                std::string xs, digits;
                for (int d = 1; d <= 9; ++d) {
                    if (MarkSlotOf(d, 0).v != v || !HasDigit(step.open[x][y], d)) continue;
                    xs += (xs.empty() ? "" : " ") + Str(MarkOf(x, y, d).x);
                    digits += static_cast<char>('0' + d);
                }
                if (digits.empty()) continue;
                svg += "<text x=\"" + xs + "\" y=\"" + Str(CellTop(y) + 15 * v + 14) + "\">" +
                       digits + "</text>";
            }
        }
    }
    svg += "</g>";
}

void AddMoveDots(const WalkStep& step, std::string& svg) {
    svg += "<g fill=\"" + Hex(clRed) + "\">";
    for (const WalkMove& move : step.moves) {
        const MarkPoint m = MarkOf(move.x, move.y, move.digit);
        svg += "<circle cx=\"" + Str(m.x + 3) + "\" cy=\"" + Str(m.y + 7) + "\" r=\"4\"/>";
    }
    svg += "</g>";
}

}  // namespace

std::string StepBoardSvg(const std::string& puzzle, const WalkStep& step) {
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"board\" viewBox=\"0 0 " +
                      Str(Side) + " " + Str(Side) + "\" width=\"" + Str(Side) + "\" height=\"" +
                      Str(Side) + "\" shape-rendering=\"crispEdges\">";
    AddFrameAndGivens(puzzle, svg);
    AddBlockBars(step, svg);
    AddLines(svg);
    AddDigits(step.board, svg);
    AddCandidates(step, svg);
    AddMoveDots(step, svg);
    svg += "</svg>";
    return svg;
}

}  // namespace kz
