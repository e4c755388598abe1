/*
 * Draws boards by appending SVG shapes to one string, each Add function writing one layer.
 * BoardPictureSvg sets the order of the layers, and as SVG paints later shapes over earlier ones,
 * that order decides what stays visible. The functions for a step, a trial and a solution fill a
 * BoardPicture and pass it there, while the key draws a single cell with AddCandidates. CellLeft,
 * CellTop and MarkOf supply the positions, so the bar, the candidate and the dot of one digit meet
 * at the same spot.
 */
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
constexpr int CellPixels = 48;
constexpr int Frame = 7;
constexpr int Side = BoardPictureSide;
constexpr Rgb SolutionDigit{0x00, 0x40, 0xC0};

// Cells count from 1: column 1 starts at 7, right after the frame, and column 9 at 7 + 48 * 8 =
// 391.
int CellLeft(int x) {
    return Frame + CellPixels * (x - 1);
}

int CellTop(int y) {
    return Frame + CellPixels * (y - 1);
}

struct MarkPoint {
    int x;
    int y;
};

// Top-left corner of digit d's mark in cell (x, y), as the window places it.
MarkPoint MarkOf(int x, int y, int d) {
    const MarkSlot m = MarkSlotOf(d, 0);
    // The slot gives a column u and a row v inside the cell. In cell (1, 1), u = 1 and v = 2 give
    // x = 7 + 12 + 9 = 28 and y = 7 + 30 + 3 = 40.
    return {CellLeft(x) + 12 * m.u + 9, CellTop(y) + 15 * m.v + 3};
}

// Boards are strings written row by row, so cell (3, 2) is at index 9 * 1 + 2 = 11. The index is
// not checked; the string must hold all 81 characters.
char CellChar(const std::string& board, int x, int y) {
    return board[static_cast<std::size_t>(9 * (y - 1) + x - 1)];
}

bool IsDigit(char c) {
    return c >= '1' && c <= '9';
}

std::string Rect(int x, int y, int w, int h) {
    return "<rect x=\"" + Str(x) + "\" y=\"" + Str(y) + "\" width=\"" + Str(w) + "\" height=\"" +
           Str(h) + "\"/>";
}

// A blue square of the full size with a white one of 9 * 48 = 432 on top, which leaves the 7 units
// of frame around it.
void AddFrame(std::string& svg) {
    svg += "<rect width=\"" + Str(Side) + "\" height=\"" + Str(Side) + "\" fill=\"" +
           HexColour(clBlue) + "\"/><rect x=\"" + Str(Frame) + "\" y=\"" + Str(Frame) +
           "\" width=\"" + Str(9 * CellPixels) + "\" height=\"" + Str(9 * CellPixels) +
           "\" fill=\"" + HexColour(clWhite) + "\"/>";
}

// The rectangle a line or box covers.
std::string UnitRect(const BoardUnit& u) {
    switch (u.unit) {
        case UnitKind::Column:
            return Rect(CellLeft(u.number), Frame, CellPixels, 9 * CellPixels);
        case UnitKind::Row:
            return Rect(Frame, CellTop(u.number), 9 * CellPixels, CellPixels);
        case UnitKind::Box:
            // Boxes are numbered row by row, and this finds the top-left cell. Box 6 gives column
            // 3 * 2 + 1 = 7 and row 3 * 1 + 1 = 4.
            return Rect(CellLeft(3 * ((u.number - 1) % 3) + 1),
                        CellTop(3 * ((u.number - 1) / 3) + 1), 3 * CellPixels, 3 * CellPixels);
    }
    return "";
}

void AddShading(const BoardPicture& p, std::string& svg) {
    if (p.shaded.empty()) return;
    svg += "<g fill=\"" + HexColour(ShadedLine) + "\">";
    for (const BoardUnit& u : p.shaded) svg += UnitRect(u);
    svg += "</g>";
}

// Each fill starts one unit inside the cell's corner. Fills are painted in list order, so a later
// one for the same cell covers an earlier one, such as a trial's colour over the grey of a given.
void AddFills(const BoardPicture& p, std::string& svg) {
    for (const CellFill& f : p.fills) {
        svg += "<rect x=\"" + Str(CellLeft(f.cell.x) + 1) + "\" y=\"" + Str(CellTop(f.cell.y) + 1) +
               "\" width=\"" + Str(CellPixels - 1) + "\" height=\"" + Str(CellPixels - 1) +
               "\" fill=\"" + HexColour(f.colour) + "\"/>";
    }
}

void AddBlockBars(const BoardPicture& p, std::string& svg) {
    for (const ClosedPlace& b : p.bars) {
        const MarkPoint m = MarkOf(b.x, b.y, b.digit);
        svg += "<rect x=\"" + Str(m.x) + "\" y=\"" + Str(m.y) + "\" width=\"6\" height=\"12\" " +
               "fill=\"" + HexColour(BlockColour(b.rank)) + "\"/>";
    }
}

