#include "solve/Patterns.h"

#include <array>
#include <utility>

#include "model/Cell.h"
#include "model/Givens.h"
#include "solve/BoardDefects.h"

namespace kz {
namespace {

// Uneven draws after which the last one is taken all the same.
constexpr int UniformityAttempts = 500000;

// Draws one pattern of digit 1s into CellValue. `firstDraw` is true until the
// first pattern that passed the sparse test was found uneven: the choices made
// then (the pattern's type and size) are kept for the later draws.
using PatternDraw = std::function<void(Board&, RandomSource&, bool firstDraw)>;

void Set(Board& t, int x, int y) {
    t.CellValue[x][y] = 1;
}

bool IsSet(const Board& t, int x, int y) {
    return t.CellValue[x][y] != 0;
}

// Picks per quarter of a 90-degree pattern before the larger range adds 2.
int QuarterPicks(int type, int ring) {
    switch (type) {
        case -1:
            return ring == 0 ? 5 : 4;
        case 0:
            return 5;
        case 1:
            return ring == 0 ? 6 : 5;
        default:
            return 6;
    }
}

PatternDraw Rotational90Draw(const PatternOptions& options) {
    return [options, type = 0](Board& t, RandomSource& random, bool firstDraw) mutable {
        const int h = options.moreGivens ? 1 : 0;
        if (firstDraw) type = RandomBelow(random, 4) - 1;
        const int centre = RandomBelow(random, 2);
        int ring = RandomBelow(random, 3);
        const bool fourRingCells = type == 1 || type == -1;
        if (!fourRingCells) ring = options.uniform ? 1 : RandomBelow(random, 2) + 1;
        if (centre == 1) Set(t, 5, 5);
        if (ring == 1) {
            Set(t, 4, 4);
            Set(t, 6, 6);
            if (fourRingCells) {
                Set(t, 4, 6);
                Set(t, 6, 4);
            }
        } else if (ring == 2) {
            Set(t, 5, 4);
            Set(t, 5, 6);
            if (fourRingCells) {
                Set(t, 6, 5);
                Set(t, 4, 5);
            }
        }
        const int q = QuarterPicks(type, ring) + 2 * h;
        for (int picked = 0; picked < q;) {
            const int x = RandomBelow(random, 6) + 1;
            const int y = RandomBelow(random, 3) + 1;
            if (IsSet(t, x, y)) continue;
            Set(t, x, y);
            ++picked;
        }
        for (int x = 1; x <= 6; ++x) {
            for (int y = 1; y <= 3; ++y) {
                if (!IsSet(t, x, y)) continue;
                Set(t, 10 - y, x);
                Set(t, 10 - x, 10 - y);
                Set(t, y, 10 - x);
            }
        }
    };
}

PatternDraw Rotational180Draw(const PatternOptions& options) {
    return
        [options, picks = 0, centre = 0](Board& t, RandomSource& random, bool firstDraw) mutable {
            if (firstDraw) {
                picks = RandomBelow(random, 4) - 1 + 11 + (options.moreGivens ? 4 : 0);
                centre = RandomBelow(random, 2);
            }
            for (int picked = 0; picked < picks;) {
                const int x = RandomBelow(random, 9) + 1;
                const int y = RandomBelow(random, 5) + 1;
                if ((x == 5 && y == 5) || IsSet(t, x, y)) continue;
                Set(t, x, y);
                Set(t, 10 - x, 10 - y);
                ++picked;
            }
            if (centre == 1) Set(t, 5, 5);
        };
}

// A cell drawn for a pick on `axis` (0, 1 vertical line, 2, 3 main diagonal, 4
// both centre lines, 5 both diagonals), from the part of the board whose images
// cover the rest.
Cell DrawMirroredCell(RandomSource& random, int axis) {
    Cell c;
    switch (axis) {
        case 0:
        case 1:
            c.x = RandomBelow(random, 5) + 1;
            c.y = RandomBelow(random, 9) + 1;
            break;
        case 2:
        case 3:
            c.x = RandomBelow(random, 9) + 1;
            c.y = RandomBelow(random, 9) + 1;
            break;
        case 4:
            c.x = RandomBelow(random, 5) + 1;
            c.y = RandomBelow(random, 5) + 1;
            break;
        default:
            do {
                c.x = RandomBelow(random, 10) + 1;
                c.y = RandomBelow(random, 5) + 1;
            } while (c.x < c.y || c.x > 10 - c.y);
    }
    return c;
}

// The cell and its mirror images on `axis`; a cell on a mirror line is its own image.
std::array<Cell, 4> MirrorImages(Cell c, int axis) {
    const int x = c.x, y = c.y;
    switch (axis) {
        case 0:
        case 1:
            return {{{x, y}, {10 - x, y}, {x, y}, {10 - x, y}}};
        case 2:
        case 3:
            return {{{x, y}, {y, x}, {x, y}, {y, x}}};
        case 4:
            return {{{x, y}, {10 - x, y}, {x, 10 - y}, {10 - x, 10 - y}}};
        default:
            return {{{x, y}, {y, x}, {10 - x, 10 - y}, {10 - y, 10 - x}}};
    }
}

// One pick on `axis`: the number of cells it set, 0 when its cell was already set.
int PickMirrored(Board& t, RandomSource& random, int axis) {
    const Cell c = DrawMirroredCell(random, axis);
    if (IsSet(t, c.x, c.y)) return 0;
    int set = 0;
    for (const Cell& image : MirrorImages(c, axis)) {
        if (IsSet(t, image.x, image.y)) continue;
        Set(t, image.x, image.y);
        ++set;
    }
    return set;
}

// Axis 1 turns the vertical mirror line into the horizontal one, axis 3 the
// main diagonal into the anti-diagonal. Neither changes whether a band or stack
// is sparse, so the turn may come before the sparse test.
void TurnMirror(Board& t, int axis) {
    if (axis == 1) {
        for (int x = 1; x <= 9; ++x) {
            for (int y = x + 1; y <= 9; ++y) std::swap(t.CellValue[x][y], t.CellValue[y][x]);
        }
    } else if (axis == 3) {
        for (int x = 1; x <= 4; ++x) std::swap(t.CellValue[x], t.CellValue[10 - x]);
    }
}

PatternDraw MirroredDraw(MirrorKind kind, const PatternOptions& options) {
    return [kind, options, target = 0, axis = 0](Board& t, RandomSource& random,
                                                 bool firstDraw) mutable {
        if (firstDraw) {
            const int sizes = kind == MirrorKind::L2 ? 4 : 3;
            target = 2 * RandomBelow(random, sizes) + 20 + (options.moreGivens ? 8 : 0);
            axis = kind == MirrorKind::L2 ? RandomBelow(random, 4) : RandomBelow(random, 2) + 4;
        }
        for (int count = 0; count < target;) count += PickMirrored(t, random, axis);
        TurnMirror(t, axis);
    };
}

PatternDraw DrawFor(PatternKind kind, const PatternOptions& options) {
    switch (kind) {
        case PatternKind::Rotational90:
            return Rotational90Draw(options);
        case PatternKind::Rotational180:
            return Rotational180Draw(options);
        case PatternKind::MirroredOne:
            return MirroredDraw(MirrorKind::L2, options);
        case PatternKind::MirroredTwo:
            return MirroredDraw(MirrorKind::L4, options);
    }
    return Rotational90Draw(options);
}

void ClearPattern(Board& t) {
    t.CellValue = {};
    t.InitialSet = {};
}

// Makes the pattern's cells givens; returns their number.
int MarkGivens(Board& t) {
    int cells = 0;
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            if (t.CellValue[x][y] == 0) continue;
            t.InitialSet[x][y] = 1;
            ++cells;
        }
    }
    return cells;
}

