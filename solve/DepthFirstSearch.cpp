#include "solve/DepthFirstSearch.h"

#include <algorithm>
#include <bit>
#include <climits>

#include "model/Cell.h"
#include "model/DigitBits.h"
#include "solve/SearchProgress.h"
#include "solve/SearchResult.h"

namespace kz {
namespace {

// Digit masks and the empty cells of a row (bit x for column x), as in
// model/DigitBits.h.
using Mask = unsigned;

// Placements between two dead-end checks while the checks pass.
constexpr int CheckInterval = 2;
// Progress is shown once per this many placements, and only for long lists.
constexpr int ProgressEvery = 150000;
constexpr int ProgressMinCells = 50;
constexpr int ProgressCap = 98;
// The shown percentage moves by this fraction of the distance per update.
constexpr int ProgressSmoothing = 7;
// The caller is asked whether to stop once per this many placements: a
// fraction of a millisecond.
constexpr std::int64_t StopPollEvery = 4096;

// A cell with its box, worked out once.
struct SearchCell : Cell {
    int box = 0;
};

// The digits of every unit and the empty cells of every row, kept up to date
// by each placement so that no unit is ever rescanned.
struct UnitMasks {
    std::array<Mask, 10> column{};
    std::array<Mask, 10> row{};
    std::array<Mask, 10> box{};
    std::array<Mask, 10> emptyInRow{};  // bit x: cell (x, y) is empty

    Mask Seen(const SearchCell& c) const { return column[c.x] | row[c.y] | box[c.box]; }

    void Toggle(const SearchCell& c, int d) {
        column[c.x] ^= DigitBit(d);
        row[c.y] ^= DigitBit(d);
        box[c.box] ^= DigitBit(d);
    }

    // Writes d into the cell over whatever `held` says stands there.
    void Place(const SearchCell& c, int& held, int d) {
        if (held != 0) {
            Toggle(c, held);
        } else {
            emptyInRow[c.y] &= ~DigitBit(c.x);
        }
        Toggle(c, d);
        held = d;
    }

    void Clear(const SearchCell& c, int& held) {
        if (held == 0) return;
        Toggle(c, held);
        emptyInRow[c.y] |= DigitBit(c.x);
        held = 0;
    }

    // Row r is hopeless when one of its empty cells has no digit left or some
    // digit has no place in it.
    bool RowIsDeadEnd(int r) const {
        const Mask inRow = row[r];
        const int boxBefore = 3 * ((r - 1) / 3);
        Mask placeable = inRow;
        for (Mask empty = emptyInRow[r]; empty != 0; empty &= empty - 1) {
            const int x = std::countr_zero(empty);
            const Mask open = ~(column[x] | inRow | box[boxBefore + (x + 2) / 3]) & AllDigits;
            if (open == 0) return true;
            placeable |= open;
        }
        return placeable != AllDigits;
    }
};

struct CellList {
    std::array<SearchCell, 81> cells{};
    int size = 0;
};

CellList ListEmptyCells(const Board& t) {
    CellList list;
    for (int xg = 0; xg <= 2; ++xg) {
        for (int yg = 0; yg <= 2; ++yg) {
            for (int xi = 1; xi <= 3; ++xi) {
                for (int yi = 1; yi <= 3; ++yi) {
                    const int x = SearchOrder[3 * xg + xi];
                    const int y = SearchOrder[3 * yg + yi];
                    if (t.CellValue[x][y] == 0) {
                        list.cells[list.size++] = {{x, y}, BoxNumber(x, y)};
                    }
                }
            }
        }
    }
    return list;
}

UnitMasks ReadUnits(const Board& t) {
    UnitMasks m;
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            const int d = t.CellValue[x][y];
            if (d == 0) {
                m.emptyInRow[y] |= DigitBit(x);
            } else {
                m.Toggle({{x, y}, BoxNumber(x, y)}, d);
            }
        }
    }
    return m;
}

// The percentage shown during a long search, moved a little toward the depth
// reached each time, and the caller's request to stop.
struct Progress {
    const SearchProgress* report = nullptr;
    std::int64_t nodes = 1;
    std::int64_t sincePoll = 0;
    int shown = 1;

    // One placement; false when the caller asked to stop.
    bool Step(int depth, int cellCount) {
        if (++sincePoll == StopPollEvery) {
            sincePoll = 0;
            if (StopAsked()) return false;
        }
        if (++nodes <= ProgressEvery || cellCount <= ProgressMinCells) return true;
        nodes = 1;
        const int target = std::min(depth * 200 / cellCount, ProgressCap);
        shown += (target - shown) / ProgressSmoothing;
        if (report != nullptr && report->advanced) report->advanced(shown);
        return true;
    }

    bool StopAsked() const {
        return report != nullptr && report->stopRequested && report->stopRequested();
    }
};

// Writes the digit held by each listed cell into `grid`.
void WriteDigits(const CellList& list, const std::array<int, 81>& held, Grid<std::int32_t>& grid) {
    for (int i = 0; i < list.size; ++i) grid[list.cells[i].x][list.cells[i].y] = held[i];
}

}  // namespace

int SearchEmptyCells(Board& t, const SearchProgress* progress, SearchLimit limit,
                     Grid<std::int32_t>& firstSolution) {
    const CellList list = ListEmptyCells(t);
    const int n = list.size;
    t.PlacementCount = 0;
    if (n == 0) {
        firstSolution = t.CellValue;
        return SearchUnique;
    }
    UnitMasks units = ReadUnits(t);
    std::array<int, 81> held{};  // digit standing in each listed cell, 0 none
    Progress shown{progress};
    std::int64_t placements = 0;
    int sinceCheck = 0;
    int checkRow = 1;
    bool foundOne = false;
    int depth = 0;  // 0-based index into the list
    int digit = 0;
    Mask seen = units.Seen(list.cells[0]);
    int result = SearchNoSolution;
    for (;;) {
        const Mask open = ~seen & AllDigits & (~Mask{0} << (digit + 1));
        if (open == 0) {
            units.Clear(list.cells[depth], held[depth]);
            if (--depth < 0) {
                result = foundOne ? SearchUnique : SearchNoSolution;
                break;
            }
            digit = held[depth];
            units.Clear(list.cells[depth], held[depth]);
            seen = units.Seen(list.cells[depth]);
            continue;
        }
        digit = LowestDigit(open);
        units.Place(list.cells[depth], held[depth], digit);
        ++sinceCheck;
        ++placements;
        if (!shown.Step(depth + 1, n)) return SearchStopped;
        if (sinceCheck >= CheckInterval) {
            if (limit == SearchLimit::Limited && placements >= PlacementLimit)
                return SearchLimitReached;
            if (units.RowIsDeadEnd(checkRow)) continue;
            sinceCheck = 0;
            checkRow = checkRow % 9 + 1;
        }
        if (++depth < n) {
            digit = 0;
            seen = units.Seen(list.cells[depth]);
            continue;
        }
        if (foundOne) {
            result = SearchSeveral;
            break;
        }
        foundOne = true;
        firstSolution = t.CellValue;
        WriteDigits(list, held, firstSolution);
        depth = n - 1;
    }
    WriteDigits(list, held, t.CellValue);
    t.PlacementCount = static_cast<int>(std::min<std::int64_t>(placements, INT_MAX));
    return result;
}

}  // namespace kz