// The thin lines of every cell, then the thick lines of the boxes.
void AddLines(std::string& svg) {
    std::string thin, thick;
    for (int i = 0; i <= 9; ++i) {
        const std::string at = Str(Frame + CellPixels * i);
        std::string& path = i % 3 == 0 ? thick : thin;
        path += "M" + at + " " + Str(Frame) + "V" + Str(Frame + 9 * CellPixels);
        path += "M" + Str(Frame) + " " + at + "H" + Str(Frame + 9 * CellPixels);
    }
    svg += "<path d=\"" + thin + "\" stroke=\"" + HexColour(clGray) + "\" stroke-width=\"1\"/>";
    svg += "<path d=\"" + thick + "\" stroke=\"" + HexColour(clBlack) + "\" stroke-width=\"2\"/>";
}

void AddOutlines(const BoardPicture& p, std::string& svg) {
    if (p.outlined.empty()) return;
    svg += "<g fill=\"none\" stroke=\"" + HexColour(clRed) + "\" stroke-width=\"3\">";
    for (const NamedCell& c : p.outlined) {
        // The stroke is centred on the rectangle's edge, so an inset of 3 with a width of 3 covers
        // 1.5 to 4.5 units from the cell's border. Outlines of neighbouring cells therefore do not
        // touch.
        svg += Rect(CellLeft(c.x) + 3, CellTop(c.y) + 3, CellPixels - 6, CellPixels - 6);
    }
    svg += "</g>";
}

void AddDigits(const BoardPicture& p, std::string& svg) {
    svg +=
        "<g font-family=\"Arial, 'Liberation Sans', sans-serif\" font-size=\"32\" "
        "text-anchor=\"middle\" fill=\"" +
        HexColour(clBlack) + "\">";
    for (int y = 1; y <= 9; ++y) {
        for (int x = 1; x <= 9; ++x) {
            const char c = CellChar(p.digits, x, y);
            if (!IsDigit(c)) continue;
            // A digit is plain if shownPlain has the same character at that cell. The test for
            // empty has to come first, because CellChar would read past the end of an empty
            // string.
            const bool plain = p.shownPlain.empty() || CellChar(p.shownPlain, x, y) == c;
            svg += "<text x=\"" + Str(CellLeft(x) + CellPixels / 2) + "\" y=\"" +
                   Str(CellTop(y) + 36) + "\"" +
                   (plain ? "" : " fill=\"" + HexColour(SolutionDigit) + "\"") + ">" + c +
                   "</text>";
        }
    }
    svg += "</g>";
}