void PlaceUntilDone(Board& t, RandomSource& random, PatternKind kind, const PatternOptions& options,
                    const PatternShown& shown) {
    while (shown(MakePattern(t, random, kind, options))) {
    }
}

}  // namespace

int MakePattern(Board& t, RandomSource& random, PatternKind kind, const PatternOptions& options) {
    ClearPuzzle(t);
    PatternDraw draw = DrawFor(kind, options);
    for (int attempt = 0;;) {
        ReseedRandom(random);
        draw(t, random, attempt == 0);
        if (HasSparseBandOrStack(t)) {
            ClearPattern(t);
            continue;
        }
        const int cells = MarkGivens(t);
        if (!options.uniform || CheckUniformity(t, attempt, options.moreGivens)) return cells;
        if (++attempt >= UniformityAttempts) return cells;
        ClearPattern(t);
    }
}

void PlaceRotational90(Board& t, RandomSource& random, const PatternOptions& options,
                       const PatternShown& shown) {
    PlaceUntilDone(t, random, PatternKind::Rotational90, options, shown);
}

void PlaceRotational180(Board& t, RandomSource& random, const PatternOptions& options,
                        const PatternShown& shown) {
    PlaceUntilDone(t, random, PatternKind::Rotational180, options, shown);
}

void PlaceMirrored(Board& t, RandomSource& random, MirrorKind kind, const PatternOptions& options,
                   const PatternShown& shown) {
    PlaceUntilDone(t, random,
                   kind == MirrorKind::L2 ? PatternKind::MirroredOne : PatternKind::MirroredTwo,
                   options, shown);
}

}  // namespace kz
