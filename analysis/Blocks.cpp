/*
 * Works out from the standing digits which digits each cell can no longer take, and keeps the
 * result in BaseBlockMap, where 0 means open. A full rebuild overwrites every entry with 0 or 1
 * and so drops ranks merged before it; technique blocks must be merged afterwards. After a single
 * placement the map can be updated in place instead.
 */
#include "analysis/Blocks.h"

#include <array>

namespace kz {
namespace {

void BlockRow(Board& t, int d, int y) {
    for (int x = 1; x <= 9; ++x) t.BaseBlockMap[d][x][y] = 1;
}

void BlockColumn(Board& t, int d, int x) {
    for (int y = 1; y <= 9; ++y) t.BaseBlockMap[d][x][y] = 1;
}

void BlockBox(Board& t, int d, BoxCoords box) {
    // Box coordinate 2 spans 3*2-2 = 4 to 6.
    for (int y = 3 * box.by - 2; y <= 3 * box.by; ++y) {
        for (int x = 3 * box.bx - 2; x <= 3 * box.bx; ++x) t.BaseBlockMap[d][x][y] = 1;
    }
}

}  // namespace

void ComputeBaseBlocks(Board& t) {
    // Digit masks of every unit first, then one write per entry: the same map
    // as blocking unit by unit, without touching any entry twice.
    std::array<unsigned, 10> column{}, row{}, box{};
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            const int d = t.CellValue[x][y];
            if (d < 1 || d > 9) continue;
            const unsigned bit = DigitBit(d);
            column[x] |= bit;
            row[y] |= bit;
            box[BoxNumber(x, y)] |= bit;
        }
    }
    Grid<unsigned> blocked{};
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            // A filled cell blocks all digits, its own included. A nonzero value outside 1..9
            // closes its cell too, but rules nothing out elsewhere.
            blocked[x][y] =
                t.CellValue[x][y] != 0 ? ~0u : column[x] | row[y] | box[BoxNumber(x, y)];
        }
    }
    for (int d = 1; d <= 9; ++d) {
        for (int x = 1; x <= 9; ++x) {
            for (int y = 1; y <= 9; ++y)
                t.BaseBlockMap[d][x][y] = static_cast<int>(blocked[x][y] >> d & 1u);
        }
    }
}

void MarkPlacement(Board& t, int x, int y, int d) {
    BlockRow(t, d, y);
    BlockColumn(t, d, x);
    BlockBox(t, d, BoxOfCell(x, y));
    // The filled cell is closed to the other digits as well. CellValue is not written here, and
    // higher ranks in the entries touched become 1.
    for (int k = 1; k <= 9; ++k) t.BaseBlockMap[k][x][y] = 1;
}

DigitFlags SeenDigits(const Board& t, int x, int y) {
    DigitFlags seen{};
    auto see = [&](int v) {
        if (v > 0 && v <= 9) seen[v] = 1;
    };
    // Both lines pass through (x, y) itself, so a digit standing there counts as seen.
    for (int j = 1; j <= 9; ++j) {
        see(t.CellValue[j][y]);
        see(t.CellValue[x][j]);
    }
    const BoxCoords box = BoxOfCell(x, y);
    for (int j = 3 * box.by - 2; j <= 3 * box.by; ++j) {
        for (int i = 3 * box.bx - 2; i <= 3 * box.bx; ++i) see(t.CellValue[i][j]);
    }
    return seen;
}

BoxCoords BoxOfCell(int x, int y) {
    auto band = [](int v) { return v <= 3 ? 1 : (v > 6 ? 3 : 2); };
    return {band(x), band(y)};
}

void MergeTechniqueBlocks(Board& t, int r) {
    for (int d = 1; d <= 9; ++d) {
        for (int x = 1; x <= 9; ++x) {
            for (int y = 1; y <= 9; ++y) {
                const int v = t.WazaBlockMap[d][x][y];
                // With r = 3, ranks 2 and 3 are copied, replacing even a basic 1, while 0, 1 and 4
                // leave the entry as it was.
                if (v > 1 && v <= r) t.BaseBlockMap[d][x][y] = v;
            }
        }
    }
}

}  // namespace kz