// One text per row of marks in a cell, each digit at its own place.
void AddCandidates(const BoardPicture& p, std::string& svg) {
    svg += "<g font-family=\"'IPAGothic', monospace\" font-size=\"" + Str(CandidateFontSize) +
           "\" font-weight=\"bold\" fill=\"" + HexColour(clGray) + "\">";
    for (int y = 1; y <= 9; ++y) {
        for (int x = 1; x <= 9; ++x) {
            for (int v = 0; v < 3; ++v) {
                // SVG gives the nth number of an x list to the nth character of the text. Both
                // strings must therefore grow together, one position for each digit.
                std::string xs, digits;
                for (int d = 1; d <= 9; ++d) {
                    if (MarkSlotOf(d, 0).v != v || !HasDigit(p.open[x][y], d)) continue;
                    if (!xs.empty()) xs += ' ';
                    xs += Str(MarkOf(x, y, d).x);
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

void AddMoveDots(const BoardPicture& p, std::string& svg) {
    if (p.dots.empty()) return;
    svg += "<g fill=\"" + HexColour(clRed) + "\">";
    for (const PlacedDigit& move : p.dots) {
        const MarkPoint m = MarkOf(move.x, move.y, move.digit);
        // The centre lies 3 right of and 7 below the mark's corner, about the middle of the 6 by
        // 12 bar drawn for the same place.
        svg += "<circle cx=\"" + Str(m.x + 3) + "\" cy=\"" + Str(m.y + 7) + "\" r=\"4\"/>";
    }
    svg += "</g>";
}

// The cells and lines the reasons of the step's blocks of ranks 2..5 speak
// of; a trial's are on its own picture.
void AddReasonMarks(const WalkStep& step, BoardPicture& p) {
    for (const WalkMove& m : step.moves) {
        for (const ClosedPlace& b : m.blocks) {
            if (b.trial) continue;
            for (const BlockReason& r : b.reasons) {
                // A cell or unit named by several reasons is added several times; the opaque
                // shapes just repaint the same place.
                p.outlined.insert(p.outlined.end(), r.marked.cells.begin(), r.marked.cells.end());
                p.shaded.insert(p.shaded.end(), r.marked.shaded.begin(), r.marked.shaded.end());
            }
        }
    }
}

}  // namespace

std::string HexColour(Rgb c) {
    // Room for the hash sign, six hex digits and the closing null, which is enough as long as each
    // channel is at most 255.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
    return text;
}

std::string BoardPictureSvg(const BoardPicture& p) {
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"board\" viewBox=\"0 0 " +
                      Str(Side) + " " + Str(Side) + "\" width=\"" + Str(Side) + "\" height=\"" +
                      Str(Side) + "\" shape-rendering=\"crispEdges\">";
    // Fills cover the shading, so a filled cell doesn't show the line colour. Bars come before the
    // candidates to keep a digit visible on its bar, and the dots come last, on top of the
    // candidate they mark.
    AddFrame(svg);
    AddShading(p, svg);
    AddFills(p, svg);
    AddBlockBars(p, svg);
    AddLines(svg);
    AddOutlines(p, svg);
    AddDigits(p, svg);
    AddCandidates(p, svg);
    AddMoveDots(p, svg);
    svg += "</svg>";
    return svg;
}

std::vector<CellFill> GivenFills(const std::string& puzzle) {
    std::vector<CellFill> fills;
    for (int y = 1; y <= 9; ++y) {
        for (int x = 1; x <= 9; ++x) {
            if (IsDigit(CellChar(puzzle, x, y))) fills.push_back({{x, y}, GivenBackground});
        }
    }
    return fills;
}

std::string StepBoardSvg(const std::string& puzzle, const WalkStep& step) {
    // The values follow the field order of BoardPicture: digits, open, fills, shaded, outlined,
    // bars, dots, shownPlain. A field inserted in the middle would shift them here and in the two
    // functions below.
    BoardPicture p{step.board, step.open, GivenFills(puzzle), {}, {}, {}, {}, ""};
    for (const WalkMove& m : step.moves) {
        p.bars.insert(p.bars.end(), m.blocks.begin(), m.blocks.end());
        p.dots.push_back({m.x, m.y, m.digit});
    }
    AddReasonMarks(step, p);
    return BoardPictureSvg(p);
}

std::string TrialBoardSvg(const std::string& puzzle, const TrialReplay& trial) {
    BoardPicture p{trial.board, trial.open, GivenFills(puzzle), {}, {}, {}, {}, ""};
    // Added after the givens, and the passes after it, so that the later colour wins if a cell
    // occurs twice.
    p.fills.push_back({{trial.x, trial.y}, MarkColour(1)});
    for (std::size_t pass = 0; pass < trial.passes.size(); ++pass) {
        for (const PlacedDigit& d : trial.passes[pass]) {
            // Pass 0 has mark 2 and pass 1 mark 3, the numbering by which the replay's passes were
            // collected.
            p.fills.push_back({{d.x, d.y}, MarkColour(2 + static_cast<int>(pass))});
        }
    }
    for (const MarkedItem& c : trial.contradictions) {
        p.outlined.insert(p.outlined.end(), c.cells.begin(), c.cells.end());
        p.shaded.insert(p.shaded.end(), c.shaded.begin(), c.shaded.end());
    }
    return BoardPictureSvg(p);
}

std::string SolutionBoardSvg(const std::string& puzzle, const RoadEnd& end) {
    // The digits come from the solution and shownPlain from the position reached, so the digits
    // that differ between them are drawn in the solution's colour. The zeroed open digits leave
    // out the candidates.
    return BoardPictureSvg({end.solution, {}, GivenFills(puzzle), {}, {}, {}, {}, end.board});
}

std::string CandidateKeySvg() {
    OpenDigits open{};
    // Cell (1, 1) alone has open digits, so AddCandidates runs over the whole board but writes
    // text for this cell only.
    open[1][1] = AllDigits;
    // One unit more on each side, since half of the border's width of 2 lies outside the cell and
    // would be cut off. The view is 50 units wide and shown at 100, twice the size.
    const int side = CellPixels + 2;
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"key\" viewBox=\"" +
                      Str(Frame - 1) + " " + Str(Frame - 1) + " " + Str(side) + " " + Str(side) +
                      "\" width=\"" + Str(2 * side) + "\" height=\"" + Str(2 * side) + "\">";
    svg += "<rect x=\"" + Str(Frame) + "\" y=\"" + Str(Frame) + "\" width=\"" + Str(CellPixels) +
           "\" height=\"" + Str(CellPixels) + "\" fill=\"" + HexColour(clWhite) + "\" stroke=\"" +
           HexColour(clBlack) + "\" stroke-width=\"2\"/>";
    BoardPicture p;
    p.open = open;
    std::string marks;
    AddCandidates(p, marks);
    return svg + marks + "</svg>";
}

}  // namespace kz
