// Both block explanations walked over real puzzles: every block of ranks 2..7
// that the driver leaves gets at least one item, every item names a real
// finding on the board it was shown with, and the tables are put back.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "analysis/BlockExplanation.h"
#include "analysis/TechniqueDriver.h"
#include "model/BoardText.h"
#include "model/DigitBits.h"
#include "model/Tables.h"
#include "support/PuzzleFiles.h"

namespace kz {
namespace {

// Every `stride`-th puzzle of a file, `count` in all.
struct ExplainedSample {
    const char* file;
    std::size_t stride;
    std::size_t count;
};

const ExplainedSample ExplainedSamples[] = {
    {"graded/sudoku_exchange_diabolical.txt", 67, 2},
    {"graded/kaggle3m_curated_5000.txt", 101, 3},
    {"hard/magictour_top1465.txt", 61, 5},
    {"hard/forum_hardest_1106.txt", 101, 2},
};

// The numbers of a mask, bit k for k.
std::vector<int> Numbers(unsigned mask) {
    std::vector<int> numbers;
    for (int k = 1; k <= 9; ++k) {
        if (HasDigit(mask, k)) numbers.push_back(k);
    }
    return numbers;
}

bool Open(const Board& t, int d, int x, int y) {
    return t.CellValue[x][y] == 0 && t.BaseBlockMap[d][x][y] == 0;
}

// The unit of a subset item: its cells as (x, y).
std::vector<std::pair<int, int>> UnitOf(int code, int x, int y) {
    std::vector<std::pair<int, int>> cells;
    const int bx = 3 * ((x - 1) / 3), by = 3 * ((y - 1) / 3);
    for (int k = 0; k < 9; ++k) {
        if (code == 41) cells.emplace_back(k + 1, y);
        if (code == 42) cells.emplace_back(x, k + 1);
        if (code == 43) cells.emplace_back(bx + k % 3 + 1, by + k / 3 + 1);
    }
    return cells;
}

// A naked subset: as many cells of the unit whose candidates all lie in the
// digits, d among them and (x, y) not one of the cells. A hidden one: the
// digits fit only as many cells, (x, y) among them and d not a subset digit.
std::string SubsetFault(const Board& t, const ExplanationItem& item, int x, int y, int d) {
    const auto* subset = std::get_if<SubsetFinding>(&item.technique.finding);
    if (subset == nullptr) return "no subset finding";
    const bool row = item.code == 41, column = item.code == 42;
    const UnitKind kind = row ? UnitKind::Row : column ? UnitKind::Column : UnitKind::Box;
    const int number = row ? y : column ? x : BoxNumber(x, y);
    if (subset->unit != kind || subset->unitNumber != number) return "unit unlike code or cell";
    const unsigned mask = subset->digits;
    const bool hidden = subset->hidden;
    int cells = 0;
    bool analysedCellInside = false;
    for (auto [cx, cy] : UnitOf(item.code, x, y)) {
        if (t.CellValue[cx][cy] != 0) continue;
        unsigned candidates = 0;
        for (int k = 1; k <= 9; ++k) {
            if (Open(t, k, cx, cy)) candidates |= 1u << k;
        }
        const bool inside = hidden ? (candidates & mask) != 0 : (candidates & ~mask) == 0;
        cells += inside;
        if (inside && cx == x && cy == y) analysedCellInside = true;
    }
    if (cells != DigitCount(mask) || cells != subset->size) return "subset does not fit its cells";
    if (hidden == ((mask >> d & 1u) != 0)) return "digit on the wrong side of the subset";
    if (hidden != analysedCellInside) return "analysed cell on the wrong side of the subset";
    return "";
}

// A SwordFish or JellyFish: d open in the base lines only at the cover
// positions, the cell on a cover position and off the base lines.
std::string FishFault(const Board& t, const ExplanationItem& item, int x, int y, int d) {
    const auto* fish = std::get_if<FishFinding>(&item.technique.finding);
    if (fish == nullptr) return "no fish finding";
    const std::vector<int> lines = Numbers(fish->lines);
    const std::vector<int> positions = Numbers(fish->cover);
    const bool columns = item.code == 51 || item.code == 53;
    const bool finned = item.code >= 53;
    if (fish->columns != columns || (fish->kind == FishKind::FinnedSwordFish) != finned ||
        (fish->finLine != 0) != finned || HasDigit(fish->lines, fish->finLine)) {
        return "fish unlike its code";
    }
    auto contains = [](const std::vector<int>& v, int k) {
        return std::find(v.begin(), v.end(), k) != v.end();
    };
    const int line = columns ? x : y, position = columns ? y : x;
    if (!contains(positions, position) || contains(lines, line) || line == fish->finLine) {
        return "cell outside the fish";
    }
    if (finned) return "";
    for (int l : lines) {
        for (int p = 1; p <= 9; ++p) {
            const bool open = columns ? Open(t, d, l, p) : Open(t, d, p, l);
            if (open && !contains(positions, p)) return "base line open off the cover";
        }
    }
    return "";
}

// Digit d stands nowhere in the cells and is blocked in all of them.
bool NoPlace(const Board& t, int d, const std::vector<std::pair<int, int>>& cells) {
    for (auto [cx, cy] : cells) {
        if (t.CellValue[cx][cy] == d || t.BaseBlockMap[d][cx][cy] == 0) return false;
    }
    return true;
}

std::vector<std::pair<int, int>> Line(bool column, int i) {
    std::vector<std::pair<int, int>> cells;
    for (int k = 1; k <= 9; ++k) cells.emplace_back(column ? i : k, column ? k : i);
    return cells;
}

std::vector<std::pair<int, int>> Box(int b) {
    return UnitOf(43, 3 * ((b - 1) % 3) + 1, 3 * ((b - 1) / 3) + 1);
}

// Whether digit d is on the cell, either placed or as a listed determined move.
bool Holds(const Board& t, bool trialBoard, int x, int y, int d) {
    if (trialBoard) return t.CellValue[x][y] == d;
    for (int i = 1; i <= t.FixedMoveCount; ++i) {
        if (t.FixedMoveX[i] == x && t.FixedMoveY[i] == y && t.FixedMoveValue[i] == d) return true;
    }
    return false;
}

std::string ContradictionFault(const Board& t, const ExplanationItem& item, bool trialBoard) {
    const bool twice = Holds(t, trialBoard, item.x, item.y, item.d1);
    switch (item.code) {
        case 11:
            for (int k = 1; k <= 9; ++k) {
                if (t.BaseBlockMap[k][item.x][item.y] == 0) return "cell has a candidate";
            }
            return t.CellValue[item.x][item.y] == 0 ? "" : "cell is filled";
        case 21:
            return Holds(t, false, item.x, item.y, item.d1) &&
                           Holds(t, false, item.x, item.y, item.d2)
                       ? ""
                       : "no two moves for the cell";
        case 22:
            return twice && Holds(t, trialBoard, item.x, item.y2, item.d1) && item.y != item.y2
                       ? ""
                       : "not twice in the column";
        case 23:
            return twice && Holds(t, trialBoard, item.x2, item.y, item.d1) && item.x != item.x2
                       ? ""
                       : "not twice in the row";
        case 24:
            return twice && Holds(t, trialBoard, item.x2, item.y2, item.d1) &&
                           (item.x - 1) / 3 == (item.x2 - 1) / 3 &&
                           (item.y - 1) / 3 == (item.y2 - 1) / 3
                       ? ""
                       : "not twice in the box";
        case 31:
            return NoPlace(t, item.d1, Line(true, item.x)) ? "" : "column has a place";
        case 32:
            return NoPlace(t, item.d1, Line(false, item.y)) ? "" : "row has a place";
        case 33:
            return NoPlace(t, item.d1, Box(item.box)) ? "" : "box has a place";
        default:
            return "unknown code";
    }
}

// The driver's maps as they stood when it entered rank r: its final maps
// without the entries of rank r and above (and without the box-line entries
// that only the deep trials record in WazaBlockMap).
void ExpectRebuildMatchesDriver(const Tables& driven, int r, const std::string& where) {
    Tables rebuilt = driven;
    rebuilt.WazaBlockMap = {};
    RebuildBelowRank(rebuilt, r, driven.HighSensitivity == 1);
    DigitMap<std::int32_t> base = driven.BaseBlockMap, waza = driven.WazaBlockMap;
    for (int d = 1; d <= 9; ++d) {
        for (int x = 1; x <= 9; ++x) {
            for (int y = 1; y <= 9; ++y) {
                if (base[d][x][y] >= r) base[d][x][y] = 0;
                const int v = waza[d][x][y];
                if (v >= r || (v == 2 && r < 7)) waza[d][x][y] = 0;
            }
        }
    }
    EXPECT_EQ(rebuilt.BaseBlockMap, base) << where << " rank " << r;
    EXPECT_EQ(rebuilt.WazaBlockMap, waza) << where << " rank " << r;
}

// What is wrong with an item shown for the block of d at (x, y), rank r, on
// the tables as they stand while it is shown; "" when it names a real finding.
std::string ItemFault(const Board& t, const ExplanationItem& item, int x, int y, int d, int r) {
    if (r == 2 && item.code != 33) return "a box-line block shows its box";
    if (item.code >= 41 && item.code <= 43) return SubsetFault(t, item, x, y, d);
    if (item.code >= 51) return FishFault(t, item, x, y, d);
    return ContradictionFault(t, item, r >= 6);
}

// Explains the block of d at (x, y) answering Yes to every item; returns the
// number of items.
int ExplainOneBlock(const Tables& driven, int x, int y, int d, const std::string& where) {
    const int r = driven.BaseBlockMap[d][x][y];
    int items = 0;
    bool contradictionSeen = false;
    const auto show = [&](const ExplanationItem& item, const Board& working) {
        ++items;
        const bool technique = item.code >= 41;
        EXPECT_FALSE(technique && contradictionSeen) << "techniques come first";
        contradictionSeen = contradictionSeen || !technique;
        EXPECT_EQ(ItemFault(working, item, x, y, d, r), "")
            << where << " d" << d << " (" << x << "," << y << ") rank " << r << " code "
            << item.code;
        return true;
    };
    if (r <= 5) {
        ExplainTechniqueBlock(driven, {{x, y}, d}, show);
    } else {
        bool replayShown = false;
        ExplainTrialBlock(
            driven, {{x, y}, d}, r, driven.HighSensitivity == 1,
            [&](const Board&) { replayShown = true; }, show);
        EXPECT_TRUE(replayShown);
    }
    return items;
}

// Blocks explained, by rank.
using Checked = std::map<int, int>;

// Explains every block of ranks 2..7 on the driver's board.
void ExplainEveryBlock(const Tables& driven, Checked& checked, const std::string& where) {
    for (int r = 2; r <= std::min(driven.WazaRank, 7); ++r)
        ExpectRebuildMatchesDriver(driven, r, where);
    for (int d = 1; d <= 9; ++d) {
        for (int x = 1; x <= 9; ++x) {
            for (int y = 1; y <= 9; ++y) {
                const int r = driven.BaseBlockMap[d][x][y];
                if (r < 2 || r > 7 || driven.CellValue[x][y] != 0) continue;
                EXPECT_GE(ExplainOneBlock(driven, x, y, d, where), 1)
                    << where << " d" << d << " (" << x << "," << y << ") rank " << r;
                ++checked[r];
            }
        }
    }
}

TEST(BlockExplanations, EveryBlockGetsARealItem) {
    Checked checked;
    int index = 0;
    for (const ExplainedSample& sample : ExplainedSamples) {
        const auto records = testing::ReadPuzzles(sample.file, sample.stride * sample.count);
        for (std::size_t i = 0; i < records.size(); i += sample.stride) {
            Tables t;
            LoadGivens(t, records[i].puzzle);
            t.BlockMode = BlockMode::Technique;
            t.HighSensitivity = index++ % 2;
            while (BoardString(t).find('.') != std::string::npos) {
                RunTechniques(t, {.blockMode = BlockMode::Technique,
                                  .highSensitivity = t.HighSensitivity == 1});
                if (t.WazaRank == RankNoProgress) break;
                if (t.WazaRank >= 2) ExplainEveryBlock(t, checked, BoardString(t));
                for (int m = 1; m <= t.FixedMoveCount; ++m) {
                    int& cell = t.CellValue[t.FixedMoveX[m]][t.FixedMoveY[m]];
                    if (cell == 0) cell = t.FixedMoveValue[m];
                }
            }
        }
    }
    for (int rank = 2; rank <= 7; ++rank) EXPECT_GT(checked[rank], 0) << rank;
}

}  // namespace
}  // namespace kz
